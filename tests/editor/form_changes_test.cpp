// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/form_changes.h"
#include "form_fixture.h"

namespace zq::editor::testing {

namespace {

// Builds one expected ControlChange so the searches below read as a single call.
ControlChange change(ControlId id, Aspects aspects) {
    return {id, aspects};
}

}  // namespace

// A copied state compares equal control by control, so changesBetween reports nothing.
TEST_F(FormTest, ACopyDiffersInNothing) {
    const FormState copy = form;
    EXPECT_TRUE(changesBetween(copy, form).empty());
    EXPECT_EQ(copy.combo(SettingCombo::Band), form.combo(SettingCombo::Band));
    EXPECT_EQ(copy.listRow(3), form.listRow(3));
}

// Typing into the tone entry reports exactly one change, its text. The tone list's items stay
// unreported.
TEST_F(FormTest, TypingChangesOnlyTheEntrysText) {
    form.selectRow(2);
    const FormState before = form;
    form.setEntryText(Entry::RxTone, "D0");
    // The tone list stays as it is: a window refills nothing and keeps the cursor.
    EXPECT_EQ(changesBetween(before, form), std::vector{change(Entry::RxTone, {.text = true})});
}

// aspectsOf returns the first change reported for a control, or empty aspects when there is none.
// Ticking scan reports an enabled change for each scan combo, box 14, the ScanList frame and the
// scan-mode label. No change of text or items is reported.
TEST_F(FormTest, ARuleReportsEveryControlItTouched) {
    const FormState before = form;
    form.setCheck(SettingCheck::ScanEnabled, true);
    const std::vector<ControlChange> changes = changesBetween(before, form);

    auto aspectsOf = [&](const ControlId& id) {
        for (const ControlChange& c : changes)
            if (c.control == id) return c.aspects;
        return Aspects{};
    };
    EXPECT_EQ(aspectsOf(SettingCheck::ScanEnabled), Aspects{.checked = true});
    for (SettingCombo c : {SettingCombo::ScanMode, SettingCombo::DwellTime,
                           SettingCombo::RevertChannel, SettingCombo::ResumeTime})
        EXPECT_EQ(aspectsOf(c), Aspects{.enabled = true});
    EXPECT_EQ(aspectsOf(ScanListBoxId{14}), Aspects{.enabled = true});
    EXPECT_EQ(aspectsOf(FrameId::ScanList), Aspects{.enabled = true});
    EXPECT_EQ(aspectsOf(LabelId::ScanMode), Aspects{.enabled = true});
    // Untouched: the priority channel stays disabled until priority scan is ticked.
    EXPECT_FALSE(aspectsOf(SettingCombo::PriorityChannel).any());
    for (const ControlChange& c : changes) EXPECT_FALSE(c.aspects.text || c.aspects.items);
}

// Exactly one list row, row 4, is reported, with only its cells changed. The Confirm button
// reports an enabled change as the panel closes. No selection change appears, since the selection
// stayed on row 4.
TEST_F(FormTest, ConfirmReportsTheRowItRedrew) {
    form.selectRow(4);
    form.setEntryText(Entry::RxFrequency, "410");
    const FormState before = form;
    form.confirmChannel();
    const std::vector<ControlChange> changes = changesBetween(before, form);
    int rows = 0;
    for (const ControlChange& c : changes) {
        if (const auto* row = std::get_if<ListRowId>(&c.control)) {
            EXPECT_EQ(row->row, 4);
            EXPECT_EQ(c.aspects, Aspects{.cells = true});
            ++rows;
        }
    }
    EXPECT_EQ(rows, 1);
    // The panel went to rest; the selection stayed.
    EXPECT_NE(
        std::find(changes.begin(), changes.end(), change(ButtonId::Confirm, {.enabled = true})),
        changes.end());
    for (const ControlChange& c : changes)
        EXPECT_FALSE(std::holds_alternative<ListSelectionId>(c.control));
}

// The reset draws every row first, so only row 7, the one loaded, differs as a row. The later
// selectRow adds the one selection change.
TEST_F(FormTest, AWholeLoadReportsItsRowsAndSelectionMoves) {
    form.resetConfiguration();  // every row drawn
    FormState loaded = form;
    loaded.loadChannelField(7, model::Field::RxFrequency, "401");
    loaded.showLoadedChannels();
    loaded.selectRow(7);
    const std::vector<ControlChange> changes = changesBetween(form, loaded);
    EXPECT_NE(std::find(changes.begin(), changes.end(), change(ListRowId{7}, {.cells = true})),
              changes.end());
    EXPECT_NE(
        std::find(changes.begin(), changes.end(), change(ListSelectionId{}, {.selection = true})),
        changes.end());
    EXPECT_EQ(std::count_if(changes.begin(), changes.end(),
                            [](const ControlChange& c) {
                                return std::holds_alternative<ListRowId>(c.control);
                            }),
              1);
}

}  // namespace zq::editor::testing
