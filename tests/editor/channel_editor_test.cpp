// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/texts.h"
#include "model/number_text.h"
#include "tests/editor/form_fixture.h"
#include "tests/support/form_state_test_access.h"

#include <functional>

namespace zq::editor::testing {
namespace {

using model::Field;

// A, B and C name the receive out-of-band, transmit out-of-band and missing-receive warnings, so
// that each expected message list in the tables below fits on one line.
const QString A = kRxOutOfBandMessage;
const QString B = kTxOutOfBandMessage;
const QString C = kRxMissingMessage;

// The six fields a confirm writes, in the order storedOf reads them and the case table lists them:
// receive frequency, receive tone, transmit frequency, transmit tone, busy lock and tail
// elimination.
struct Stored {
    QString rx, rxTone, tx, txTone, busy, tail;
};

// The aggregate is filled by position, so the order of the field reads here must follow the member
// order of Stored.
Stored storedOf(const model::ChannelRecord& r) {
    return {r.field(Field::RxFrequency), r.field(Field::RxTone),   r.field(Field::TxFrequency),
            r.field(Field::TxTone),      r.field(Field::BusyLock), r.field(Field::TailElimination)};
}

// Each case types the four entries of row 8, confirms, and checks the warnings in the order shown
// and the six stored fields. Out-of-band frequencies below 100 or above 600 are replaced: "50" and
// "0" become 136.00000 and "700" becomes 512.00000. "350" warns but is kept as typed. A transmit
// of "0" is kept with no warning and no tone. An empty receive with a transmit gives only C and
// stores nothing.
TEST_F(FormTest, ConfirmWarnsCorrectsAndStores) {
    struct Case {
        const char* name;
        QString rx, tx, rxTone, txTone;
        std::vector<QString> messages;
        Stored stored;
    };
    // Raster cases: a receive tie such as 400.01125 goes to the 5 kHz step (400.01), while a
    // transmit tie goes to the 6.25 kHz step (400.0125). Tone cases: "6" becomes 67.0, "99.99"
    // becomes 99.9, "300" becomes 250.3 and "120" becomes 120.0. In "receive only" the typed
    // transmit tone is dropped because no transmit is stored.
    const Case cases[] = {
        {"both empty", "", "", "", "", {}, {"", "", "", "", "", ""}},
        {"no receive", "", "440", "100", "D023N", {C}, {"", "", "", "", "", ""}},
        {"below 100", "50", "", "", "", {A}, {"136.00000", "OFF", "", "", "No ", "No "}},
        {"above 600", "700", "", "", "", {A}, {"512.00000", "OFF", "", "", "No ", "No "}},
        {"outside band", "350", "", "", "", {A}, {"350", "OFF", "", "", "No ", "No "}},
        {"zero", "0", "", "", "", {A}, {"136.00000", "OFF", "", "", "No ", "No "}},
        {"tx below 100", "410", "5", "", "", {B}, {"410", "OFF", "136.00000", "OFF", "No ", "No "}},
        {"tx above 600",
         "410",
         "650",
         "",
         "",
         {B},
         {"410", "OFF", "512.00000", "OFF", "No ", "No "}},
        {"both out",
         "700",
         "70",
         "",
         "",
         {A, B},
         {"512.00000", "OFF", "136.00000", "OFF", "No ", "No "}},
        {"tx zero", "410", "0", "", "", {}, {"410", "OFF", "0", "", "No ", "No "}},
        {"raster",
         "400.003",
         "400.01125",
         "",
         "",
         {},
         {"400.005", "OFF", "400.0125", "OFF", "No ", "No "}},
        {"raster rx tie",
         "400.01125",
         "400.0125",
         "",
         "",
         {},
         {"400.01", "OFF", "400.0125", "OFF", "No ", "No "}},
        {"on raster",
         "400.005",
         "400.01250",
         "",
         "",
         {},
         {"400.005", "OFF", "400.01250", "OFF", "No ", "No "}},
        {"tones low", "410", "410", "6", "99.99", {}, {"410", "67.0", "410", "99.9", "No ", "No "}},
        {"tones high",
         "410",
         "410",
         "300",
         "100",
         {},
         {"410", "250.3", "410", "100.0", "No ", "No "}},
        {"tone off list",
         "410",
         "410",
         "120",
         "D023N",
         {},
         {"410", "120.0", "410", "D023N", "No ", "No "}},
        {"receive only", "410", "", "OFF", "71.9", {}, {"410", "OFF", "", "", "No ", "No "}},
    };
    // A fresh prompter and form per case keep the prompts and records of one case out of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPrompter p;
        FormState f(p);
        // Row 0 acts as no selection (see ConfirmOrDeleteWithoutSelectionChangesNothing), so a
        // confirm needs a row from 1 up to act at all.
        f.selectRow(8);
        f.setEntryText(Entry::RxFrequency, c.rx);
        f.setEntryText(Entry::TxFrequency, c.tx);
        f.setEntryText(Entry::RxTone, c.rxTone);
        f.setEntryText(Entry::TxTone, c.txTone);
        f.confirmChannel();
        // texts() gives the prompts in the order shown, so {A, B} also fixes that the receive
        // check runs before the transmit check.
        EXPECT_EQ(p.texts(), c.messages);
        // Every warning is a plain message with no icon and no question, so the prompter's answer
        // cannot matter to the result.
        for (const RecordingPrompter::Shown& s : p.shown) {
            EXPECT_EQ(s.title, "Message");
            EXPECT_EQ(s.icon, MessageIcon::None);
            EXPECT_FALSE(s.question);
        }
        const Stored got = storedOf(f.record(8));
        // The expected record starts as a default record with only the six fields set, so
        // comparing whole records also checks that the confirm touched no other field.
        model::ChannelRecord want;
        want.setField(Field::RxFrequency, c.stored.rx);
        want.setField(Field::RxTone, c.stored.rxTone);
        want.setField(Field::TxFrequency, c.stored.tx);
        want.setField(Field::TxTone, c.stored.txTone);
        want.setField(Field::BusyLock, c.stored.busy);
        want.setField(Field::TailElimination, c.stored.tail);
        EXPECT_EQ(f.record(8), want);
    }
}

// Disarming the band guard lets chooseBand switch straight to 136–150 MHz. Both limits are
// accepted, while 150.005 and 135.995 lie 5 kHz outside and warn A then B. Because they are inside
// 100–600 they are kept as typed, padded with blanks to nine characters.
TEST_F(FormTest, ConfirmChecksAgainstTheBandInForce) {
    FormStateTestAccess::guards(form).bandConfirmArmed = false;
    form.chooseBand(0);             // 136-150 MHz, channels blanked without a question
    enterChannel(1, "150", "136");  // both limits inclusive
    enterChannel(2, "150.005", "135.995");
    EXPECT_EQ(prompter.texts(), (std::vector<QString>{A, B}));
    EXPECT_EQ(field(2, Field::RxFrequency), "150.005  ");
    EXPECT_EQ(field(2, Field::TxFrequency), "135.995  ");
}

// A receive-only confirm with busy lock ticked stores "Yes" and "No ". The list row pads each
// cell: a frequency to five decimals, tones to six characters and flags to four. Afterwards every
// frame, entry, check, label and button of the panel is disabled, and both checks are unticked.
TEST_F(FormTest, ConfirmStoresTheFlagsAndClosesThePanel) {
    form.selectRow(4);
    form.setEntryText(Entry::RxFrequency, "410.125");
    form.setEntryText(Entry::TxFrequency, "");
    form.setPanelCheck(PanelCheck::BusyLock, true);
    form.confirmChannel();
    EXPECT_EQ(field(4, Field::BusyLock), "Yes");
    EXPECT_EQ(field(4, Field::TailElimination), "No ");
    const std::array<QString, 6> cells{"410.12500", "", "OFF   ", "      ", "Yes ", "No  "};
    EXPECT_EQ(form.listRow(4).cells, cells);

    for (FrameId f : {FrameId::ChannelEdit, FrameId::Receive, FrameId::Transmit})
        EXPECT_FALSE(form.frame(f).enabled);
    for (Entry e : {Entry::RxFrequency, Entry::TxFrequency, Entry::RxTone, Entry::TxTone})
        EXPECT_FALSE(form.entry(e).enabled);
    for (PanelCheck c : {PanelCheck::BusyLock, PanelCheck::TailElimination})
        EXPECT_FALSE(form.panelCheck(c).checked || form.panelCheck(c).enabled);
    for (LabelId l : {LabelId::RxTone, LabelId::TxTone, LabelId::RxFrequency, LabelId::TxFrequency,
                      LabelId::BusyLock, LabelId::TailElimination})
        EXPECT_FALSE(form.label(l).enabled);
    EXPECT_FALSE(form.button(ButtonId::Delete).enabled || form.button(ButtonId::Confirm).enabled);
    // The greyed panel shows no channel; the list shows what was confirmed.
    EXPECT_EQ(form.entry(Entry::RxFrequency).text, "");
}

// Whatever closes the panel empties it, so that its greyed entries never show a channel that
// was deleted, has been replaced, or belongs to the other view.
TEST_F(FormTest, AClosedPanelShowsNoChannel) {
    // Each case pairs a name with one action that closes the panel. The same loaded channel is
    // opened before each action so its effect can be checked.
    const struct {
        const char* name;
        std::function<void(FormState&)> close;
    } cases[] = {
        {"delete", [](FormState& f) { f.deleteChannel(); }},
        {"confirm", [](FormState& f) { f.confirmChannel(); }},
        {"test view", [](FormState& f) { f.showTestChannels(); }},
        {"working view", [](FormState& f) { f.showWorkingChannels(); }},
        {"new", [](FormState& f) { f.resetConfiguration(); }},
        {"band change", [](FormState& f) { f.chooseBand(0); }},
        {"file loaded", [](FormState& f) { f.showWorkingView(); }},
    };
    // The record is loaded directly rather than confirmed, so no warning or correction runs, and
    // selectRow alone fills the panel.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPrompter quiet;
        FormState f(quiet);
        f.loadChannelField(3, Field::RxFrequency, "410.125");
        f.loadChannelField(3, Field::RxTone, "D023N");
        f.loadChannelField(3, Field::TxTone, "67.0");
        f.loadChannelField(3, Field::BusyLock, "Yes");
        f.selectRow(3);
        // ASSERT ends the case if the panel never showed the channel, since the emptiness checks
        // after the close would then pass without proving anything.
        ASSERT_EQ(f.entry(Entry::RxFrequency).text, "410.12500");
        c.close(f);
        EXPECT_FALSE(f.frame(FrameId::ChannelEdit).enabled);
        for (Entry e : {Entry::RxFrequency, Entry::TxFrequency, Entry::RxTone, Entry::TxTone})
            EXPECT_EQ(f.entry(e).text, "") << static_cast<int>(e);
        for (PanelCheck p : {PanelCheck::BusyLock, PanelCheck::TailElimination})
            EXPECT_FALSE(f.panelCheck(p).checked);
    }
}

// The panel was opened on row 2, but confirm writes to the row selected when it runs, here 9. Row
// 2 stays empty. Row 9 stores "401" padded to nine characters and lists it as 401.00000.
TEST_F(FormTest, ConfirmActsOnTheRowSelectedNow) {
    form.selectRow(2);
    form.setEntryText(Entry::RxFrequency, "401");
    form.setListSelection(9);
    form.confirmChannel();
    EXPECT_EQ(form.currentRow(), 9);
    EXPECT_EQ(field(9, Field::RxFrequency), "401      ");
    EXPECT_TRUE(form.record(2).isEmpty());
    EXPECT_EQ(form.listRow(9).cells[0], "401.00000");
}

// With row 0 no panel opens, so the out-of-band "50" raises no warning, and neither confirm nor
// delete changes the configuration.
TEST_F(FormTest, ConfirmOrDeleteWithoutSelectionChangesNothing) {
    const model::RadioConfiguration before = form.configuration();
    form.selectRow(0);
    form.setEntryText(Entry::RxFrequency, "50");
    form.confirmChannel();
    form.deleteChannel();
    EXPECT_EQ(form.configuration(), before);
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_FALSE(form.frame(FrameId::ChannelEdit).enabled);
}

// scanWith ticks box channel-1, here box 5 for channel 6. Confirming an empty receive leaves
// record 6 empty, yet the box stays ticked and CH06 stays in the priority list.
TEST_F(FormTest, ConfirmingAnEmptyReceiveKeepsTheScanListBox) {
    scanWith({6});
    enterChannel(6, "", "");
    EXPECT_TRUE(form.record(6).isEmpty());
    EXPECT_TRUE(form.scanListBox(5).checked);
    EXPECT_EQ(priorityList().items, (QStringList{"CH06", "OFF"}));
}

// In the working view, row and record numbers coincide (3 and 3). The panel shows frequencies to
// five decimals and tones as stored, and every panel control becomes enabled.
TEST_F(FormTest, SelectLoadsTheRecordIntoThePanel) {
    test_support::RecordFiller r{form, 3};
    r.setField(Field::RxFrequency, "400.125");
    r.setField(Field::TxFrequency, "400");
    r.setField(Field::RxTone, "D023N");
    r.setField(Field::TxTone, "67.0");
    r.setField(Field::BusyLock, "Yes");
    r.setField(Field::TailElimination, "No ");
    form.selectRow(3);
    EXPECT_EQ(form.currentRow(), 3);
    EXPECT_EQ(form.currentRecord(), 3);
    EXPECT_EQ(form.entry(Entry::RxFrequency).text, "400.12500");
    EXPECT_EQ(form.entry(Entry::TxFrequency).text, "400.00000");
    EXPECT_EQ(form.entry(Entry::RxTone).text, "D023N");
    EXPECT_EQ(form.entry(Entry::TxTone).text, "67.0");
    EXPECT_TRUE(form.panelCheck(PanelCheck::BusyLock).checked);
    EXPECT_FALSE(form.panelCheck(PanelCheck::TailElimination).checked);
    for (FrameId f : {FrameId::ChannelEdit, FrameId::Receive, FrameId::Transmit})
        EXPECT_TRUE(form.frame(f).enabled);
    for (Entry e : {Entry::RxFrequency, Entry::TxFrequency, Entry::RxTone, Entry::TxTone})
        EXPECT_TRUE(form.entry(e).enabled);
    for (LabelId l : {LabelId::RxTone, LabelId::TxTone, LabelId::RxFrequency, LabelId::TxFrequency,
                      LabelId::BusyLock, LabelId::TailElimination})
        EXPECT_TRUE(form.label(l).enabled);
    EXPECT_TRUE(form.button(ButtonId::Delete).enabled && form.button(ButtonId::Confirm).enabled);
    EXPECT_TRUE(form.panelCheck(PanelCheck::BusyLock).enabled);
}

// Both boxes are ticked before selecting, so a case ending ticked cannot tell a tick from an
// untouched box. Only "No ", "   " and "Nah" untick a box; "Yes", "yes", "N" and "X" all end
// ticked.
TEST_F(FormTest, SelectSetsTheFlagBoxesOnlyForKnownForms) {
    struct Case {
        QString busy, tail;
        bool busyTicked, tailTicked;
    };
    // The boxes start ticked; unknown forms leave them so.
    const Case cases[] = {
        {"Yes", "Yes", true, true},  {"No ", "No ", false, false}, {"   ", "   ", false, false},
        {"yes", "Nah", true, false}, {"N", "X", true, true},
    };
    for (const Case& c : cases) {
        RecordingPrompter p;
        FormState f(p);
        test_support::RecordFiller r{f, 2};
        r.setField(Field::RxFrequency, "410");
        r.setField(Field::BusyLock, c.busy);
        r.setField(Field::TailElimination, c.tail);
        f.setPanelCheck(PanelCheck::BusyLock, true);
        f.setPanelCheck(PanelCheck::TailElimination, true);
        f.selectRow(2);
        EXPECT_EQ(f.panelCheck(PanelCheck::BusyLock).checked, c.busyTicked) << c.busy.toStdString();
        EXPECT_EQ(f.panelCheck(PanelCheck::TailElimination).checked, c.tailTicked)
            << c.tail.toStdString();
    }
}

// Record 5 holds a busy-lock "Yes" but no frequency. The panel shows all entries empty and unticks
// both boxes, including the tail box ticked just before.
TEST_F(FormTest, SelectingAnEmptyChannelShowsAnEmptyPanel) {
    form.loadChannelField(5, Field::BusyLock, "Yes");  // never-assigned frequency
    form.setPanelCheck(PanelCheck::TailElimination, true);
    form.selectRow(5);
    for (Entry e : {Entry::RxFrequency, Entry::TxFrequency, Entry::RxTone, Entry::TxTone})
        EXPECT_EQ(form.entry(e).text, "");
    EXPECT_FALSE(form.panelCheck(PanelCheck::BusyLock).checked);
    EXPECT_FALSE(form.panelCheck(PanelCheck::TailElimination).checked);
}

// The sorted priority list starts CH03, CH12, OFF, so item 0 picks CH03. Deleting channel 3
// unticks box 2 and drops CH03 from the list, which moves the priority choice to OFF. The record
// is blanked to three-blank flags, all without a prompt.
TEST_F(FormTest, DeleteInTheWorkingViewUnticksTheBoxFirst) {
    scanWith({3, 12});
    form.setCheck(SettingCheck::PriorityScan, true);
    form.pickComboItem(SettingCombo::PriorityChannel, 0);  // "CH03"
    form.selectRow(3);
    form.deleteChannel();
    EXPECT_FALSE(form.scanListBox(2).checked);
    EXPECT_EQ(priorityList().items, (QStringList{"CH12", "OFF"}));
    EXPECT_EQ(priorityList().text, "OFF");
    EXPECT_TRUE(form.record(3).isEmpty());
    EXPECT_EQ(field(3, Field::TailElimination), "   ");
    EXPECT_EQ(form.listRow(3).cells[0], "");
    EXPECT_FALSE(form.frame(FrameId::ChannelEdit).enabled);
    EXPECT_TRUE(prompter.shown.empty());
}

// Channel 16 has no scan-list box, so deleting it leaves the scan list as it was. In the test
// view, row 3 maps to record 19 (row plus 16). Deleting it empties record 19 only, while record 3,
// box 2 and CH03 are kept.
TEST_F(FormTest, DeleteLeavesTheScanListAloneInTheTestViewAndForChannel16) {
    scanWith({3});
    setRx(16, "401");
    setRx(19, "402");
    form.selectRow(16);
    form.deleteChannel();
    EXPECT_TRUE(form.record(16).isEmpty());
    form.showTestChannels();
    form.selectRow(3);
    EXPECT_EQ(form.currentRecord(), 19);
    form.deleteChannel();
    EXPECT_TRUE(form.record(19).isEmpty());
    EXPECT_FALSE(form.record(3).isEmpty());
    EXPECT_TRUE(form.scanListBox(2).checked);
    EXPECT_EQ(priorityList().items, (QStringList{"CH03", "OFF"}));
}

// Delete blanks every value field but carries Reserved over, so the expected record is blankValues
// plus the same Reserved text.
TEST_F(FormTest, DeleteKeepsReserved) {
    form.loadChannelField(7, Field::Reserved, "rsvd");
    enterChannel(7, "410", "410", "D023N", "");
    form.selectRow(7);
    form.deleteChannel();
    model::ChannelRecord want;
    want.blankValues();
    want.setField(Field::Reserved, "rsvd");
    EXPECT_EQ(form.record(7), want);
}

// Row 5 of the test view shows record 21. Opening that view completes the stored tones: "100"
// becomes "100.0" and "67" becomes "67.0 ", padded to five characters. The list cell is padded to
// six. The scan controls are hidden or disabled, and the caption and view buttons switch.
TEST_F(FormTest, TestViewShowsRecordsSeventeenOnAndCompletesTheirTones) {
    test_support::RecordFiller r{form, 21};
    r.setField(Field::RxFrequency, "400.125");
    r.setField(Field::RxTone, "100");
    r.setField(Field::TxTone, "67");
    form.selectRow(2);
    form.showTestChannels();
    EXPECT_EQ(form.channelView(), ChannelView::Test);
    EXPECT_EQ(form.listRow(5).title, "CH05");
    EXPECT_EQ(form.listRow(5).cells[0], "400.12500");
    EXPECT_EQ(form.listRow(5).cells[2], "100.0 ");
    EXPECT_EQ(field(21, Field::RxTone), "100.0");
    EXPECT_EQ(field(21, Field::TxTone), "67.0 ");
    EXPECT_FALSE(form.frame(FrameId::ScanList).visible);
    EXPECT_FALSE(form.frame(FrameId::Scan).enabled);
    EXPECT_EQ(form.frame(FrameId::Channels).caption, "测试信道参数");
    EXPECT_FALSE(form.button(ButtonId::ShowTest).enabled);
    EXPECT_TRUE(form.button(ButtonId::ShowWorking).enabled);
    // Only the panel's frame is disabled; its controls keep their own state.
    EXPECT_FALSE(form.frame(FrameId::ChannelEdit).enabled);
    EXPECT_TRUE(form.button(ButtonId::Confirm).enabled);

    form.selectRow(5);
    EXPECT_EQ(form.currentRecord(), 21);
    EXPECT_EQ(form.entry(Entry::RxTone).text, "100.0");
}

// Returning to the working view completes working tones the same way, so "250" becomes "250.0",
// listed as "250.0 ".
TEST_F(FormTest, WorkingViewReturnsAndCompletesWorkingTones) {
    form.loadChannelField(2, Field::RxFrequency, "401");
    form.loadChannelField(2, Field::TxTone, "250");
    form.showTestChannels();
    form.showWorkingChannels();
    EXPECT_EQ(form.channelView(), ChannelView::Working);
    EXPECT_EQ(field(2, Field::TxTone), "250.0");
    EXPECT_EQ(form.listRow(2).cells[3], "250.0 ");
    EXPECT_TRUE(form.frame(FrameId::ScanList).visible);
    EXPECT_TRUE(form.frame(FrameId::Scan).enabled);
    EXPECT_EQ(form.frame(FrameId::Channels).caption, "信道参数");
    EXPECT_FALSE(form.button(ButtonId::ShowWorking).enabled);
    EXPECT_TRUE(form.button(ButtonId::ShowTest).enabled);
}

// setWorkingViewButtons sets the captions, buttons and Scan frame but leaves the view flag and the
// ScanList visibility as they were. showWorkingView then sets the flag, shows the list and closes
// the open panel.
TEST_F(FormTest, LoaderViewHelpers) {
    form.showTestChannels();
    FormStateTestAccess::setWorkingViewButtons(form);
    EXPECT_EQ(form.channelView(), ChannelView::Test);  // the flag is the caller's
    EXPECT_FALSE(form.frame(FrameId::ScanList).visible);
    EXPECT_TRUE(form.frame(FrameId::Scan).enabled);
    EXPECT_FALSE(form.button(ButtonId::ShowWorking).enabled);
    EXPECT_EQ(form.frame(FrameId::Channels).caption, "信道参数");

    form.selectRow(1);
    form.showWorkingView();
    EXPECT_EQ(form.channelView(), ChannelView::Working);
    EXPECT_TRUE(form.frame(FrameId::ScanList).visible);
    EXPECT_FALSE(form.frame(FrameId::ChannelEdit).enabled);
}

// testText returns the key when the list contains it regardless of case, and otherwise 0.
// Backspace (8) passes exactly when the backspace flag is set, even with an empty list.
TEST(TestText, AllowsListedCharactersWithoutRegardToCase) {
    struct Case {
        char16_t key;
        const char* list;
        bool backspace;
        bool passes;
    };
    const Case cases[] = {
        {u'5', "0123456789.", true, true},
        {u'.', "0123456789.", false, true},
        {u'a', "0123456789.", true, false},
        {u'a', "ABC", false, true},
        {u'B', "abc", false, true},
        {8, "0123456789.", true, true},
        {8, "0123456789.", false, false},
        {8, "", true, true},
        {u'5', "", true, false},
        {u'-', "0123456789.", true, false},
    };
    for (const Case& c : cases) {
        const char16_t got = FormState::testText(c.key, c.list, c.backspace);
        EXPECT_EQ(got, c.passes ? c.key : 0) << int(c.key) << " in " << c.list;
    }
}

// A paste must not turn into another value than the one pasted: the key filter lets its
// characters through one by one, and the paste stands only when nothing the entry shows was
// dropped and the entry then holds one plain number.
TEST(EntryPaste, ARefusedPasteIsOneTheFilterWouldChange) {
    // Each case replays a paste as the entry performs it and checks whether entryPasteRefusal
    // refuses it. A refusal quotes the pasted text with its blanks simplified.
    struct Case {
        Entry entry;
        const char* before;  // the entry's text; the paste goes at its end
        bool selected;       // the whole text is selected and replaced
        const char* pasted;
        bool refused;
    };
    const Case cases[] = {
        {Entry::RxTone, "", false, "D023N", true},  // would be 023, read as 23 then 67.0
        {Entry::RxTone, "", false, "67.0", false},
        {Entry::RxTone, "", false, " 88.5\r\n", false},  // blanks and line ends are never shown
        {Entry::RxTone, "", false, "88.5 Hz", true},
        {Entry::RxTone, "", false, "123.45", true},  // the sixth character would be cut
        {Entry::RxTone, "OFF", false, "67", true},   // "OFF67" is no number
        {Entry::RxTone, "OFF", true, "67", false},
        {Entry::RxFrequency, "", false, "462.125.5", true},  // would be saved as 462.12500
        {Entry::RxFrequency, "", false, "462.125", false},
        {Entry::RxFrequency, "", false, "462.1250\t", false},
        {Entry::RxFrequency, "", false, "462,125", true},
        {Entry::RxFrequency, "", false, "4621250000", true},  // the tenth digit would be cut
        {Entry::RxFrequency, "462.", false, "125", false},
        {Entry::RxFrequency, "462.1", false, ".25", true},
        {Entry::RxFrequency, "400.00000", false, "1", true},  // full: nothing would be pasted
        {Entry::RxFrequency, "400.00000", true, "435.1", false},
        {Entry::TxFrequency, "", false, "", false},
        {Entry::TxFrequency, "", false, "-435", true},
        {Entry::TxFrequency, "", false, "４３５", true},  // full-width digits are not the filter's
    };
    // text follows what the entry would show after each character, and kept collects only the
    // characters the filter passed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        // As the entry pastes: each character through the filter, as if typed.
        QString text = QString::fromUtf8(c.before);
        bool selected = c.selected;
        QString kept;
        for (const QChar ch : QString::fromUtf8(c.pasted)) {
            // A character the filter drops is skipped and leaves the selection in place, so the
            // next passed character still replaces it.
            if (FormState::filterEntryKey(c.entry, ch.unicode(), text, selected) == 0) continue;
            // Only the first passed character clears a selected text. Every later one appends,
            // because the selection is gone.
            if (selected) text.clear();
            selected = false;
            text.append(ch);
            kept.append(ch);
        }
        const QString refusal =
            FormState::entryPasteRefusal(QString::fromUtf8(c.pasted), kept, text);
        EXPECT_EQ(!refusal.isEmpty(), c.refused) << refusal.toStdString();
        if (c.refused) {
            EXPECT_TRUE(refusal.contains(QString::fromUtf8(c.pasted).simplified()));
        }
    }
}

// Frequency entries allow nine characters and tone entries five, counted on the trimmed text: "
// 400.1250 " counts as 8, so a point still fits. A selection lets a key through on a full entry
// because the key replaces it, and backspace always passes.
TEST(EntryKeys, OnlyDigitsAndPointUpToTheEntrysLength) {
    struct Case {
        Entry entry;
        const char* text;
        bool selection;
        char16_t key;
        bool passes;
    };
    const Case cases[] = {
        {Entry::RxFrequency, "400.1250", false, u'0', true},  // 8 characters: room left
        {Entry::RxFrequency, "400.12500", false, u'0', false},
        {Entry::RxFrequency, "400.12500", true, u'1', true},  // replaces the selection
        {Entry::TxFrequency, "400.12500", false, 8, true},
        {Entry::TxFrequency, " 400.1250 ", false, u'.', true},  // trimmed length counts
        {Entry::TxFrequency, "", false, u'x', false},
        {Entry::RxTone, "67.0", false, u'5', true},
        {Entry::RxTone, "250.3", false, u'5', false},
        {Entry::TxTone, "250.3", true, u'5', true},
        {Entry::TxTone, "250.3", false, 8, true},
        {Entry::TxTone, "", false, u'D', false},
    };
    for (const Case& c : cases) {
        const char16_t got = FormState::filterEntryKey(c.entry, c.key, c.text, c.selection);
        EXPECT_EQ(got, c.passes ? c.key : 0) << c.text << " key " << int(c.key);
    }
}

// Item 40 of the tone list is the first DCS code, D023N. The frequency entry has no list, so a
// pick leaves it empty.
TEST_F(FormTest, PickingFromTheToneListSetsTheEntry) {
    form.selectRow(1);
    form.pickEntryItem(Entry::RxTone, 40);  // first DCS code
    EXPECT_EQ(form.entry(Entry::RxTone).text, "D023N");
    form.pickEntryItem(Entry::RxFrequency, 0);  // no list: nothing to pick
    EXPECT_EQ(form.entry(Entry::RxFrequency).text, "");
}

}  // namespace
}  // namespace zq::editor::testing
