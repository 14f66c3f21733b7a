// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/form_changes.h"

namespace zq::editor {

namespace {

// Compares only what every control has; each kind's overload adds its own aspects on top.
Aspects compare(const Control& a, const Control& b) {
    Aspects d;
    d.enabled = a.enabled != b.enabled;
    d.visible = a.visible != b.visible;
    return d;
}

// Serves the kinds that have a caption: labels, frames, buttons and check boxes.
template <typename Captioned>
Aspects compareCaptioned(const Captioned& a, const Captioned& b) {
    Aspects d = compare(a, b);
    d.caption = a.caption != b.caption;
    return d;
}

Aspects compare(const Label& a, const Label& b) {
    return compareCaptioned(a, b);
}
Aspects compare(const Frame& a, const Frame& b) {
    return compareCaptioned(a, b);
}
Aspects compare(const Button& a, const Button& b) {
    return compareCaptioned(a, b);
}

Aspects compare(const CheckBox& a, const CheckBox& b) {
    Aspects d = compareCaptioned(a, b);
    d.checked = a.checked != b.checked;
    return d;
}

Aspects compare(const ComboBox& a, const ComboBox& b) {
    // The cast picks the base overload; without it this call would resolve to itself.
    Aspects d = compare(static_cast<const Control&>(a), static_cast<const Control&>(b));
    d.text = a.text != b.text;
    // Lists are shared between copies, so an unchanged list compares without a walk.
    d.items = a.sorted != b.sorted || a.items != b.items;
    return d;
}

Aspects compare(const ListRow& a, const ListRow& b) {
    Aspects d;
    // A row's title is reported under the caption aspect.
    d.caption = a.title != b.title;
    d.cells = a.cells != b.cells;
    return d;
}

// Keeps only the controls that have at least one differing aspect; take moves the list out and
// leaves it empty.
class ChangeList {
  public:
    template <typename Id, typename Value>
    void add(Id id, const Value& before, const Value& after) {
        const Aspects d = compare(before, after);
        if (d.any()) changes_.push_back({id, d});
    }
    void add(ControlId id, Aspects d) {
        if (d.any()) changes_.push_back({id, d});
    }
    std::vector<ControlChange> take() { return std::move(changes_); }

  private:
    std::vector<ControlChange> changes_;
};

// Every control of one kind, by its enum.
template <typename Id, typename Value>
void addEach(ChangeList& list, int count, const FormState& before, const FormState& after,
             const Value& (FormState::*get)(Id) const) {
    // Every id from 0 to count-1 is produced by a cast, so each enum's values must run without
    // gaps from 0.
    for (int i = 0; i < count; ++i) {
        const auto id = static_cast<Id>(i);
        list.add(id, (before.*get)(id), (after.*get)(id));
    }
}

}  // namespace

// The order is fixed: setting combos, setting checks, scan-list boxes, entries, panel checks,
// labels, frames, buttons, and list rows 1..kRowsPerView. A change of the selected row comes last,
// as an entry with only the selection aspect set.
std::vector<ControlChange> changesBetween(const FormState& before, const FormState& after) {
    ChangeList list;
    addEach(list, kSettingComboCount, before, after, &FormState::combo);
    addEach(list, kSettingCheckCount, before, after, &FormState::check);
    for (int box = 0; box < model::kScanListSize; ++box)
        list.add(ScanListBoxId{box}, before.scanListBox(box), after.scanListBox(box));
    addEach(list, kEntryCount, before, after, &FormState::entry);
    addEach(list, kPanelCheckCount, before, after, &FormState::panelCheck);
    addEach(list, kLabelCount, before, after, &FormState::label);
    addEach(list, kFrameCount, before, after, &FormState::frame);
    addEach(list, kButtonCount, before, after, &FormState::button);
    for (int row = 1; row <= model::kRowsPerView; ++row)
        list.add(ListRowId{row}, before.listRow(row), after.listRow(row));
    Aspects selection;
    selection.selection = before.selectedRow() != after.selectedRow();
    list.add(ListSelectionId{}, selection);
    return list.take();
}

}  // namespace zq::editor
