// SPDX-License-Identifier: GPL-3.0-or-later
#include "codec/encoders_settings.h"

#include "codec/encoders_text.h"
#include "model/number_text.h"
#include "model/setting_table.h"
#include "model/value_lists.h"

#include <algorithm>

namespace zq::codec {

namespace {

using model::radioValueOf;
using model::SettingId;

// A list's own item is sent as the table's radio value. A file may hold any text; the rules
// below give such a text an in-range byte, and give a list item the same byte the table does.

// A text from outside the list that names an item once its padding is trimmed is sent as that
// item; any other as "Last call".
int revertNumber(QStringView text) {
    return radioValueOf(SettingId::RevertChannel, text)
        .value_or(model::positionOf(model::kRevertChannels, model::trimPads(text)).value_or(0));
}

// Only the time-operated mode's text, padded or not, is the time-operated mode.
bool timeOperated(QStringView text) {
    return radioValueOf(SettingId::ScanMode, text)
               .value_or(model::trimPads(text) == model::kScanModes[1] ? 1 : 0) == 1;
}

// "2.5秒" as 2.5: the unit is whatever the last character is.
double secondsOf(QStringView text) {
    const QStringView t = model::trimPads(text);
    return model::numericValue(t.first(std::max<qsizetype>(t.size() - 1, 0)));
}

int checkedBoxes(const model::Settings& settings) {
    return static_cast<int>(std::count(settings.scanList.begin(), settings.scanList.end(), true));
}

std::uint8_t scanControl(const model::Settings& settings) {
    if (!settings.scanEnabled) return scan_block::kScanOff;
    int control = scan_block::kScanOnBase + revertNumber(settings.revertChannel);
    if (!settings.priorityScan) control += scan_block::kPriorityScanOffBit;
    if (timeOperated(settings.scanMode)) control += scan_block::kTimeOperatedBit;
    return static_cast<std::uint8_t>(control);
}

// Off while priority scan is off. A text from outside the list: the channel number in the last
// two characters, minus one; a text naming no channel from 1 up ("CH00", "CHxx") has no
// position in the radio and is sent as no priority channel.
std::uint8_t priorityChannelByte(const model::Settings& settings) {
    if (!settings.priorityScan) return scan_block::kNoPriorityChannel;
    if (const std::optional<int> value =
            radioValueOf(SettingId::PriorityChannel, settings.priorityChannel))
        return static_cast<std::uint8_t>(*value);
    const QStringView t = model::trimPads(settings.priorityChannel);
    if (t.isEmpty() || t == model::kOff) return scan_block::kNoPriorityChannel;
    const QStringView lastTwo = t.last(std::min<qsizetype>(t.size(), 2));
    const std::int64_t channel = roundClamped(model::numericValue(lastTwo), 0, 99);
    return channel >= 1 ? static_cast<std::uint8_t>(channel - 1) : scan_block::kNoPriorityChannel;
}

std::uint8_t monitorKeyCode(QStringView text) {
    // A text from outside the list (a file may hold one) is sent as the reset value.
    return static_cast<std::uint8_t>(
        radioValueOf(SettingId::MonitorKey, text)
            .value_or(*radioValueOf(SettingId::MonitorKey, model::kResetValues.monitorKey)));
}

// The time-out's digits are its first two characters in a three-character text and its first
// three in a longer one. Shorter texts are read whole, and the result is kept to the radio's
// codes 1..10, so a text from outside the list can never switch the time-out off.
std::uint8_t timeOutCode(QStringView text) {
    if (const std::optional<int> value = radioValueOf(SettingId::TimeOutTimer, text))
        return static_cast<std::uint8_t>(*value);
    const qsizetype digits = text.size() == 3 ? 2 : text.size() > 3 ? 3 : text.size();
    const double seconds = model::numericValue(text.first(digits));
    return static_cast<std::uint8_t>(
        roundClamped(seconds / function_block::kTimeOutUnitSeconds, 1,
                     static_cast<std::int64_t>(model::kTimeOutTimers.size())));
}

// A band text from outside the list is sent as the start-up band.
std::uint8_t bandCode(QStringView text) {
    return static_cast<std::uint8_t>(
        radioValueOf(SettingId::Band, text)
            .value_or(model::kBandValues[model::kStartupBandPosition].radio));
}

// A squelch text from outside the list is sent as the digit of its first character.
std::uint8_t squelchCode(QStringView text) {
    return static_cast<std::uint8_t>(
        radioValueOf(SettingId::SquelchLevel, text).value_or(digitAt(text, 1)));
}

// A time from outside the list is sent as its number of seconds in the radio's units.
std::uint8_t timeCode(SettingId id, QStringView text, int unitsPerSecond) {
    if (const std::optional<int> value = radioValueOf(id, text))
        return static_cast<std::uint8_t>(*value);
    return roundToByte(secondsOf(text) * unitsPerSecond);
}

}  // namespace

Block encodeScanBlock(const model::Settings& settings) {
    Block block = kFillData;
    using namespace scan_block;
    block[kControl] = scanControl(settings);
    block[kConstant] = kConstantValue;
    block[kDwellTime] = timeCode(SettingId::DwellTime, settings.dwellTime, kDwellUnitsPerSecond);
    block[kResumeTime] =
        timeCode(SettingId::ResumeTime, settings.resumeTime, kResumeUnitsPerSecond);
    block[kListCount] = static_cast<std::uint8_t>(checkedBoxes(settings));
    block[kPriorityChannel] = priorityChannelByte(settings);
    return block;
}

Block encodeScanListBlock(const model::Settings& settings) {
    if (!settings.scanEnabled) return kFillData;
    std::array<int, 16> entries;
    entries.fill(scan_list_block::kNoEntry);
    std::size_t next = 0;
    for (std::size_t box = 0; box < settings.scanList.size(); ++box)
        if (settings.scanList[box]) entries[next++] = static_cast<int>(box);
    Block block{};
    for (std::size_t k = 0; k < block.size(); ++k)
        block[k] = static_cast<std::uint8_t>(entries[2 * k] * 16 + entries[2 * k + 1]);
    return block;
}

Block encodeFunctionBlock(const model::Settings& settings) {
    Block block = kFillData;
    int switches = function_block::kSwitchesBase;
    if (settings.batterySave) switches += function_block::kBatterySaveBit;
    if (settings.beep) switches += function_block::kBeepBit;
    block[function_block::kSwitches] = static_cast<std::uint8_t>(switches);
    block[function_block::kSquelchLevel] = squelchCode(settings.squelchLevel);
    block[function_block::kMonitorKey] = monitorKeyCode(settings.monitorKey);
    block[function_block::kTimeOut] = timeOutCode(settings.timeOutTimer);
    return block;
}

Block encodeBandBlock(const model::Settings& settings) {
    Block block = band_block::kTemplate;
    block[band_block::kCode] = bandCode(settings.band);
    return block;
}

}  // namespace zq::codec
