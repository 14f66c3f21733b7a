// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/texts.h"
#include "model/number_text.h"
#include "tests/editor/form_fixture.h"
#include "tests/support/form_state_test_access.h"

namespace zq::editor::testing {
namespace {

using model::Field;

// Expected prompt for a band change. The whole record (text, caption, flag and icon) is compared
// against `prompter.shown`, so a change to any one field fails every test that uses it.
const RecordingPrompter::Shown kBandQuestion{kBandChangeQuestion, "请确认", true,
                                             MessageIcon::Warning};
// Expected prompt for turning scan off. Its shape matches the band question, and only the question
// text differs.
const RecordingPrompter::Shown kScanQuestion{kScanOffQuestion, "请确认", true,
                                             MessageIcon::Warning};

// Each case sets the guard flags, queues the prompt answers, puts a frequency into records 7 and
// 25, then calls `chooseBand`. It checks whether a question appeared, which band is in force, what
// the combo shows, and whether both records were emptied.
TEST_F(FormTest, BandChangeFollowsTheGuardFlags) {
    struct Case {
        const char* name;
        GuardFlags flags;
        std::vector<bool> answers;
        // Index passed to `chooseBand`. The fixture's starting band is 2, so the "same band" case
        // picks 2 and is not asked.
        int choose;
        bool asked;
        // Band in force afterwards. This can differ from the shown text: in the "ignored" case the
        // combo shows "150-174MHz" while the index stays 2.
        int bandIndex;
        QString shown;
        // Whether records 7 and 25 end up empty. An accepted change and the "not armed" change
        // clear them. The silent change moves to band 6 but keeps them.
        bool cleared;
    };
    GuardFlags armed;
    armed.bandConfirmArmed = true;
    GuardFlags silent;
    silent.bandChangeSilent = true;
    GuardFlags ignored = armed;
    ignored.ignoreBandClick = true;
    const Case cases[] = {
        {"asked, OK", armed, {true}, 0, true, 0, "136-150MHz", true},
        {"asked, Cancel", armed, {false}, 0, true, 2, "400-420MHz", false},
        {"silent", silent, {}, 6, false, 6, "490-512MHz", false},
        {"not armed", GuardFlags{}, {}, 4, false, 4, "450-470MHz", true},
        {"ignored", ignored, {}, 1, false, 2, "150-174MHz", false},
        {"same band", armed, {}, 2, false, 2, "400-420MHz", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPrompter p;
        FormState f(p);
        for (bool a : c.answers) p.answer(a);
        // Two records hold data so that clearing can be seen. Record 25 lies past the 16 rows
        // shown at once, so this also covers records outside the current view.
        f.loadChannelField(7, Field::RxFrequency, "410");
        f.loadChannelField(25, Field::RxFrequency, "410");
        // The flags are written after loading, so the loads cannot reset them before `chooseBand`
        // reads them.
        FormStateTestAccess::guards(f) = c.flags;
        f.chooseBand(c.choose);
        EXPECT_EQ(p.shown.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(p.shown[0], kBandQuestion);
        }
        EXPECT_EQ(f.bandIndex(), c.bandIndex);
        EXPECT_EQ(f.combo(SettingCombo::Band).text, c.shown);
        EXPECT_EQ(f.record(7).isEmpty(), c.cleared);
        EXPECT_EQ(f.record(25).isEmpty(), c.cleared);
        // No path changes `bandConfirmArmed`, whether it asks, cancels or skips.
        EXPECT_EQ(f.guards().bandConfirmArmed, c.flags.bandConfirmArmed);
        // Every queued answer is used, and none is left over. A case that should ask but does not
        // would leave its answer queued and fail here.
        EXPECT_EQ(p.unansweredCount(), 0u);
    }
}

// The band rule compares a pick with the band in force, not with the shown text.
TEST_F(FormTest, BandRuleComparesWithTheBandInForceNotTheShownChoice) {
    // Open shows a band while the rule is ignored; the band in force stays behind.
    FormStateTestAccess::guards(form).ignoreBandClick = true;
    // While the click is ignored, the combo shows band 0 but `bandIndex` stays 2.
    form.chooseBand(0);
    FormStateTestAccess::guards(form).ignoreBandClick = false;
    ASSERT_EQ(form.bandIndex(), 2);
    // Picking item 2 matches the band in force, so there is no question, even though the shown
    // text was "136-150MHz". The text then follows the pick.
    form.pickComboItem(SettingCombo::Band, 2);
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(form.combo(SettingCombo::Band).text, "400-420MHz");
}

// The silent flag keeps questions out, so only the text-to-band matching is tested.
TEST_F(FormTest, BandTextsChooseOnlyListedBands) {
    FormStateTestAccess::guards(form).bandChangeSilent = true;
    form.setComboText(SettingCombo::Band, "470-490MHz");
    // An exact listed text selects its band. Here that is index 5.
    EXPECT_EQ(form.bandIndex(), 5);
    // A trailing space is not a match, and neither is an unlisted text. Both calls leave text and
    // index at their last valid values.
    form.setComboText(SettingCombo::Band, "470-490MHz ");
    form.setComboText(SettingCombo::Band, "900MHz");
    EXPECT_EQ(form.combo(SettingCombo::Band).text, "470-490MHz");
    EXPECT_EQ(form.bandIndex(), 5);
}

// The setup touches scan, priority, records 0, 9 and 30, dwell time, the test view and a selected
// row. It then checks what an accepted band change clears and what it keeps.
TEST_F(FormTest, AcceptedBandChangeBlanksEverythingAndLeavesPriorityEntries) {
    scanWith({3, 12});
    form.setCheck(SettingCheck::PriorityScan, true);
    form.pickComboItem(SettingCombo::PriorityChannel, 1);  // "CH12"
    form.loadChannelField(0, Field::RxFrequency, "1");
    form.loadChannelField(9, Field::Reserved, "keep");
    setRx(30, "401");
    form.pickComboItem(SettingCombo::DwellTime, 0);
    form.showTestChannels();
    form.selectRow(1);

    // No answer is queued, and the change goes ahead. The resulting prompt list below shows the
    // question was asked once.
    form.pickComboItem(SettingCombo::Band, 4);

    EXPECT_EQ(prompter.shown, std::vector{kBandQuestion});
    EXPECT_EQ(form.bandIndex(), 4);
    EXPECT_EQ(form.combo(SettingCombo::Band).text, "450-470MHz");
    // Every record from 1 to 32 is blanked. This covers the test-view records 17–32 as well as the
    // working ones.
    for (int n = 1; n <= 32; ++n) EXPECT_TRUE(model::isBlankText(field(n, Field::RxTone))) << n;
    // Record 0 is outside the blanked range. It keeps its value, padded to nine characters ("1"
    // plus eight spaces).
    EXPECT_EQ(field(0, Field::RxFrequency), "1        ");
    EXPECT_EQ(field(9, Field::Reserved), "keep");
    // Record 3 was in the scan list. Its row now shows an empty cell after blanking.
    EXPECT_EQ(form.listRow(3).cells[0], "");
    // The change also returns from the test view to the working view and closes the edit panel.
    EXPECT_EQ(form.channelView(), ChannelView::Working);
    EXPECT_FALSE(form.button(ButtonId::ShowWorking).enabled);
    EXPECT_TRUE(form.button(ButtonId::ShowTest).enabled);
    EXPECT_EQ(form.frame(FrameId::Channels).caption, "信道参数");
    EXPECT_TRUE(form.frame(FrameId::ScanList).visible);
    EXPECT_TRUE(form.frame(FrameId::Scan).enabled);
    EXPECT_FALSE(form.frame(FrameId::ChannelEdit).enabled);
    // Scan off without its question; boxes unticked after their records were blanked, so
    // their entries stay in the priority list.
    EXPECT_FALSE(form.check(SettingCheck::ScanEnabled).checked);
    // Scan is turned off with the question suppressed, and the suppress flag is lowered again
    // afterwards.
    EXPECT_FALSE(form.guards().scanConfirmSuppressed);
    for (int box = 0; box < 15; ++box) EXPECT_FALSE(form.scanListBox(box).checked);
    // CH03 and CH12 are still listed because their boxes were unticked only after their records
    // became empty. The priority text is reset to "OFF" all the same.
    EXPECT_EQ(priorityList().items, (QStringList{"CH03", "CH12", "OFF"}));
    EXPECT_EQ(priorityList().text, "OFF");
    // The dwell time picked before the change is kept.
    EXPECT_EQ(form.combo(SettingCombo::DwellTime).text, "0.5秒");
}

// A cancelled band change undoes nothing it has not yet done: text, channel 4 and the test view
// all stay.
TEST_F(FormTest, CancelledBandChangeKeepsChannelsAndView) {
    enterChannel(4, "405", "406");
    form.showTestChannels();
    prompter.answer(false);
    form.chooseBand(6);
    EXPECT_EQ(prompter.shown, std::vector{kBandQuestion});
    EXPECT_EQ(form.combo(SettingCombo::Band).text, "400-420MHz");
    EXPECT_EQ(field(4, Field::RxFrequency), "405      ");
    EXPECT_EQ(form.channelView(), ChannelView::Test);
}

// Turning scan on enables the scan combos, their labels and all 15 boxes.
TEST_F(FormTest, ScanOnOpensTheScanControlsWithPriorityScanUnticked) {
    form.setCheck(SettingCheck::ScanEnabled, true);
    for (SettingCombo c : {SettingCombo::ScanMode, SettingCombo::DwellTime,
                           SettingCombo::RevertChannel, SettingCombo::ResumeTime})
        EXPECT_TRUE(form.combo(c).enabled);
    for (LabelId l : {LabelId::ScanMode, LabelId::DwellTime, LabelId::RevertChannel,
                      LabelId::ResumeTime, LabelId::PriorityScan, LabelId::Fix})
        EXPECT_TRUE(form.label(l).enabled);
    // The priority channel label and list stay disabled until priority scan is ticked.
    EXPECT_FALSE(form.label(LabelId::PriorityChannel).enabled);
    // The Fix label is enabled here but never visible.
    EXPECT_FALSE(form.label(LabelId::Fix).visible);
    EXPECT_TRUE(form.check(SettingCheck::FixOption).enabled);
    EXPECT_TRUE(form.frame(FrameId::ScanList).enabled);
    for (int box = 0; box < 15; ++box) EXPECT_TRUE(form.scanListBox(box).enabled);
    EXPECT_TRUE(form.check(SettingCheck::PriorityScan).enabled);
    // Scan-on unticks priority scan even if it was ticked while greyed.
    EXPECT_FALSE(form.check(SettingCheck::PriorityScan).checked);
    EXPECT_FALSE(priorityList().enabled);
    EXPECT_TRUE(prompter.shown.empty());
}

// With priority scan off, scan-on leaves the priority text alone. It does not force "OFF".
TEST_F(FormTest, ScanOnKeepsThePriorityTextWhenPriorityScanWasOff) {
    // After reset the priority text is "CH01" while scan is off.
    form.resetConfiguration();  // "CH01" while scan is off
    form.setCheck(SettingCheck::ScanEnabled, true);
    EXPECT_EQ(priorityList().text, "CH01");
    EXPECT_FALSE(priorityList().enabled);
}

// No answer is queued, so the scan-off question is accepted.
TEST_F(FormTest, ScanOffAskedAndAccepted) {
    scanWith({2, 5});
    form.setCheck(SettingCheck::PriorityScan, true);
    form.pickComboItem(SettingCombo::PriorityChannel, 1);  // "CH05"
    form.setCheck(SettingCheck::ScanEnabled, false);
    EXPECT_EQ(prompter.shown, std::vector{kScanQuestion});
    // Every box is both unticked and disabled.
    for (int box = 0; box < 15; ++box)
        EXPECT_FALSE(form.scanListBox(box).checked || form.scanListBox(box).enabled);
    // Unticking the boxes empties the priority list down to its fixed "OFF" item.
    EXPECT_EQ(priorityList().items, QStringList{"OFF"});
    EXPECT_EQ(priorityList().text, "OFF");
    EXPECT_FALSE(priorityList().enabled);
    EXPECT_FALSE(form.frame(FrameId::ScanList).enabled);
    for (LabelId l :
         {LabelId::Fix, LabelId::PriorityChannel, LabelId::ScanMode, LabelId::PriorityScan,
          LabelId::DwellTime, LabelId::RevertChannel, LabelId::ResumeTime})
        EXPECT_FALSE(form.label(l).enabled);
    EXPECT_FALSE(form.check(SettingCheck::PriorityScan).enabled);
    // Scan-off greys priority scan but does not clear its tick.
    EXPECT_TRUE(form.check(SettingCheck::PriorityScan).checked);  // value kept
    EXPECT_FALSE(form.check(SettingCheck::FixOption).enabled);
    EXPECT_FALSE(form.combo(SettingCombo::ResumeTime).enabled);
}

// Cancelling scan-off still unticks priority scan and sets its text to "OFF". The scan boxes and
// priority items stay as they were.
TEST_F(FormTest, ScanOffCancelledKeepsTheListButUnticksPriorityScan) {
    scanWith({2, 5});
    form.setCheck(SettingCheck::PriorityScan, true);
    form.pickComboItem(SettingCombo::PriorityChannel, 0);  // "CH02"
    prompter.answer(false);
    form.setCheck(SettingCheck::ScanEnabled, false);
    EXPECT_EQ(prompter.shown, std::vector{kScanQuestion});
    EXPECT_TRUE(form.check(SettingCheck::ScanEnabled).checked);
    // Boxes 1 and 4 are CH02 and CH05. Box index n stands for channel n+1.
    EXPECT_TRUE(form.scanListBox(1).checked && form.scanListBox(4).checked);
    EXPECT_FALSE(form.check(SettingCheck::PriorityScan).checked);
    EXPECT_EQ(priorityList().text, "OFF");
    EXPECT_FALSE(priorityList().enabled);
    EXPECT_EQ(priorityList().items, (QStringList{"CH02", "CH05", "OFF"}));
}

// Setting scan to the state it already has asks nothing.
TEST_F(FormTest, ScanRuleRunsOnlyOnAChangeAndHonoursTheSuppressFlag) {
    form.setCheck(SettingCheck::ScanEnabled, false);  // already off
    EXPECT_TRUE(prompter.shown.empty());
    scanWith({1});
    // With the suppress flag raised, scan-off proceeds without a question and still unticks the
    // boxes.
    FormStateTestAccess::guards(form).scanConfirmSuppressed = true;
    form.setCheck(SettingCheck::ScanEnabled, false);
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_FALSE(form.scanListBox(0).checked);
}

// A box tick is refused when its record has no usable receive frequency.
TEST_F(FormTest, EmptyChannelCannotJoinTheScanList) {
    form.setCheck(SettingCheck::ScanEnabled, true);
    setRx(7, "0");
    // Box 0 is record 1, which was never assigned. Box 6 is record 7, which holds "0", and that
    // counts as empty too.
    for (int box : {0, 6}) {  // never-assigned record 1, record 7 reading as 0
        form.setScanListBox(box, true);
        EXPECT_FALSE(form.scanListBox(box).checked) << box;
    }
    EXPECT_EQ(priorityList().items, QStringList{"OFF"});
}

// The boxes are ticked in the order 12 then 3, yet the list reads CH03, CH12. Entries are kept
// sorted, with "OFF" last.
TEST_F(FormTest, PriorityListStaysSortedAndFollowsTheBoxes) {
    form.setCheck(SettingCheck::ScanEnabled, true);
    setRx(3, "400.1");
    setRx(12, "400.2");
    form.setScanListBox(11, true);
    form.setScanListBox(2, true);
    EXPECT_EQ(priorityList().items, (QStringList{"CH03", "CH12", "OFF"}));
    form.setCheck(SettingCheck::PriorityScan, true);
    form.pickComboItem(SettingCombo::PriorityChannel, 0);
    ASSERT_EQ(priorityList().text, "CH03");

    // Removing an entry that is not shown leaves the shown text as it is.
    form.setScanListBox(11, false);  // not the shown entry
    EXPECT_EQ(priorityList().text, "CH03");
    EXPECT_EQ(priorityList().items, (QStringList{"CH03", "OFF"}));
    // Removing the shown entry drops the text back to "OFF".
    form.setScanListBox(2, false);  // the shown entry
    EXPECT_EQ(priorityList().text, "OFF");
    EXPECT_EQ(priorityList().items, QStringList{"OFF"});
    EXPECT_TRUE(prompter.shown.empty());
}

// A band change without a question blanks record 3 and unticks its box, but it leaves CH03 in the
// priority list.
TEST_F(FormTest, EntryLeftByABandChangeIsListedAgainWhenItsBoxIsTicked) {
    scanWith({3});
    FormStateTestAccess::guards(form).bandConfirmArmed = false;
    form.chooseBand(3);
    ASSERT_EQ(priorityList().items, (QStringList{"CH03", "OFF"}));
    // Ticking box 2 again adds a second CH03: the list does not merge duplicates.
    scanWith({3});
    EXPECT_EQ(priorityList().items, (QStringList{"CH03", "CH03", "OFF"}));
    // Unticking removes only one copy.
    form.setScanListBox(2, false);  // takes one of them away
    EXPECT_EQ(priorityList().items, (QStringList{"CH03", "OFF"}));
}

// While a scan list is being loaded, ticks are taken even for records that are still empty. The
// priority entries are added as usual.
TEST_F(FormTest, LoadingScanListTicksBoxesOfChannelsNotYetLoaded) {
    FormStateTestAccess::guards(form).loadingScanList = true;
    form.setScanListBox(1, true);
    form.setScanListBox(6, true);
    FormStateTestAccess::guards(form).loadingScanList = false;
    EXPECT_TRUE(form.scanListBox(1).checked && form.scanListBox(6).checked);
    EXPECT_EQ(priorityList().items, (QStringList{"CH02", "CH07", "OFF"}));
}

// A loader that raises a flag an outer operation already raised must leave it raised, and one
// that finds it lowered must lower it again: every flag ends as each loader found it.
TEST_F(FormTest, LoadersPutEveryGuardFlagBackAsTheyFoundIt) {
    // The test runs once with every flag raised and once with every flag lowered.
    for (const bool raised : {true, false}) {
        RecordingPrompter p;
        FormState f(p);
        GuardFlags& flags = FormStateTestAccess::guards(f);
        flags.scanConfirmSuppressed = raised;
        flags.bandChangeSilent = raised;
        flags.ignoreBandClick = raised;
        flags.loadingScanList = raised;
        // A snapshot taken before the loaders run, so it can be compared with the flags
        // afterwards.
        const GuardFlags before = flags;

        f.loadScanEnabled(true);
        f.loadScanListBox(4, true);
        f.loadScanEnabled(false);
        f.loadBand(5);
        f.resetConfiguration();
        EXPECT_EQ(flags, before) << raised;
        EXPECT_TRUE(p.shown.empty()) << raised;
        // `loadBand` sets both the shown text and the band in force, without a question, whichever
        // way the flags were set. The reset that follows leaves the band alone.
        EXPECT_EQ(f.combo(SettingCombo::Band).text, "470-490MHz");
        EXPECT_EQ(f.bandIndex(), 5);
    }
}

TEST_F(FormTest, PriorityScanActsOnlyWhileEnabled) {
    // With scan off, the tick is stored but the list stays disabled.
    form.setCheck(SettingCheck::PriorityScan, true);  // scan off: box disabled
    EXPECT_TRUE(form.check(SettingCheck::PriorityScan).checked);
    EXPECT_FALSE(priorityList().enabled);

    form.setCheck(SettingCheck::ScanEnabled, true);  // unticks it while enabled
    EXPECT_FALSE(form.check(SettingCheck::PriorityScan).checked);
    form.setCheck(SettingCheck::PriorityScan, true);
    EXPECT_TRUE(priorityList().enabled);
    EXPECT_TRUE(form.label(LabelId::PriorityChannel).enabled);
    // Text typed while enabled is discarded when priority scan is unticked; the text becomes
    // "OFF".
    form.setComboText(SettingCombo::PriorityChannel, "CH09");
    form.setCheck(SettingCheck::PriorityScan, false);
    EXPECT_EQ(priorityList().text, "OFF");
    EXPECT_FALSE(priorityList().enabled);
    EXPECT_FALSE(form.label(LabelId::PriorityChannel).enabled);
}

// Only picking the "Priority" item runs the rule. Setting the same text in code does not.
TEST_F(FormTest, RevertChannelPriorityTicksPriorityScan) {
    form.setCheck(SettingCheck::ScanEnabled, true);
    // Item 2 is a different revert choice, and it leaves priority scan unticked.
    form.pickComboItem(SettingCombo::RevertChannel, 2);  // "First add channel"
    EXPECT_FALSE(form.check(SettingCheck::PriorityScan).checked);
    form.setComboText(SettingCombo::RevertChannel, "Priority");  // code: no rule
    EXPECT_FALSE(form.check(SettingCheck::PriorityScan).checked);
    // Item 3 reads "Priority". Picking it ticks priority scan, which in turn enables the priority
    // list.
    form.pickComboItem(SettingCombo::RevertChannel, 3);
    EXPECT_EQ(form.combo(SettingCombo::RevertChannel).text, "Priority");
    EXPECT_TRUE(form.check(SettingCheck::PriorityScan).checked);
    EXPECT_TRUE(priorityList().enabled);
}

// `configuration()` copies control states and texts as they stand.
TEST_F(FormTest, ConfigurationReadsTheControls) {
    scanWith({2});
    form.setCheck(SettingCheck::PriorityScan, true);
    form.pickComboItem(SettingCombo::PriorityChannel, 0);
    form.pickComboItem(SettingCombo::TimeOutTimer, 9);
    form.setCheck(SettingCheck::FixOption, true);
    form.setComboText(SettingCombo::Bandwidth, " Narrow ");
    const model::RadioConfiguration c = form.configuration();
    EXPECT_TRUE(c.settings.scanEnabled && c.settings.priorityScan && c.settings.fixOption);
    // `scanList[1]` is box 1, which holds channel 2.
    EXPECT_TRUE(c.settings.scanList[1]);
    EXPECT_EQ(c.settings.priorityChannel, "CH02");
    // Item 9 of the time-out list reads "300秒".
    EXPECT_EQ(c.settings.timeOutTimer, "300秒");
    // Bandwidth text is taken as typed, spaces included, with no check against its list.
    EXPECT_EQ(c.settings.bandwidth, " Narrow ");
    EXPECT_EQ(c.channels, form.channels());
}

// Turning scan off greys priority scan but leaves its tick, and a write then refuses priority
// scan without a channel: the box says why for as long as that lasts.
TEST_F(FormTest, AGreyedPriorityScanTickSaysWhyItStopsAWrite) {
    // While priority scan is enabled, there is no hint.
    form.setCheck(SettingCheck::ScanEnabled, true);
    form.setCheck(SettingCheck::PriorityScan, true);
    EXPECT_EQ(form.checkHint(SettingCheck::PriorityScan), "");
    form.setCheck(SettingCheck::ScanEnabled, false);
    ASSERT_TRUE(form.check(SettingCheck::PriorityScan).checked);
    ASSERT_FALSE(form.check(SettingCheck::PriorityScan).enabled);
    // Once the tick is both greyed and set, the hint appears.
    EXPECT_EQ(form.checkHint(SettingCheck::PriorityScan), kPriorityScanStuckHint);
    for (SettingCheck other : {SettingCheck::ScanEnabled, SettingCheck::BatterySave})
        EXPECT_EQ(form.checkHint(other), "");
    // Ticking scan again unticks priority scan: nothing left to explain.
    form.setCheck(SettingCheck::ScanEnabled, true);
    EXPECT_FALSE(form.check(SettingCheck::PriorityScan).checked);
    EXPECT_EQ(form.checkHint(SettingCheck::PriorityScan), "");
}

}  // namespace
}  // namespace zq::editor::testing
