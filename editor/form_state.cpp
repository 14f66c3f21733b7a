// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/form_state.h"

#include "editor/guard_scope.h"
#include "editor/texts.h"
#include "model/number_text.h"

namespace zq::editor {

namespace {

using model::Field;

// A list cell shows a never-assigned (NUL-filled) field as blanks.
QString cellText(const QString& field, int width) {
    // A NUL left in a never-assigned field becomes a blank, then the text is padded on the right
    // to `width`. leftJustified does not truncate here, so a longer field keeps its full length:
    // "88.5" at width 6 gives "88.5  ", while an 8-character field stays at 8.
    QString text = field;
    text.replace(QChar(0), QLatin1Char(' '));
    return text.leftJustified(width, QLatin1Char(' '));
}

// The caption is read as UTF-8 because the source texts are Chinese. QT_TRANSLATE_NOOP only marks
// a text for translation, so the label holds the untranslated source text.
Label makeLabel(const char* caption, bool enabled = true) {
    Label label;
    label.caption = QString::fromUtf8(caption);
    label.enabled = enabled;
    return label;
}

Frame makeFrame(const QString& caption, bool enabled = true) {
    Frame frame;
    frame.caption = caption;
    frame.enabled = enabled;
    return frame;
}

// A settings list with all its items' file texts, which the configuration holds.
ComboBox makeCombo(SettingCombo c, QStringView text, bool enabled = true) {
    // Items follow the order of the setting's values in the table. The text is stored as given and
    // is not checked against those items.
    ComboBox combo;
    for (const model::SettingValue& value : model::settingEntry(settingOf(c)).values)
        combo.items.append(value.file.toString());
    combo.text = text.toString();
    combo.enabled = enabled;
    return combo;
}

CheckBox makeCheck(bool checked, bool enabled = true) {
    CheckBox check;
    check.checked = checked;
    check.enabled = enabled;
    return check;
}

// Every list of the table has its combo box and every check its check box.
constexpr bool everySettingHasItsControl() {
    // Evaluated at compile time by the static_assert below. A List or Check setting added to
    // kSettingTable without a matching SettingCombo or SettingCheck stops the build, so
    // configuration() can never skip a setting.
    for (const model::SettingEntry& entry : model::kSettingTable) {
        if (entry.kind == model::SettingKind::List && !comboOf(entry.id)) return false;
        if (entry.kind == model::SettingKind::Check && !checkOf(entry.id)) return false;
    }
    return true;
}
static_assert(everySettingHasItsControl());

}  // namespace

FormState::FormState(Prompter& prompter) : prompter_(&prompter) {
    // The controls, the band list among them, must exist before chooseBand picks a position in
    // that list.
    buildControls();

    // Start-up initialisation: the band is set without asking and without clearing channels;
    // only afterwards do the user's band changes ask first.
    {
        // The silent flag is raised only for this block, so the start-up band choice neither asks
        // nor blanks channels.
        GuardScope silent(guards_.bandChangeSilent, true);
        chooseBand(model::kStartupBandPosition);
    }
    // bandIndex_ is set to the start-up position whatever the silent chooseBand left in it.
    bandIndex_ = model::kStartupBandPosition;
    // Armed only after the silent choice, so that choice never asks, and every later band change
    // by the user does.
    guards_.bandConfirmArmed = true;

    for (int row = 1; row <= model::kRowsPerView; ++row)
        rows_[static_cast<std::size_t>(row - 1)].title = model::channelTitle(row);
    // Taken last, so the start-up state counts as kept and hasUnsavedEdits() stays false until
    // something differs.
    markKept();
}

void FormState::buildControls() {
    using SC = SettingCombo;
    using model::startupText;
    using S = model::SettingId;
    comboAt(SC::Model) = makeCombo(SC::Model, startupText(S::Model));
    // Band and PriorityChannel are not built by makeCombo. Band gets its items from kBands and no
    // text here, because chooseBand sets it. PriorityChannel holds only the Off item and starts
    // disabled.
    ComboBox& band = comboAt(SC::Band);
    band.sorted = true;
    for (const model::BandInfo& info : model::kBands) band.addItem(info.text.toString());
    comboAt(SC::Bandwidth) = makeCombo(SC::Bandwidth, startupText(S::Bandwidth));
    comboAt(SC::SquelchLevel) = makeCombo(SC::SquelchLevel, startupText(S::SquelchLevel));
    comboAt(SC::TimeOutTimer) = makeCombo(SC::TimeOutTimer, startupText(S::TimeOutTimer));
    comboAt(SC::MonitorKey) = makeCombo(SC::MonitorKey, startupText(S::MonitorKey));
    ComboBox& priority = comboAt(SC::PriorityChannel);
    priority.sorted = true;
    priority.addItem(model::kOff.toString());
    priority.text = startupText(S::PriorityChannel).toString();
    priority.enabled = false;
    comboAt(SC::ScanMode) = makeCombo(SC::ScanMode, startupText(S::ScanMode), false);
    comboAt(SC::DwellTime) = makeCombo(SC::DwellTime, startupText(S::DwellTime), false);
    comboAt(SC::RevertChannel) = makeCombo(SC::RevertChannel, startupText(S::RevertChannel), false);
    comboAt(SC::ResumeTime) = makeCombo(SC::ResumeTime, startupText(S::ResumeTime), false);

    // Each check starts from the checked value the settings table gives for start-up.
    const auto startupCheck = [](SettingCheck c, bool enabled = true) {
        return makeCheck(model::startupChecked(settingOf(c)), enabled);
    };
    checkAt(SettingCheck::BatterySave) = startupCheck(SettingCheck::BatterySave);
    checkAt(SettingCheck::Beep) = startupCheck(SettingCheck::Beep);
    checkAt(SettingCheck::ScanEnabled) = startupCheck(SettingCheck::ScanEnabled);
    checkAt(SettingCheck::PriorityScan) = startupCheck(SettingCheck::PriorityScan, false);
    CheckBox& fix = checkAt(SettingCheck::FixOption);
    fix = startupCheck(SettingCheck::FixOption, false);
    // FixOption, like the FIX label, is hidden and stays so.
    fix.visible = false;

    // The fifteen scan-list boxes start unticked and disabled. Box n is captioned with the title
    // of channel n + 1.
    for (int box = 0; box < model::kScanListSize; ++box) {
        CheckBox& check = scanListBoxes_[static_cast<std::size_t>(box)];
        check = makeCheck(false, false);
        check.caption = model::channelTitle(box + 1);
    }

    // The channel edit panel: every control in it starts disabled.
    for (Entry e : {Entry::RxFrequency, Entry::TxFrequency}) {
        ComboBox& entry = entryAt(e);
        entry.text = QStringLiteral("400.00000");
        entry.enabled = false;
    }
    for (Entry e : {Entry::RxTone, Entry::TxTone}) {
        ComboBox& entry = entryAt(e);
        entry.items = model::toneList();
        entry.text = model::kOff.toString();
        entry.enabled = false;
    }
    panelCheckAt(PanelCheck::BusyLock) = makeCheck(false, false);
    panelCheckAt(PanelCheck::TailElimination) = makeCheck(false, false);

    using L = LabelId;
    labelAt(L::Model) = makeLabel(QT_TRANSLATE_NOOP("zq572", "机型："));
    labelAt(L::Band) = makeLabel(QT_TRANSLATE_NOOP("zq572", "频段："));
    labelAt(L::Fix) = makeLabel("FIX", false);
    labelAt(L::Fix).visible = false;
    labelAt(L::SquelchLevel) = makeLabel(QT_TRANSLATE_NOOP("zq572", "噪 音 级 数："));
    labelAt(L::TimeOutTimer) = makeLabel(QT_TRANSLATE_NOOP("zq572", "发射限时TOT:"));
    labelAt(L::ScanEnabled) = makeLabel(QT_TRANSLATE_NOOP("zq572", "信道扫描"));
    labelAt(L::BatterySave) = makeLabel(QT_TRANSLATE_NOOP("zq572", "省电功能"));
    labelAt(L::ScanMode) = makeLabel(QT_TRANSLATE_NOOP("zq572", "扫描方式 ："), false);
    labelAt(L::DwellTime) = makeLabel(QT_TRANSLATE_NOOP("zq572", "停留时间："), false);
    labelAt(L::RevertChannel) = makeLabel(QT_TRANSLATE_NOOP("zq572", "恢复信道："), false);
    labelAt(L::ResumeTime) = makeLabel(QT_TRANSLATE_NOOP("zq572", "回扫时间："), false);
    labelAt(L::PriorityChannel) = makeLabel(QT_TRANSLATE_NOOP("zq572", "优先扫描信道："), false);
    labelAt(L::PriorityScan) = makeLabel(QT_TRANSLATE_NOOP("zq572", "优先扫描"), false);
    labelAt(L::RxTone) = makeLabel(QT_TRANSLATE_NOOP("zq572", "接收亚音："), false);
    labelAt(L::BusyLock) = makeLabel(QT_TRANSLATE_NOOP("zq572", "繁忙锁定"), false);
    labelAt(L::TailElimination) = makeLabel(QT_TRANSLATE_NOOP("zq572", "尾音去除"), false);
    labelAt(L::RxFrequency) = makeLabel(QT_TRANSLATE_NOOP("zq572", "频率MHz："), false);
    labelAt(L::TxTone) = makeLabel(QT_TRANSLATE_NOOP("zq572", "发射亚音："), false);
    labelAt(L::TxFrequency) = makeLabel(QT_TRANSLATE_NOOP("zq572", "频率MHz："), false);
    labelAt(L::MonitorKey) = makeLabel(QT_TRANSLATE_NOOP("zq572", "Monitor Key："));
    labelAt(L::Bandwidth) = makeLabel(QT_TRANSLATE_NOOP("zq572", "段宽："));
    labelAt(L::Beep) = makeLabel(QT_TRANSLATE_NOOP("zq572", "Beep标志"));

    using F = FrameId;
    frameAt(F::ModelSelection) = makeFrame(QStringLiteral(QT_TRANSLATE_NOOP("zq572", "机型选择")));
    frameAt(F::Functions) = makeFrame(QStringLiteral(QT_TRANSLATE_NOOP("zq572", "功能设置")));
    frameAt(F::Scan) = makeFrame(QStringLiteral(QT_TRANSLATE_NOOP("zq572", "扫描设置")));
    frameAt(F::ChannelEdit) =
        makeFrame(QStringLiteral(QT_TRANSLATE_NOOP("zq572", "信道编辑")), false);
    // setViewButtons sets this caption again at the end of buildControls.
    frameAt(F::Channels) = makeFrame(kWorkingChannelsCaption);
    frameAt(F::Receive) = makeFrame(QStringLiteral(QT_TRANSLATE_NOOP("zq572", "接受")), false);
    frameAt(F::Transmit) = makeFrame(QStringLiteral(QT_TRANSLATE_NOOP("zq572", "发送")), false);
    frameAt(F::ScanList) =
        makeFrame(QStringLiteral(QT_TRANSLATE_NOOP("zq572", "选扫描信道")), false);

    buttonAt(ButtonId::Delete).caption = QStringLiteral(QT_TRANSLATE_NOOP("zq572", "删除"));
    buttonAt(ButtonId::Delete).enabled = false;
    buttonAt(ButtonId::Confirm).caption = QStringLiteral(QT_TRANSLATE_NOOP("zq572", "确定"));
    buttonAt(ButtonId::Confirm).enabled = false;
    buttonAt(ButtonId::ShowWorking).caption = kWorkingChannelsCaption;
    buttonAt(ButtonId::ShowTest).caption = kTestChannelsCaption;
    // In the working view, ShowWorking is disabled and ShowTest is enabled.
    setViewButtons(ChannelView::Working);
}

// ---- Reading ------------------------------------------------------------------------------

const ComboBox& FormState::combo(SettingCombo c) const {
    // Enum-indexed readers use slot(), an unchecked cast. The int-indexed readers below use at(),
    // which throws std::out_of_range outside their ranges.
    return combos_[slot(c)];
}
const CheckBox& FormState::check(SettingCheck c) const {
    return checks_[slot(c)];
}
const CheckBox& FormState::scanListBox(int box) const {
    return scanListBoxes_.at(static_cast<std::size_t>(box));
}
const ComboBox& FormState::entry(Entry e) const {
    return entries_[slot(e)];
}
const CheckBox& FormState::panelCheck(PanelCheck c) const {
    return panelChecks_[slot(c)];
}
const Label& FormState::label(LabelId l) const {
    return labels_[slot(l)];
}
const Frame& FormState::frame(FrameId f) const {
    return frames_[slot(f)];
}
const Button& FormState::button(ButtonId b) const {
    return buttons_[slot(b)];
}
const ListRow& FormState::listRow(int row) const {
    // Rows are numbered 1..16 and stored at index row - 1, so row 0 or 17 throws.
    return rows_.at(static_cast<std::size_t>(row - 1));
}

int FormState::currentRecord() const {
    if (currentRow_ == 0) return 0;
    // In the test view, row 1 stands for record kFirstTestRecord itself and row 3 for
    // kFirstTestRecord + 2.
    return channelView_ == ChannelView::Working ? currentRow_
                                                : currentRow_ + model::kFirstTestRecord - 1;
}

model::RadioConfiguration FormState::configuration() const {
    model::RadioConfiguration config;
    model::Settings& s = config.settings;
    for (int c = 0; c < kSettingComboCount; ++c) {
        const auto id = static_cast<SettingCombo>(c);
        // Each table entry names, by member pointer, the Settings field its control fills: combo
        // texts go into text fields and check states into check fields. The band's combo text is
        // copied like any other.
        s.*model::settingEntry(settingOf(id)).text = combo(id).text;
    }
    for (int c = 0; c < kSettingCheckCount; ++c) {
        const auto id = static_cast<SettingCheck>(c);
        s.*model::settingEntry(settingOf(id)).check = check(id).checked;
    }
    for (std::size_t box = 0; box < s.scanList.size(); ++box)
        s.scanList[box] = scanListBoxes_[box].checked;
    config.channels = channels_;
    return config;
}

// ---- Whole-configuration operations -------------------------------------------------------

void FormState::markKept() {
    // A full snapshot of what configuration() returns now, including every channel record.
    kept_ = configuration();
}

bool FormState::hasUnsavedEdits() const {
    // The whole configuration is compared, not a change counter, so a value changed and changed
    // back compares equal and counts as no edit.
    return configuration() != kept_;
}

void FormState::resetConfiguration() {
    // Codes of an earlier read no longer concern a new configuration.
    undecoded_.clear();
    const model::ResetValues& v = model::kResetValues;
    // Held for the rest of the function, so unticking the scan switch below asks nothing.
    // setComboText runs no rule, so only setCheck calls can trigger one.
    GuardScope suppressed(guards_.scanConfirmSuppressed, true);

    using SC = SettingCombo;
    // The band is not in this list; the band choice stays as it is.
    setComboText(SC::Model, v.model.toString());
    setComboText(SC::SquelchLevel, v.squelchLevel.toString());
    setComboText(SC::TimeOutTimer, v.timeOutTimer.toString());
    setCheck(SettingCheck::ScanEnabled, v.scanEnabled);
    setCheck(SettingCheck::BatterySave, v.batterySave);
    setCheck(SettingCheck::Beep, v.beep);
    setComboText(SC::ScanMode, v.scanMode.toString());
    setComboText(SC::DwellTime, v.dwellTime.toString());
    setComboText(SC::RevertChannel, v.revertChannel.toString());
    setComboText(SC::ResumeTime, v.resumeTime.toString());
    setComboText(SC::PriorityChannel, v.priorityChannel.toString());
    setComboText(SC::MonitorKey, v.monitorKey.toString());
    setComboText(SC::Bandwidth, v.bandwidth.toString());

    // The panel is greyed and emptied so it shows no channel from before the reset.
    frameAt(FrameId::ChannelEdit).enabled = false;
    clearEditEntries();

    blankAllChannels();

    // View and buttons go back to the working channels, whose rows blankAllChannels has just
    // redrawn blank.
    channelView_ = ChannelView::Working;
    setViewButtons(ChannelView::Working);

    frameAt(FrameId::Scan).enabled = true;
    frameAt(FrameId::ScanList).visible = true;
    // Kept last, so a fresh New reports no unsaved edits.
    markKept();
}

void FormState::refreshChannelRow(int row, int record) {
    // `row` is the list row (1..16) and `record` is the index into the channel table. at() throws
    // if either is out of range.
    const model::ChannelRecord& r = channels_.at(static_cast<std::size_t>(record));
    std::array<QString, 6>& cells = rows_.at(static_cast<std::size_t>(row - 1)).cells;
    // Frequencies go through displayFrequency. Tones are padded to 6 characters, and the busy-lock
    // and tail-elimination fields to 4.
    cells[0] = model::displayFrequency(r.field(Field::RxFrequency));
    cells[1] = model::displayFrequency(r.field(Field::TxFrequency));
    cells[2] = cellText(r.field(Field::RxTone), 6);
    cells[3] = cellText(r.field(Field::TxTone), 6);
    cells[4] = cellText(r.field(Field::BusyLock), 4);
    cells[5] = cellText(r.field(Field::TailElimination), 4);
}

// Records 1..32 blanked, the working rows drawn blank; Reserved and record 0 stay.
void FormState::blankAllChannels() {
    for (int n = 1; n <= model::kRowsPerView; ++n) {
        // Working record n is drawn into row n. Test records are blanked without being drawn,
        // since the list shows the working view afterwards.
        channels_[static_cast<std::size_t>(n)].blankValues();
        refreshChannelRow(n, n);
    }
    for (int n = model::kFirstTestRecord; n < model::kRecordCount; ++n)
        channels_[static_cast<std::size_t>(n)].blankValues();
}

void FormState::setWorkingViewButtons() {
    // channelView_ itself is left unchanged; callers set it.
    setViewButtons(ChannelView::Working);
    frameAt(FrameId::Scan).enabled = true;
}

void FormState::setViewButtons(ChannelView view) {
    // For example, in the Test view ShowWorking is enabled, ShowTest is disabled and the channel
    // frame takes the test caption.
    const bool working = view == ChannelView::Working;
    buttonAt(ButtonId::ShowWorking).enabled = !working;
    buttonAt(ButtonId::ShowTest).enabled = working;
    frameAt(FrameId::Channels).caption = working ? kWorkingChannelsCaption : kTestChannelsCaption;
}

void FormState::closeEditPanel() {
    // The tone entries keep their item lists; only their enabled state and text change here.
    for (Entry e : {Entry::TxTone, Entry::RxTone, Entry::RxFrequency, Entry::TxFrequency})
        entryAt(e).enabled = false;
    frameAt(FrameId::Receive).enabled = false;
    frameAt(FrameId::Transmit).enabled = false;
    setLabelsEnabled({LabelId::RxTone, LabelId::TxTone, LabelId::RxFrequency, LabelId::TxFrequency},
                     false);
    buttonAt(ButtonId::Delete).enabled = false;
    buttonAt(ButtonId::Confirm).enabled = false;
    frameAt(FrameId::ChannelEdit).enabled = false;
    for (PanelCheck c : {PanelCheck::BusyLock, PanelCheck::TailElimination}) {
        panelCheckAt(c).enabled = false;
        panelCheckAt(c).checked = false;
    }
    setLabelsEnabled({LabelId::BusyLock, LabelId::TailElimination}, false);
    // Clears the texts after everything is greyed, so the panel at rest holds no channel.
    clearEditEntries();
}

void FormState::clearEditEntries() {
    // Enabled states and item lists are left alone; only texts and ticks are reset.
    for (Entry e : {Entry::RxFrequency, Entry::TxFrequency, Entry::RxTone, Entry::TxTone})
        entryAt(e).text.clear();
    for (PanelCheck c : {PanelCheck::BusyLock, PanelCheck::TailElimination})
        panelCheckAt(c).checked = false;
}

void FormState::setLabelsEnabled(std::initializer_list<LabelId> ids, bool enabled) {
    // Each listed label gets the same enabled state; an empty list changes nothing.
    for (LabelId l : ids) labelAt(l).enabled = enabled;
}

void FormState::setCombosEnabled(std::initializer_list<SettingCombo> ids, bool enabled) {
    // Each listed combo gets the same enabled state; texts and items are untouched.
    for (SettingCombo c : ids) comboAt(c).enabled = enabled;
}

}  // namespace zq::editor
