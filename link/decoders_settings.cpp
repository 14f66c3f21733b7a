/*
 * Turns the data bytes of the scan, scan-list, function and band blocks into the values the
 * settings show. Each decoder takes a ReplyData whose bytes may be missing and fills only the
 * fields whose bytes arrived, leaving the others at their defaults. Only the scan decoder can give
 * nothing at all, when its control byte is missing, and it stops early once that byte says
 * scanning is off. Texts are looked up in model tables, indexed by bits or codes taken from the
 * bytes.
 */
#include "decoders_settings.h"

#include "model/number_text.h"

namespace zq::link {

namespace {

// The revert mask yields 0..3, so 3 is the last entry of the table.
constexpr int kPriorityRevert = 3;  // position of "Priority" in kRevertChannels

// `tenths` is shown with one decimal, followed by the unit character.
QString seconds(std::int64_t tenths) {
    return model::fixedDecimal(tenths, 1) + u'秒';
}

}  // namespace

std::optional<ScanBlockValues> decodeScanBlock(const ReplyData& data) {
    const OptionalByte control = data[0];
    if (!control) return std::nullopt;
    ScanBlockValues values;
    values.scanOff = (*control & kScanOffBit) != 0;
    if (values.scanOff) return values;

    const int revert = *control & kRevertChannelMask;
    // Priority scan counts as on when bit 0x40 is clear, or when the revert channel is the
    // priority one. For example, control 0x43 has the off bit set but revert 3, so it is on.
    values.priorityScanOn = (*control & kPriorityScanOffBit) == 0 || revert == kPriorityRevert;
    values.scanMode = model::kScanModes[(*control & kTimeOperatedBit) ? 1 : 0].toString();
    values.revertChannel = model::kRevertChannels[revert].toString();
    // The dwell byte is already in tenths of a second (kDwellUnitsPerSecond is 10), so it is
    // passed on unchanged.
    if (const OptionalByte dwell = data[2]) values.dwellTime = seconds(*dwell);
    // Units of 0.02 s shown to one decimal: 2 * d3 / 10 tenths, rounded. Halves cannot occur.
    if (const OptionalByte resume = data[3]) values.resumeTime = seconds((2 * *resume + 5) / 10);
    if (const OptionalByte channel = data[6]) {
        // 0xFF means no priority channel. Any other byte is zero-based and gets one added for the
        // title, so 0 shows channel 1.
        values.priorityChannel = *channel == kNoPriorityChannel ? model::kOff.toString()
                                                                : model::channelTitle(*channel + 1);
    }
    return values;
}

// Each byte carries two entries, high nibble first, and each entry below kScanListSize ticks that
// position. For example, 0x12 ticks 1 and 2. Missing bytes and larger nibbles add nothing, and
// repeats just tick the same box again.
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
    // A switch byte below 0xFC is treated as not set, leaving both options at their defaults.
    if (const OptionalByte switches = data[0]; switches && *switches >= kFunctionBase) {
        values.batterySave = (*switches & kBatterySaveBit) != 0;
        values.beep = (*switches & kBeepBit) != 0;
    }
    if (const OptionalByte squelch = data[1])
        values.squelchLevel = QString::number(*squelch) + u'级';
    if (const OptionalByte monitor = data[2]) {
        // A monitor code the model does not know leaves the field unset.
        if (const std::optional<QStringView> key = model::monitorKeyOfCode(*monitor))
            values.monitorKey = key->toString();
    }
    // The code is a one-based index into the timer table: 1 picks the first entry, while 0 or
    // anything past the table leaves the field unset.
    if (const OptionalByte timeOut = data[3];
        timeOut && *timeOut >= 1 && *timeOut <= static_cast<int>(model::kTimeOutTimers.size()))
        values.timeOutTimer = model::kTimeOutTimers[*timeOut - 1].toString();
    return values;
}

std::optional<int> decodeBandBlock(const ReplyData& data) {
    // The band code sits at offset 2, and codes the model cannot place give nothing.
    if (const OptionalByte code = data[kBandCodeOffset]) return model::bandPositionOfCode(*code);
    return std::nullopt;
}

}  // namespace zq::link
