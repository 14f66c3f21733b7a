#include "editor/form_changes.h"

namespace zq::editor {

namespace {

Aspects compare(const Control& a, const Control& b) {
    Aspects d;
    d.enabled = a.enabled != b.enabled;
    d.visible = a.visible != b.visible;
    return d;
}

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
    Aspects d = compare(static_cast<const Control&>(a), static_cast<const Control&>(b));
    d.text = a.text != b.text;
    // Lists are shared between copies, so an unchanged list compares without a walk.
    d.items = a.sorted != b.sorted || a.items != b.items;
    return d;
}

Aspects compare(const ListRow& a, const ListRow& b) {
    Aspects d;
    d.caption = a.title != b.title;
    d.cells = a.cells != b.cells;
    return d;
}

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

}  // namespace

std::vector<ControlChange> changesBetween(const FormState& before, const FormState& after) {
    ChangeList list;
    for (int i = 0; i < kSettingComboCount; ++i) {
        const auto id = static_cast<SettingCombo>(i);
        list.add(id, before.combo(id), after.combo(id));
    }
    for (int i = 0; i < kSettingCheckCount; ++i) {
        const auto id = static_cast<SettingCheck>(i);
        list.add(id, before.check(id), after.check(id));
    }
    for (int box = 0; box < model::kScanListSize; ++box)
        list.add(ScanListBoxId{box}, before.scanListBox(box), after.scanListBox(box));
    for (int i = 0; i < kEntryCount; ++i) {
        const auto id = static_cast<Entry>(i);
        list.add(id, before.entry(id), after.entry(id));
    }
    for (int i = 0; i < kPanelCheckCount; ++i) {
        const auto id = static_cast<PanelCheck>(i);
        list.add(id, before.panelCheck(id), after.panelCheck(id));
    }
    for (int i = 0; i < kLabelCount; ++i) {
        const auto id = static_cast<LabelId>(i);
        list.add(id, before.label(id), after.label(id));
    }
    for (int i = 0; i < kFrameCount; ++i) {
        const auto id = static_cast<FrameId>(i);
        list.add(id, before.frame(id), after.frame(id));
    }
    for (int i = 0; i < kButtonCount; ++i) {
        const auto id = static_cast<ButtonId>(i);
        list.add(id, before.button(id), after.button(id));
    }
    for (int row = 1; row <= model::kRowsPerView; ++row)
        list.add(ListRowId{row}, before.listRow(row), after.listRow(row));
    Aspects selection;
    selection.selection = before.selectedRow() != after.selectedRow();
    list.add(ListSelectionId{}, selection);
    return list.take();
}

}  // namespace zq::editor
