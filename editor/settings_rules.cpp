// SPDX-License-Identifier: GPL-3.0-or-later
// The settings panel's consistency rules. Each runs when its control's value changes, whether
// the user or the program's own code changed it; the guard flags let loaders steer them.
#include "editor/form_state.h"

#include "editor/guard_scope.h"
#include "editor/texts.h"

#include <algorithm>

namespace zq::editor {

namespace {

// Gives the index of the combo's current text among its items, or -1 when the text is none of
// them; items {"A","B"} with text "B" give 1.
int choicePosition(const ComboBox& combo) {
    return static_cast<int>(combo.items.indexOf(combo.text));
}

}  // namespace

// Drops a position out of range or already shown, so only a real change reaches bandChanged; this
// is what ends the recursion when bandChanged re-chooses bandIndex_ after a refused question.
void FormState::chooseBand(int position) {
    ComboBox& band = comboAt(SettingCombo::Band);
    if (position < 0 || position >= band.items.size()) return;
    if (position == choicePosition(band)) return;
    band.text = band.items[position];
    bandChanged();
}

// A box already at the value runs no rule; each rule runs after the new value is stored, so it
// reads that value.
void FormState::setCheck(SettingCheck c, bool checked) {
    CheckBox& box = checkAt(c);
    if (box.checked == checked) return;
    box.checked = checked;
    if (c == SettingCheck::ScanEnabled) scanEnabledChanged();
    if (c == SettingCheck::PriorityScan) priorityScanChanged();
}

// at() throws for a box outside the scan list; an unchanged box runs no rule, which ends the
// untick that scanListBoxChanged makes of itself.
void FormState::setScanListBox(int box, bool checked) {
    CheckBox& check = scanListBoxes_.at(static_cast<std::size_t>(box));
    if (check.checked == checked) return;
    check.checked = checked;
    scanListBoxChanged(box);
}

// Band text not among the items is dropped. Any other combo takes the text as it is, even text
// that is not an item, and runs no rule, not even revertChannelPicked.
void FormState::setComboText(SettingCombo c, const QString& text) {
    if (c == SettingCombo::Band) {
        const qsizetype position = comboAt(c).items.indexOf(text);
        if (position >= 0) chooseBand(static_cast<int>(position));
        return;
    }
    comboAt(c).text = text;
}

void FormState::pickComboItem(SettingCombo c, int index) {
    ComboBox& combo = comboAt(c);
    if (index < 0 || index >= combo.items.size()) return;
    if (c == SettingCombo::Band) {
        chooseBand(index);
        return;
    }
    combo.text = combo.items[index];
    if (c == SettingCombo::RevertChannel) revertChannelPicked();
}

// The order matters: the ignore flag, the comparison with the band in force, the question, then
// bandIndex_ is committed before the silent return, so a read records its band without blanking
// anything.
void FormState::bandChanged() {
    if (guards_.ignoreBandClick) return;
    const int chosen = choicePosition(comboAt(SettingCombo::Band));
    if (chosen == bandIndex_) return;
    if (guards_.bandConfirmArmed && !prompter_->askOkCancel(kBandChangeQuestion, kConfirmTitle)) {
        // Undoing the choice is itself a change of the band; it stops at the comparison with
        // the band in force, so nothing is asked twice.
        GuardScope unarmed(guards_.bandConfirmArmed, false);
        chooseBand(bandIndex_);
        return;
    }
    bandIndex_ = chosen;
    if (guards_.bandChangeSilent) return;

    // Channels programmed for one band make no sense in another: all of them go.
    blankAllChannels();

    channelView_ = ChannelView::Working;
    setViewButtons(ChannelView::Working);
    frameAt(FrameId::ScanList).visible = true;

    // The records are already blank, so each box unticks without touching the priority list.
    for (int box = 0; box < model::kScanListSize; ++box) setScanListBox(box, false);

    frameAt(FrameId::Scan).enabled = true;
    frameAt(FrameId::ChannelEdit).enabled = false;
    clearEditEntries();

    // The channels are already gone, so scan goes off without its question.
    GuardScope suppressed(guards_.scanConfirmSuppressed, true);
    setCheck(SettingCheck::ScanEnabled, false);
}

void FormState::scanEnabledChanged() {
    using SC = SettingCombo;
    using L = LabelId;
    // Turning scan on enables its controls, then unticks priority scan; the box is enabled by
    // then, so priorityScanChanged sets the priority channel to OFF and greys it.
    if (check(SettingCheck::ScanEnabled).checked) {
        setCombosEnabled({SC::ScanMode, SC::DwellTime, SC::RevertChannel, SC::ResumeTime}, true);
        setLabelsEnabled(
            {L::ScanMode, L::DwellTime, L::RevertChannel, L::ResumeTime, L::PriorityScan, L::Fix},
            true);
        checkAt(SettingCheck::FixOption).enabled = true;
        frameAt(FrameId::ScanList).enabled = true;
        for (CheckBox& box : scanListBoxes_) box.enabled = true;
        checkAt(SettingCheck::PriorityScan).enabled = true;
        setCheck(SettingCheck::PriorityScan, false);
        return;
    }

    // Declining re-ticks the box, which runs this method again through the branch above and
    // re-enables the scan controls.
    if (!guards_.scanConfirmSuppressed &&
        !prompter_->askOkCancel(kScanOffQuestion, kConfirmTitle)) {
        setCheck(SettingCheck::ScanEnabled, true);
        return;
    }
    // Each untick runs scanListBoxChanged, which takes that channel out of the priority list.
    for (int box = 0; box < model::kScanListSize; ++box) {
        scanListBoxes_[static_cast<std::size_t>(box)].enabled = false;
        setScanListBox(box, false);
    }
    frameAt(FrameId::ScanList).enabled = false;
    setLabelsEnabled({L::Fix, L::PriorityChannel, L::ScanMode, L::PriorityScan, L::DwellTime,
                      L::RevertChannel, L::ResumeTime},
                     false);
    checkAt(SettingCheck::PriorityScan).enabled = false;
    checkAt(SettingCheck::FixOption).enabled = false;
    setCombosEnabled({SC::ScanMode, SC::DwellTime, SC::RevertChannel, SC::ResumeTime}, false);
    ComboBox& priority = comboAt(SC::PriorityChannel);
    priority.text = model::kOff.toString();
    priority.enabled = false;
}

// Box n stands for record n+1, so box 0 is record 1. Ticking the box of an empty channel is undone
// unless the scan list is being loaded.
void FormState::scanListBoxChanged(int box) {
    const int channel = box + 1;
    CheckBox& check = scanListBoxes_[static_cast<std::size_t>(box)];
    if (channels_[static_cast<std::size_t>(channel)].isEmpty() && !guards_.loadingScanList) {
        setScanListBox(box, false);
        return;
    }
    ComboBox& priority = comboAt(SettingCombo::PriorityChannel);
    const QString entry = model::channelTitle(channel);
    if (check.checked) {
        priority.addItem(entry);
        return;
    }
    // Items are compared after trimming. A channel that is not listed leaves the list alone; a
    // selected one first sets the priority channel to OFF.
    const bool listed = std::any_of(priority.items.cbegin(), priority.items.cend(),
                                    [&](const QString& item) { return item.trimmed() == entry; });
    if (!listed) return;
    if (priority.text.trimmed() == entry) priority.text = model::kOff.toString();
    priority.removeTrimmed(entry);
}

// Does nothing while the box is greyed, so turning scan off leaves priority scan's tick in place;
// checkHint reports that leftover.
void FormState::priorityScanChanged() {
    const CheckBox& priorityScan = check(SettingCheck::PriorityScan);
    if (!priorityScan.enabled) return;
    ComboBox& priority = comboAt(SettingCombo::PriorityChannel);
    if (priorityScan.checked) {
        priority.enabled = true;
        labelAt(LabelId::PriorityChannel).enabled = true;
    } else {
        priority.text = model::kOff.toString();
        priority.enabled = false;
        labelAt(LabelId::PriorityChannel).enabled = false;
    }
}

// Only the fourth revert choice ticks priority scan; any other pick leaves it as it was.
void FormState::revertChannelPicked() {
    if (combo(SettingCombo::RevertChannel).text.trimmed() == model::kRevertChannels[3])
        setCheck(SettingCheck::PriorityScan, true);
}

QString FormState::checkHint(SettingCheck c) const {
    // Turning scan off leaves priority scan's tick in its greyed box, and the write refuses
    // priority scan without a channel.
    const CheckBox& box = check(c);
    // Only a ticked, greyed priority scan with the priority channel at OFF gets the hint; every
    // other box and state gets an empty one.
    if (c == SettingCheck::PriorityScan && box.checked && !box.enabled &&
        combo(SettingCombo::PriorityChannel).text == model::kOff)
        return kPriorityScanStuckHint;
    return {};
}

}  // namespace zq::editor
