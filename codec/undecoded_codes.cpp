// SPDX-License-Identifier: GPL-3.0-or-later
#include "codec/undecoded_codes.h"

#include "codec/decoders_fields.h"

#include <algorithm>
#include <span>

namespace zq::codec {

namespace {

using model::Field;
using model::SettingId;

bool allPresent(std::span<const OptionalByte> bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](const OptionalByte& b) { return b.has_value(); });
}

QByteArray bytesOf(std::span<const OptionalByte> bytes) {
    QByteArray out;
    for (const OptionalByte& b : bytes) out.append(static_cast<char>(*b));
    return out;
}

class Finder {
  public:
    void channelField(int record, Field field, quint16 block, const ReplyData& data, int offset,
                      int size, bool decoded) {
        const std::span<const OptionalByte> bytes(data.data() + offset,
                                                  static_cast<std::size_t>(size));
        // A byte that never arrived is the read's own failure, not the radio's code.
        if (decoded || !allPresent(bytes)) return;
        found_.push_back({
            record,
            field,
            SettingId::Model,
            static_cast<quint16>(block + offset),
            bytesOf(bytes),
        });
    }
    void setting(SettingId id, quint16 block, int offset, std::uint8_t byte) {
        found_.push_back({0, Field::Reserved, id, static_cast<quint16>(block + offset),
                          QByteArray(1, static_cast<char>(byte))});
    }
    std::vector<UndecodedCode> take() { return std::move(found_); }

  private:
    std::vector<UndecodedCode> found_;
};

std::span<const OptionalByte, 4> four(const ReplyData& data, int offset) {
    return std::span<const OptionalByte, 4>(data.data() + offset, 4);
}

void findInSlot(Finder& finder, int slot, const RadioReplies::Slot& reply) {
    const ReplyData& f = reply.frequency;
    const ReplyData& t = reply.tone;
    // What the read blanks (an absent frequency and the fields that go with it) holds no code.
    if (!f[frequency_block::kRxFrequency] || isAbsentFrequency(f[frequency_block::kRxFrequency]))
        return;
    const quint16 frequencyAt = slotBlockAddress(slot, SlotBlock::Frequency);
    const quint16 toneAt = slotBlockAddress(slot, SlotBlock::Tone);
    finder.channelField(slot, Field::RxFrequency, frequencyAt, f, frequency_block::kRxFrequency,
                        frequency_block::kFrequencySize,
                        decodeFrequencyBcd(four(f, frequency_block::kRxFrequency)).has_value());
    const OptionalByte txFirst = f[frequency_block::kTxFrequency];
    const bool transmits = txFirst && !isAbsentFrequency(txFirst);
    if (transmits)
        finder.channelField(slot, Field::TxFrequency, frequencyAt, f, frequency_block::kTxFrequency,
                            frequency_block::kFrequencySize,
                            decodeFrequencyBcd(four(f, frequency_block::kTxFrequency)).has_value());
    const auto tone = [&](Field field, int lowAt, int highAt) {
        const OptionalByte low = t[static_cast<std::size_t>(lowAt)];
        // "OFF" whatever the high byte holds.
        const int size = low == kAbsent ? 1 : 2;
        finder.channelField(slot, field, toneAt, t, lowAt, size,
                            decodeToneCode(low, t[static_cast<std::size_t>(highAt)]).has_value());
    };
    tone(Field::RxTone, tone_block::kRxToneLow, tone_block::kRxToneHigh);
    if (transmits) tone(Field::TxTone, tone_block::kTxToneLow, tone_block::kTxToneHigh);
}

void findInScan(Finder& finder, const ReplyData& data) {
    const OptionalByte control = data[scan_block::kControl];
    // Scan off: nothing else of the block is read.
    if (!control || (*control & scan_block::kScanOffBit)) return;
    // A resume time is shown to a tenth of a second: only multiples of 0.1 s come back as they
    // were (a list item always does).
    constexpr int kResumeUnitsPerTenth = scan_block::kResumeUnitsPerSecond / 10;
    if (const OptionalByte resume = data[scan_block::kResumeTime];
        resume && !model::fileTextOfRadio(SettingId::ResumeTime, *resume) &&
        *resume % kResumeUnitsPerTenth != 0)
        finder.setting(SettingId::ResumeTime, scan_block::kAddress, scan_block::kResumeTime,
                       *resume);
    // A priority channel past CH99 has no two-digit number to be written back as.
    constexpr int kLastTwoDigitChannel = 99;
    if (const OptionalByte channel = data[scan_block::kPriorityChannel];
        channel && *channel != scan_block::kNoPriorityChannel &&
        *channel + 1 > kLastTwoDigitChannel)
        finder.setting(SettingId::PriorityChannel, scan_block::kAddress,
                       scan_block::kPriorityChannel, *channel);
}

void findInFunction(Finder& finder, const ReplyData& data) {
    using namespace function_block;
    if (const OptionalByte switches = data[kSwitches]; switches && *switches < kSwitchesBase) {
        finder.setting(SettingId::BatterySave, kAddress, kSwitches, *switches);
        finder.setting(SettingId::Beep, kAddress, kSwitches, *switches);
    }
    // Any squelch byte is shown ("119级"), but only 0..9 are levels a write sends back.
    if (const OptionalByte squelch = data[kSquelchLevel];
        squelch && !model::fileTextOfRadio(SettingId::SquelchLevel, *squelch))
        finder.setting(SettingId::SquelchLevel, kAddress, kSquelchLevel, *squelch);
    if (const OptionalByte monitor = data[kMonitorKey];
        monitor && !model::fileTextOfRadio(SettingId::MonitorKey, *monitor))
        finder.setting(SettingId::MonitorKey, kAddress, kMonitorKey, *monitor);
    if (const OptionalByte timeOut = data[kTimeOut];
        timeOut && !model::fileTextOfRadio(SettingId::TimeOutTimer, *timeOut))
        finder.setting(SettingId::TimeOutTimer, kAddress, kTimeOut, *timeOut);
}

void findInBand(Finder& finder, const ReplyData& data) {
    if (const OptionalByte code = data[band_block::kCode];
        code && !model::bandPositionOfCode(*code))
        finder.setting(SettingId::Band, band_block::kAddress, band_block::kCode, *code);
}

}  // namespace

std::vector<UndecodedCode> undecodedCodes(const RadioReplies& replies) {
    Finder finder;
    // Record 0 is never shown, saved or written: what it holds is the radio's alone.
    for (int slot = 1; slot < kSlotCount; ++slot)
        findInSlot(finder, slot, replies.channelSlots[static_cast<std::size_t>(slot)]);
    findInScan(finder, replies.scan);
    findInFunction(finder, replies.function);
    findInBand(finder, replies.band);
    return finder.take();
}

}  // namespace zq::codec
