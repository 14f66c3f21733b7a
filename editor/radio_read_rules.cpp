// SPDX-License-Identifier: GPL-3.0-or-later
// Applying a whole read from the radio: the blocks are decoded into the records and the
// settings in the order the radio sent them, each setting through its control's own rules,
// with the guard flags that keep those rules from asking or clearing.
#include "codec/decoders.h"
#include "codec/radio_replies.h"
#include "editor/form_state.h"
#include "editor/guard_scope.h"

namespace zq::editor {

namespace {

// The labels that belong to the scan settings below the scan switch.
constexpr LabelId kScanLabels[] = {
    LabelId::Fix,       LabelId::PriorityChannel, LabelId::ScanMode,  LabelId::PriorityScan,
    LabelId::DwellTime, LabelId::RevertChannel,   LabelId::ResumeTime};

}  // namespace

void FormState::applyRadioReplies(const codec::RadioReplies& replies) {
    channelView_ = ChannelView::Working;

    for (int slot = 0; slot < codec::kSlotCount; ++slot) {
        const codec::RadioReplies::Slot& reply =
            replies.channelSlots[static_cast<std::size_t>(slot)];
        model::ChannelRecord& record = channels_[static_cast<std::size_t>(slot)];
        const codec::SlotState state = codec::decodeFrequencyBlock(reply.frequency, record);
        const std::optional<QString> bandwidth = codec::decodeToneBlock(reply.tone, state, record);
        if (bandwidth && codec::toneBlockSetsBandwidth(slot))
            setComboText(SettingCombo::Bandwidth, *bandwidth);
    }
    showLoadedChannels();

    applyScanReply(replies.scan);
    applyScanListReply(replies.scanList);
    applyFunctionReply(replies.function);
    applyBandReply(replies.band);
    setWorkingViewButtons();

    closeEditPanel();
    if (check(SettingCheck::ScanEnabled).checked)
        for (CheckBox& box : scanListBoxes_) box.enabled = true;
    markKept();

    // The Parts' rule stands (a field keeps what it held), but what stands in for the radio's
    // code is remembered, so that it is told and never written back unasked.
    undecoded_.clear();
    const model::RadioConfiguration shown = configuration();
    for (codec::UndecodedCode& code : codec::undecodedCodes(replies))
        undecoded_.push_back({code, textOf(shown, code)});
}

QString FormState::textOf(const model::RadioConfiguration& configuration,
                          const codec::UndecodedCode& code) {
    if (code.record > 0)
        return configuration.channels.at(static_cast<std::size_t>(code.record)).field(code.field);
    const model::SettingEntry& entry = model::settingEntry(code.setting);
    switch (entry.kind) {
        case model::SettingKind::List:
            return configuration.settings.*entry.text;
        case model::SettingKind::Check:
            return configuration.settings.*entry.check ? QStringLiteral("True")
                                                       : QStringLiteral("False");
        case model::SettingKind::Boxes:
            break;
    }
    return {};
}

std::vector<codec::UndecodedCode> FormState::undecodedCodes() const {
    std::vector<codec::UndecodedCode> codes;
    for (const UndecodedValue& value : undecoded_) codes.push_back(value.code);
    return codes;
}

std::vector<codec::UndecodedCode> FormState::substitutedValues() const {
    std::vector<codec::UndecodedCode> codes;
    const model::RadioConfiguration now = configuration();
    for (const UndecodedValue& value : undecoded_)
        if (textOf(now, value.code) == value.left) codes.push_back(value.code);
    return codes;
}

void FormState::applyScanReply(const codec::ReplyData& data) {
    const std::optional<codec::ScanBlockValues> scan = codec::decodeScanBlock(data);
    if (!scan) return;
    GuardScope suppressed(guards_.scanConfirmSuppressed, true);
    if (scan->scanOff)
        applyScanOff();
    else
        applyScanOn(*scan);
}

void FormState::applyScanOff() {
    setCheck(SettingCheck::ScanEnabled, false);
    for (CheckBox& box : scanListBoxes_) box.enabled = false;
    for (LabelId label : kScanLabels) labelAt(label).enabled = false;
    checkAt(SettingCheck::PriorityScan).enabled = false;
    checkAt(SettingCheck::FixOption).enabled = false;
    setCombosEnabled({SettingCombo::ScanMode, SettingCombo::DwellTime, SettingCombo::RevertChannel,
                      SettingCombo::ResumeTime},
                     false);
    setComboText(SettingCombo::PriorityChannel, model::kOff.toString());
    comboAt(SettingCombo::PriorityChannel).enabled = false;
}

void FormState::applyScanOn(const codec::ScanBlockValues& scan) {
    setCheck(SettingCheck::ScanEnabled, true);
    frameAt(FrameId::ScanList).visible = true;
    for (int box = 0; box < model::kScanListSize; ++box) {
        scanListBoxes_[static_cast<std::size_t>(box)].visible = true;
        setScanListBox(box, false);
    }
    if (scan.priorityScanOn) {
        // A revert channel of "Priority" ticks priority scan too; the decoder has folded that in.
        setCheck(SettingCheck::PriorityScan, *scan.priorityScanOn);
        labelAt(LabelId::PriorityChannel).enabled = *scan.priorityScanOn;
        comboAt(SettingCombo::PriorityChannel).enabled = *scan.priorityScanOn;
    }
    if (scan.scanMode) setComboText(SettingCombo::ScanMode, *scan.scanMode);
    if (scan.revertChannel) setComboText(SettingCombo::RevertChannel, *scan.revertChannel);
    if (scan.dwellTime) setComboText(SettingCombo::DwellTime, *scan.dwellTime);
    if (scan.resumeTime) setComboText(SettingCombo::ResumeTime, *scan.resumeTime);
    if (scan.priorityChannel) setComboText(SettingCombo::PriorityChannel, *scan.priorityChannel);
}

void FormState::applyScanListReply(const codec::ReplyData& data) {
    const auto boxes = codec::decodeScanListBlock(data);
    for (int box = 0; box < model::kScanListSize; ++box)
        if (boxes[static_cast<std::size_t>(box)]) setScanListBox(box, true);
}

void FormState::applyFunctionReply(const codec::ReplyData& data) {
    const codec::FunctionBlockValues values = codec::decodeFunctionBlock(data);
    if (values.batterySave) setCheck(SettingCheck::BatterySave, *values.batterySave);
    if (values.beep) setCheck(SettingCheck::Beep, *values.beep);
    if (values.squelchLevel) setComboText(SettingCombo::SquelchLevel, *values.squelchLevel);
    if (values.monitorKey) setComboText(SettingCombo::MonitorKey, *values.monitorKey);
    if (values.timeOutTimer) setComboText(SettingCombo::TimeOutTimer, *values.timeOutTimer);
}

// The band the radio is built for replaces the band in force without the question and
// without blanking the channels just read.
void FormState::applyBandReply(const codec::ReplyData& data) {
    const std::optional<int> band = codec::decodeBandBlock(data);
    if (!band) return;
    GuardScope unarmed(guards_.bandConfirmArmed, false);
    GuardScope silent(guards_.bandChangeSilent, true);
    chooseBand(*band);
    bandIndex_ = *band;
}

}  // namespace zq::editor
