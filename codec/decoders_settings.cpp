// SPDX-License-Identifier: GPL-3.0-or-later
#include "codec/decoders_settings.h"

#include "model/number_text.h"

namespace zq::codec {

namespace {

constexpr int kPriorityRevert = 3;  // position of "Priority" in kRevertChannels

QString seconds(std::int64_t tenths) {
    return model::fixedDecimal(tenths, 1) + u'秒';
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
    values.scanMode =
        model::kScanModes[(*control & scan_block::kTimeOperatedBit) ? 1 : 0].toString();
    values.revertChannel = model::kRevertChannels[revert].toString();
    if (const OptionalByte dwell = data[scan_block::kDwellTime]) values.dwellTime = seconds(*dwell);
    // Units of 0.02 s shown to one decimal: 2 * d3 / 10 tenths, rounded. Halves cannot occur.
    if (const OptionalByte resume = data[scan_block::kResumeTime])
        values.resumeTime = seconds((2 * *resume + 5) / 10);
    if (const OptionalByte channel = data[scan_block::kPriorityChannel]) {
        values.priorityChannel = *channel == scan_block::kNoPriorityChannel
                                     ? model::kOff.toString()
                                     : model::channelTitle(*channel + 1);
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
        values.squelchLevel = QString::number(*squelch) + u'级';
    if (const OptionalByte monitor = data[function_block::kMonitorKey]) {
        if (const std::optional<QStringView> key = model::monitorKeyOfCode(*monitor))
            values.monitorKey = key->toString();
    }
    if (const OptionalByte timeOut = data[function_block::kTimeOut];
        timeOut && *timeOut >= 1 && *timeOut <= static_cast<int>(model::kTimeOutTimers.size()))
        values.timeOutTimer = model::kTimeOutTimers[*timeOut - 1].toString();
    return values;
}

std::optional<int> decodeBandBlock(const ReplyData& data) {
    if (const OptionalByte code = data[band_block::kCode]) return model::bandPositionOfCode(*code);
    return std::nullopt;
}

}  // namespace zq::codec
