// SPDX-License-Identifier: GPL-3.0-or-later
#include "codec/decoders_settings.h"

#include "model/number_text.h"
#include "model/setting_table.h"

namespace zq::codec {

namespace {

using model::fileTextOfRadio;
using model::SettingId;

constexpr int kPriorityRevert = 3;  // position of "Priority" in kRevertChannels

QString seconds(std::int64_t tenths) {
    return model::fixedDecimal(tenths, 1) + u'秒';
}

// A byte that is a list item's radio value reads as that item; any other by the rule the
// caller gives (the rule gives a list item's byte the item's text too).
template <typename Rule>
QString listTextOr(SettingId id, int byte, Rule rule) {
    if (const std::optional<QStringView> text = fileTextOfRadio(id, byte)) return text->toString();
    return rule();
}

}  // namespace

std::optional<ScanBlockValues> decodeScanBlock(const ReplyData& data) {
    const OptionalByte control = data[scan_block::kControl];
    if (!control) return std::nullopt;
    ScanBlockValues values;
    values.scanOff = (*control & scan_block::kScanOffBit) != 0;
    if (values.scanOff) return values;

    const int revert = *control & scan_block::kRevertChannelMask;
    values.priorityScanOn =
        (*control & scan_block::kPriorityScanOffBit) == 0 || revert == kPriorityRevert;
    // Both modes and all four revert codes are list items.
    values.scanMode =
        fileTextOfRadio(SettingId::ScanMode, (*control & scan_block::kTimeOperatedBit) ? 1 : 0)
            ->toString();
    values.revertChannel = fileTextOfRadio(SettingId::RevertChannel, revert)->toString();
    if (const OptionalByte dwell = data[scan_block::kDwellTime])
        values.dwellTime =
            listTextOr(SettingId::DwellTime, *dwell, [&] { return seconds(*dwell); });
    // Units of 0.02 s shown to one decimal: 2 * d3 / 10 tenths, rounded. Halves cannot occur.
    if (const OptionalByte resume = data[scan_block::kResumeTime])
        values.resumeTime = listTextOr(SettingId::ResumeTime, *resume,
                                       [&] { return seconds((2 * *resume + 5) / 10); });
    if (const OptionalByte channel = data[scan_block::kPriorityChannel]) {
        values.priorityChannel = listTextOr(SettingId::PriorityChannel, *channel, [&] {
            return *channel == scan_block::kNoPriorityChannel ? model::kOff.toString()
                                                              : model::channelTitle(*channel + 1);
        });
    }
    return values;
}

std::array<bool, model::kScanListSize> decodeScanListBlock(const ReplyData& data) {
    std::array<bool, model::kScanListSize> boxes{};
    for (const OptionalByte& byte : data) {
        if (!byte) continue;
        for (int entry : {*byte >> 4, *byte & 0x0F})
            if (entry < model::kScanListSize) boxes[entry] = true;
    }
    return boxes;
}

FunctionBlockValues decodeFunctionBlock(const ReplyData& data) {
    FunctionBlockValues values;
    if (const OptionalByte switches = data[function_block::kSwitches];
        switches && *switches >= function_block::kSwitchesBase) {
        values.batterySave = (*switches & function_block::kBatterySaveBit) != 0;
        values.beep = (*switches & function_block::kBeepBit) != 0;
    }
    if (const OptionalByte squelch = data[function_block::kSquelchLevel])
        values.squelchLevel = listTextOr(SettingId::SquelchLevel, *squelch,
                                         [&] { return QString::number(*squelch) + u'级'; });
    // A monitor key or time-out code no item has changes nothing.
    if (const OptionalByte monitor = data[function_block::kMonitorKey]) {
        if (const std::optional<QStringView> key = fileTextOfRadio(SettingId::MonitorKey, *monitor))
            values.monitorKey = key->toString();
    }
    if (const OptionalByte timeOut = data[function_block::kTimeOut]) {
        if (const std::optional<QStringView> text =
                fileTextOfRadio(SettingId::TimeOutTimer, *timeOut))
            values.timeOutTimer = text->toString();
    }
    return values;
}

std::optional<int> decodeBandBlock(const ReplyData& data) {
    if (const OptionalByte code = data[band_block::kCode]) return model::bandPositionOfCode(*code);
    return std::nullopt;
}

}  // namespace zq::codec
