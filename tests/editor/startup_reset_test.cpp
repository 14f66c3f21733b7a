// SPDX-License-Identifier: GPL-3.0-or-later
#include "codec/radio_replies.h"
#include "editor/texts.h"
#include "model/number_text.h"
#include "model/radio_configuration.h"
#include "model/value_lists.h"
#include "tests/editor/form_fixture.h"
#include "tests/support/form_state_test_access.h"

#include <functional>

namespace zq::editor::testing {
namespace {

using model::Field;

// A fresh form equals the startup configuration and shows band 2. Of the guard flags, only
// `bandConfirmArmed` is raised.
TEST_F(FormTest, StartupHoldsTheStartupConfigurationWithoutAsking) {
    EXPECT_EQ(form.configuration(), model::startupConfiguration());
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(form.combo(SettingCombo::Band).text, "400-420MHz");
    EXPECT_EQ(form.bandIndex(), 2);
    const GuardFlags& g = form.guards();
    EXPECT_TRUE(g.bandConfirmArmed);
    EXPECT_FALSE(g.bandChangeSilent || g.scanConfirmSuppressed || g.ignoreBandClick ||
                 g.loadingScanList);
    EXPECT_EQ(form.channelView(), ChannelView::Working);
    EXPECT_EQ(form.currentRow(), 0);
    EXPECT_EQ(form.selectedRow(), 0);
}

// For each combo, the test checks its items, shown text and enabled state at startup. The scan
// combos and priority channel start disabled because scan starts off.
TEST_F(FormTest, StartupComboListsTextsAndStates) {
    struct Case {
        SettingCombo combo;
        QStringList items;
        QString text;
        bool enabled;
    };
    QStringList bands;
    // The band list is built from `kBands` in order, so the combo must list them in that same
    // order.
    for (const model::BandInfo& b : model::kBands) bands.append(b.text.toString());
    const Case cases[] = {
        {SettingCombo::Model, {"ZQ-572"}, "ZQ-572", true},
        {SettingCombo::Band, bands, "400-420MHz", true},
        {SettingCombo::Bandwidth, {"Wide", "Narrow"}, "Wide", true},
        {SettingCombo::SquelchLevel, model::toStringList(model::kSquelchLevels), "5级", true},
        {SettingCombo::TimeOutTimer, model::toStringList(model::kTimeOutTimers), "180秒", true},
        {SettingCombo::MonitorKey,
         {"Monitor momentary", "Monitor Lock", "SQ off", "off"},
         "SQ off",
         true},
        {SettingCombo::PriorityChannel, {"OFF"}, "OFF", false},
        {SettingCombo::ScanMode, model::toStringList(model::kScanModes), "载波控制方式", false},
        {SettingCombo::DwellTime, model::toStringList(model::kDwellTimes), "5.0秒", false},
        {SettingCombo::RevertChannel, model::toStringList(model::kRevertChannels), "Last call",
         false},
        {SettingCombo::ResumeTime, model::toStringList(model::kResumeTimes), "5.0秒", false},
    };
    for (const Case& c : cases) {
        const ComboBox& combo = form.combo(c.combo);
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(combo.items, c.items);
        EXPECT_EQ(combo.text, c.text);
        EXPECT_EQ(combo.enabled, c.enabled);
        EXPECT_TRUE(combo.visible);
        // `filterSettingKey` returns 0 for the key '5' on every listed combo.
        EXPECT_EQ(FormState::filterSettingKey(c.combo, u'5'), 0);
    }
    // Only these two combos are checked as sorted.
    EXPECT_TRUE(form.combo(SettingCombo::Band).sorted);
    EXPECT_TRUE(form.combo(SettingCombo::PriorityChannel).sorted);
}

// Fix option starts unticked, disabled and hidden. Priority scan is visible but disabled.
TEST_F(FormTest, StartupChecksAndScanList) {
    struct Case {
        SettingCheck check;
        bool checked, enabled, visible;
    };
    const Case cases[] = {
        {SettingCheck::BatterySave, true, true, true},
        {SettingCheck::Beep, true, true, true},
        {SettingCheck::ScanEnabled, false, true, true},
        {SettingCheck::PriorityScan, false, false, true},
        {SettingCheck::FixOption, false, false, false},
    };
    for (const Case& c : cases) {
        const CheckBox& box = form.check(c.check);
        EXPECT_EQ(box.checked, c.checked) << static_cast<int>(c.check);
        EXPECT_EQ(box.enabled, c.enabled) << static_cast<int>(c.check);
        EXPECT_EQ(box.visible, c.visible) << static_cast<int>(c.check);
    }
    // Box captions use `channelTitle(box + 1)`, and every box starts unticked and disabled.
    for (int box = 0; box < model::kScanListSize; ++box) {
        const CheckBox& b = form.scanListBox(box);
        EXPECT_EQ(b.caption, model::channelTitle(box + 1));
        EXPECT_FALSE(b.checked || b.enabled);
    }
    // This pins the offset: box 14 is CH15.
    EXPECT_EQ(form.scanListBox(14).caption, "CH15");
}

TEST_F(FormTest, StartupPanelFramesLabelsAndButtons) {
    // The frequency entries show the startup text with no item list. The tone entries offer the
    // full tone list. All of them are disabled until a row is selected.
    for (Entry e : {Entry::RxFrequency, Entry::TxFrequency}) {
        EXPECT_EQ(form.entry(e).text, "400.00000");
        EXPECT_TRUE(form.entry(e).items.isEmpty());
        EXPECT_FALSE(form.entry(e).enabled);
    }
    for (Entry e : {Entry::RxTone, Entry::TxTone}) {
        EXPECT_EQ(form.entry(e).text, "OFF");
        EXPECT_EQ(form.entry(e).items, model::toneList());
        EXPECT_FALSE(form.entry(e).enabled);
    }
    for (PanelCheck c : {PanelCheck::BusyLock, PanelCheck::TailElimination})
        EXPECT_FALSE(form.panelCheck(c).checked || form.panelCheck(c).enabled);

    struct FrameCase {
        FrameId id;
        QString caption;
        bool enabled;
    };
    const FrameCase frames[] = {
        {FrameId::ModelSelection, "机型选择", true}, {FrameId::Functions, "功能设置", true},
        {FrameId::Scan, "扫描设置", true},           {FrameId::ChannelEdit, "信道编辑", false},
        {FrameId::Channels, "信道参数", true},       {FrameId::Receive, "接受", false},
        {FrameId::Transmit, "发送", false},          {FrameId::ScanList, "选扫描信道", false},
    };
    for (const FrameCase& f : frames) {
        EXPECT_EQ(form.frame(f.id).caption, f.caption);
        EXPECT_EQ(form.frame(f.id).enabled, f.enabled) << f.caption.toStdString();
        EXPECT_TRUE(form.frame(f.id).visible);
    }

    struct LabelCase {
        LabelId id;
        QString caption;
        bool enabled;
    };
    const LabelCase labels[] = {
        {LabelId::Model, "机型：", true},
        {LabelId::Band, "频段：", true},
        {LabelId::Fix, "FIX", false},
        {LabelId::SquelchLevel, "噪 音 级 数：", true},
        {LabelId::TimeOutTimer, "发射限时TOT:", true},
        {LabelId::ScanEnabled, "信道扫描", true},
        {LabelId::BatterySave, "省电功能", true},
        {LabelId::ScanMode, "扫描方式 ：", false},
        {LabelId::DwellTime, "停留时间：", false},
        {LabelId::RevertChannel, "恢复信道：", false},
        {LabelId::ResumeTime, "回扫时间：", false},
        {LabelId::PriorityChannel, "优先扫描信道：", false},
        {LabelId::PriorityScan, "优先扫描", false},
        {LabelId::RxTone, "接收亚音：", false},
        {LabelId::BusyLock, "繁忙锁定", false},
        {LabelId::TailElimination, "尾音去除", false},
        {LabelId::RxFrequency, "频率MHz：", false},
        {LabelId::TxTone, "发射亚音：", false},
        {LabelId::TxFrequency, "频率MHz：", false},
        {LabelId::MonitorKey, "Monitor Key：", true},
        {LabelId::Bandwidth, "段宽：", true},
        {LabelId::Beep, "Beep标志", true},
    };
    // If a label is added to the enum without a row here, this fails to compile.
    static_assert(std::size(labels) == kLabelCount);
    for (const LabelCase& l : labels) {
        EXPECT_EQ(form.label(l.id).caption, l.caption);
        EXPECT_EQ(form.label(l.id).enabled, l.enabled) << l.caption.toStdString();
        // Fix is the only hidden label.
        EXPECT_EQ(form.label(l.id).visible, l.id != LabelId::Fix);
    }

    EXPECT_EQ(form.button(ButtonId::Delete).caption, "删除");
    EXPECT_EQ(form.button(ButtonId::Confirm).caption, "确定");
    EXPECT_EQ(form.button(ButtonId::ShowWorking).caption, "信道参数");
    EXPECT_EQ(form.button(ButtonId::ShowTest).caption, "测试信道参数");
    EXPECT_FALSE(form.button(ButtonId::Delete).enabled || form.button(ButtonId::Confirm).enabled ||
                 form.button(ButtonId::ShowWorking).enabled);
    EXPECT_TRUE(form.button(ButtonId::ShowTest).enabled);
}

// Rows 1 to 16 each take their title from the row number and start with empty cells.
TEST_F(FormTest, StartupRowsAreTitledAndEmpty) {
    for (int row = 1; row <= 16; ++row) {
        EXPECT_EQ(form.listRow(row).title, model::channelTitle(row));
        for (const QString& cell : form.listRow(row).cells) EXPECT_TRUE(cell.isEmpty());
    }
    EXPECT_EQ(form.listRow(16).title, "CH16");
}

// `refreshChannelRow` fills a row from any record. Here row 5 shows record 21, and the title still
// follows the row number (CH05).
TEST_F(FormTest, RefreshChannelRowFormatsEveryCell) {
    test_support::RecordFiller r{form, 21};
    r.setField(Field::RxFrequency, "435.125");
    r.setField(Field::RxTone, "D023N");
    r.setField(Field::TxFrequency, "");
    r.setField(Field::TxTone, "OFF");
    r.setField(Field::BusyLock, "Yes");
    r.setField(Field::TailElimination, "No ");
    FormStateTestAccess::refreshChannelRow(form, 5, 21);
    // Receive frequency is shown with five decimals, and an empty transmit frequency stays empty.
    // Tone cells are padded to six characters, and busy-lock and tail cells to four.
    const std::array<QString, 6> expected{"435.12500", "", "D023N ", "OFF   ", "Yes ", "No  "};
    EXPECT_EQ(form.listRow(5).cells, expected);
    EXPECT_EQ(form.listRow(5).title, "CH05");

    // A never-assigned record shows blanks, not NUL characters.
    FormStateTestAccess::refreshChannelRow(form, 6, 0);
    const std::array<QString, 6> blank{"", "", "      ", "      ", "    ", "    "};
    EXPECT_EQ(form.listRow(6).cells, blank);
}

// A form in which everything that File/New touches or leaves alone has been changed.
class ResetTest : public FormTest {
  protected:
    // Every change listed here is one the reset tests later check as either restored or kept.
    void SetUp() override {
        form.loadChannelField(0, Field::RxFrequency, "999.99999");
        form.loadChannelField(4, Field::Reserved, "abcd");
        form.loadChannelField(30, Field::Reserved, "wxyz");
        scanWith({3, 12});
        form.setCheck(SettingCheck::PriorityScan, true);
        form.pickComboItem(SettingCombo::PriorityChannel, 0);  // "CH03"
        form.setCheck(SettingCheck::FixOption, true);
        form.setCheck(SettingCheck::Beep, false);
        form.setCheck(SettingCheck::BatterySave, false);
        for (SettingCombo c :
             {SettingCombo::Bandwidth, SettingCombo::SquelchLevel, SettingCombo::TimeOutTimer,
              SettingCombo::MonitorKey, SettingCombo::ScanMode, SettingCombo::DwellTime,
              SettingCombo::ResumeTime, SettingCombo::RevertChannel})
            form.pickComboItem(c, 1);
        // Channel 3 gets both frequencies and both tones, so a reset must blank each field.
        enterChannel(3, "401", "402", "100", "D023N");
        // A silent band change moves to band 0 without a question and keeps the records.
        FormStateTestAccess::guards(form).bandChangeSilent = true;
        form.chooseBand(0);
        FormStateTestAccess::guards(form).bandChangeSilent = false;
        form.showTestChannels();
        // In the test view, row 2 edits record 18 (16 + 2).
        enterChannel(2, "140", "141");  // record 18
        form.selectRow(2);              // panel open
        // Prompts raised during setup are cleared, so each test sees only its own.
        prompter.shown.clear();
    }
};

// Reset assigns every listed setting back to its startup value and asks nothing.
TEST_F(ResetTest, AssignsTheResetValuesWithoutAsking) {
    form.resetConfiguration();
    EXPECT_TRUE(prompter.shown.empty());
    const model::Settings s = form.configuration().settings;
    EXPECT_EQ(s.model, "ZQ-572");
    EXPECT_EQ(s.bandwidth, "Wide");
    EXPECT_EQ(s.squelchLevel, "5级");
    EXPECT_EQ(s.timeOutTimer, "180秒");
    EXPECT_EQ(s.monitorKey, "SQ off");
    EXPECT_TRUE(s.batterySave && s.beep);
    EXPECT_FALSE(s.scanEnabled);
    EXPECT_EQ(s.scanMode, "载波控制方式");
    EXPECT_EQ(s.dwellTime, "5.0秒");
    EXPECT_EQ(s.revertChannel, "Last call");
    EXPECT_EQ(s.resumeTime, "5.0秒");
    // The priority channel is assigned after scan-off has set it to "OFF".
    EXPECT_EQ(s.priorityChannel, "CH01");
    EXPECT_FALSE(form.combo(SettingCombo::PriorityChannel).enabled);
    // Scan-off handling emptied the scan list and the priority list.
    EXPECT_EQ(s.scanList, (std::array<bool, 15>{}));
    EXPECT_EQ(priorityList().items, QStringList{"OFF"});
    // The suppress flag used for scan-off is lowered again.
    EXPECT_FALSE(form.guards().scanConfirmSuppressed);
}

// Reset does not touch the band, the priority-scan tick, Fix, record 0 or the reserved fields.
TEST_F(ResetTest, LeavesBandPriorityScanFixAndReservedAlone) {
    const model::ChannelRecord record0 = form.record(0);
    form.resetConfiguration();
    EXPECT_EQ(form.combo(SettingCombo::Band).text, "136-150MHz");
    EXPECT_EQ(form.bandIndex(), 0);
    // Scan-off disables priority scan but does not change its value.
    EXPECT_TRUE(form.check(SettingCheck::PriorityScan).checked);
    EXPECT_FALSE(form.check(SettingCheck::PriorityScan).enabled);
    EXPECT_TRUE(form.check(SettingCheck::FixOption).checked);
    EXPECT_EQ(form.record(0), record0);
    EXPECT_EQ(field(4, Field::Reserved), "abcd");
    EXPECT_EQ(field(30, Field::Reserved), "wxyz");
    // Each record from 1 to 32 must equal its own copy with `blankValues` applied. This shows that
    // only the value fields change.
    for (int n = 1; n <= 32; ++n) {
        model::ChannelRecord blank = form.record(n);
        blank.blankValues();
        EXPECT_EQ(form.record(n), blank) << n;
        EXPECT_TRUE(model::isBlankText(field(n, Field::RxFrequency)));
        // A blank receive tone is five spaces.
        EXPECT_EQ(field(n, Field::RxTone), "     ") << n;
    }
}

// Reset returns from the test view to the working view, closes the panel, and blanks every row
// with the padded widths.
TEST_F(ResetTest, ReturnsToTheWorkingViewWithPanelClosed) {
    form.resetConfiguration();
    EXPECT_EQ(form.channelView(), ChannelView::Working);
    EXPECT_FALSE(form.button(ButtonId::ShowWorking).enabled);
    EXPECT_TRUE(form.button(ButtonId::ShowTest).enabled);
    EXPECT_EQ(form.frame(FrameId::Channels).caption, "信道参数");
    EXPECT_FALSE(form.frame(FrameId::ChannelEdit).enabled);
    EXPECT_TRUE(form.frame(FrameId::Scan).enabled);
    EXPECT_TRUE(form.frame(FrameId::ScanList).visible);
    const std::array<QString, 6> blank{"", "", "      ", "      ", "    ", "    "};
    for (int row = 1; row <= 16; ++row) EXPECT_EQ(form.listRow(row).cells, blank) << row;
}

// Edits are counted against the configuration last kept (start-up, File/New, a read, and an
// open or save the caller marks); an edit undone by hand is none.
TEST_F(FormTest, KnowsWhetherItHoldsEditsNotKeptSinceStartNewReadOpenOrSave) {
    EXPECT_FALSE(form.hasUnsavedEdits());
    // Each edit must be reported as unsaved, and `markKept` must then clear it.
    const struct {
        const char* name;
        std::function<void(FormState&)> edit;
    } edits[] = {
        {"a setting", [](FormState& f) { f.setCheck(SettingCheck::Beep, false); }},
        {"a channel",
         [this](FormState&) {
             // Uses the fixture's `enterChannel` through `this`; the form parameter is not used.
             enterChannel(3, QStringLiteral("401.125"), QStringLiteral("401.125"));
         }},
        {"a list choice", [](FormState& f) { f.pickComboItem(SettingCombo::SquelchLevel, 1); }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.name);
        e.edit(form);
        EXPECT_TRUE(form.hasUnsavedEdits());
        form.markKept();  // saved
        EXPECT_FALSE(form.hasUnsavedEdits());
    }
    form.setCheck(SettingCheck::Beep, true);
    EXPECT_TRUE(form.hasUnsavedEdits());
    // Edits are judged by comparing with the kept configuration, not by counting changes, so
    // putting the value back clears the report.
    form.setCheck(SettingCheck::Beep, false);  // undone by hand
    EXPECT_FALSE(form.hasUnsavedEdits());

    form.setCheck(SettingCheck::Beep, true);
    // Reset counts as keeping the configuration.
    form.resetConfiguration();
    EXPECT_FALSE(form.hasUnsavedEdits());
    form.setCheck(SettingCheck::Beep, false);
    // Even an empty reply set counts as a read, which clears the unsaved edit made just before it.
    form.applyRadioReplies(codec::RadioReplies{});
    EXPECT_FALSE(form.hasUnsavedEdits());
}

}  // namespace
}  // namespace zq::editor::testing
