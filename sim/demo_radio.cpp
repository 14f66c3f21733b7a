// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/demo_radio.h"

#include "codec/encoders.h"
#include "codec/memory_map.h"

namespace zq::sim {

namespace {

using model::Field;

struct DemoChannel {
    int record;
    QStringView rxFrequency;
    QStringView rxTone;
    QStringView txFrequency;
    QStringView txTone;
    bool busyLock;
    bool tailElimination;
};

// UHF business channels on the 12.5 kHz raster, CH06 between two of them on the 6.25 kHz one. CH02
// works through a repeater: the radio listens on its output and talks on its input, 5 MHz up.
// clang-format off
constexpr DemoChannel kDemoChannels[] = {
    // record  receive        rx tone   transmit       tx tone   busy lock  tail elimination
    {1,        u"461.0375",   u"67.0",  u"461.0375",   u"67.0",  true,      true},
    {2,        u"463.275",    u"88.5",  u"468.275",    u"88.5",  true,      true},
    {3,        u"464.5",      u"D023N", u"464.5",      u"D023N", false,     true},
    {4,        u"464.55",     u"123.0", u"464.55",     u"123.0", true,      false},
    {5,        u"451.8",      u"D754I", u"451.8",      u"D754I", true,      true},
    {6,        u"462.19375",  u"OFF",   u"462.19375",  u"OFF",   false,     false},
    {7,        u"457.5375",   u"100.0", u"457.5375",   u"100.0", true,      true},
    {8,        u"456.0125",   u"D411N", u"456.0125",   u"D411N", false,     true},
    // The test channels: the band's low end, middle and high end, without tones.
    {17,       u"450.05",     u"OFF",   u"450.05",     u"OFF",   false,     true},
    {18,       u"460",        u"OFF",   u"460",        u"OFF",   false,     true},
    {19,       u"469.95",     u"OFF",   u"469.95",     u"OFF",   false,     true},
};
// clang-format on

// Scanned, with CH02, the repeater, as the priority channel that is never missed.
constexpr int kScannedChannels[] = {1, 2, 3, 4, 7};

model::Settings demoSettings() {
    model::Settings s = model::startupConfiguration().settings;
    s.band = QStringLiteral("450-470MHz");
    s.bandwidth = QStringLiteral("Narrow");
    s.squelchLevel = QStringLiteral("3级");
    s.timeOutTimer = QStringLiteral("60秒");
    s.monitorKey = QStringLiteral("Monitor momentary");
    s.batterySave = true;
    s.beep = false;
    s.scanEnabled = true;
    for (const int channel : kScannedChannels)
        s.scanList[static_cast<std::size_t>(channel - 1)] = true;
    s.priorityScan = true;
    s.priorityChannel = model::channelTitle(2);
    s.scanMode = QStringLiteral("载波控制方式");
    s.dwellTime = QStringLiteral("3.0秒");
    s.resumeTime = QStringLiteral("2.0秒");
    s.revertChannel = QStringLiteral("Last used");
    return s;
}

QString optionText(bool on) {
    return (on ? model::kOptionOn : model::kOptionOff).toString();
}

void put(RadioImage& image, quint16 address, const codec::Block& block) {
    for (const std::uint8_t byte : block) image[address++] = byte;
}

}  // namespace

model::RadioConfiguration demoConfiguration() {
    model::RadioConfiguration config = model::startupConfiguration();
    config.settings = demoSettings();
    for (model::ChannelRecord& record : config.channels) record.blankValues();
    for (const DemoChannel& c : kDemoChannels) {
        model::ChannelRecord& record = config.channels[static_cast<std::size_t>(c.record)];
        record.setField(Field::RxFrequency, c.rxFrequency.toString());
        record.setField(Field::RxTone, c.rxTone.toString());
        record.setField(Field::TxFrequency, c.txFrequency.toString());
        record.setField(Field::TxTone, c.txTone.toString());
        record.setField(Field::BusyLock, optionText(c.busyLock));
        record.setField(Field::TailElimination, optionText(c.tailElimination));
    }
    return config;
}

RadioImage demoImage() {
    const model::RadioConfiguration config = demoConfiguration();
    const model::Settings& settings = config.settings;
    RadioImage image;
    image.fill(0xFF);  // erased

    // What a write puts where: slot 0 filled, every other slot from its record, then the
    // blocks after the slots. Memory the write leaves alone stays erased.
    using codec::SlotBlock;
    put(image, codec::slotBlockAddress(0, SlotBlock::Frequency), codec::kFillData);
    put(image, codec::slotBlockAddress(0, SlotBlock::Tone), codec::kFillData);
    for (int slot = 1; slot < codec::kSlotCount; ++slot) {
        const model::ChannelRecord& record = config.channels[static_cast<std::size_t>(slot)];
        put(image, codec::slotBlockAddress(slot, SlotBlock::Frequency),
            codec::encodeFrequencyBlock(record));
        put(image, codec::slotBlockAddress(slot, SlotBlock::Tone),
            codec::encodeToneBlock(record, settings.bandwidth));
    }
    put(image, codec::sequence_blocks::kLowAddress, codec::sequence_blocks::kLowData);
    put(image, codec::sequence_blocks::kHighAddress, codec::sequence_blocks::kHighData);
    put(image, codec::scan_block::kAddress, codec::encodeScanBlock(settings));
    put(image, codec::scan_list_block::kAddress, codec::encodeScanListBlock(settings));
    put(image, codec::function_block::kAddress, codec::encodeFunctionBlock(settings));
    put(image, codec::kFillerBlockAddress, codec::kFillData);
    put(image, codec::band_block::kAddress, codec::encodeBandBlock(settings));
    return image;
}

}  // namespace zq::sim
