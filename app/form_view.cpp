// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form_view.h"

#include "app/channel_list_model.h"
#include "i18n/shown_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeView>

namespace zq::app {

using i18n::shownText;

namespace {

using editor::Aspects;
using editor::FormState;

// Turns an enum id into an array index and looks up its widget; `std::array::at` throws
// `std::out_of_range` for an id past the array's count, so it never reads past the end.
template <typename E, typename W, std::size_t N>
W* at(const std::array<W*, N>& widgets, E e) {
    return widgets.at(static_cast<std::size_t>(e));
}

// Only aspects flagged in `a` are applied; the control's enabled or visible value is left alone
// unless that aspect is marked as changed.
void showControl(QWidget& widget, const editor::Control& control, const Aspects& a) {
    if (a.enabled) widget.setEnabled(control.enabled);
    if (a.visible) widget.setVisible(control.visible);
}

// A settings list: a text that is not one of its items (a file may hold any text, and the
// priority channel shows "CH01" after New while its list holds only "OFF") is shown as the
// combo box's placeholder, with no item chosen. The items are shown in the user's language
// ("180秒" as "180 s"); a pick goes back to the form state by its index, never by its text.
void showSettingCombo(QComboBox& combo, editor::SettingCombo id, const editor::ComboBox& state,
                      const Aspects& a) {
    // Blocking the combo box's signals keeps `clear()`, `addItem()` and `setCurrentIndex()` from
    // emitting index changes that would come back as a user pick.
    const QSignalBlocker blocker(combo);
    // The form holds the file texts; the screen shows each item's display text.
    const auto shownItem = [id](const QString& text) {
        // The file text is mapped to the setting's display text, and that text is then passed
        // through `shownText` for the user's language.
        return shownText(model::displayTextOf(editor::settingOf(id), text).toString());
    };
    // The list is rebuilt only when its items changed; `clear()` also drops the current index,
    // which is why the index is set again below.
    if (a.items) {
        combo.clear();
        for (const QString& item : state.items) combo.addItem(shownItem(item));
    }
    // The chosen index depends on both the items and the text, so a change to either recomputes
    // it. Example: items {"OFF"} with text "CH01" give index -1, so "CH01" becomes the placeholder
    // and `setCurrentIndex(-1)` leaves nothing chosen; text "OFF" gives index 0.
    if (a.text || a.items) {
        const int index = static_cast<int>(state.items.indexOf(state.text));
        if (index < 0) combo.setPlaceholderText(shownItem(state.text));
        combo.setCurrentIndex(index);
    }
    showControl(combo, state, a);
}

// A typed entry keeps its cursor when the form state holds what the user just typed.
void showEntry(QComboBox& combo, const editor::ComboBox& state, const Aspects& a) {
    // Signals are blocked for the same reason as in `showSettingCombo`: nothing set here may come
    // back as typing.
    const QSignalBlocker blocker(combo);
    if (a.items) {
        combo.clear();
        combo.addItems(state.items);
    }
    // Calling `setEditText` with the text already shown would move the cursor the user is typing
    // at, so the text is replaced only when it differs.
    if ((a.text || a.items) && combo.currentText() != state.text) combo.setEditText(state.text);
    showControl(combo, state, a);
}

void showCheck(QCheckBox& box, const editor::CheckBox& state, const Aspects& a) {
    const QSignalBlocker blocker(box);
    // Each aspect is set only when flagged, so an unchanged caption or check state is not
    // rewritten.
    if (a.checked) box.setChecked(state.checked);
    if (a.caption) box.setText(shownText(state.caption));
    showControl(box, state, a);
}

void showLabel(QLabel& label, const editor::Label& state, const Aspects& a) {
    if (a.caption) label.setText(shownText(state.caption));
    showControl(label, state, a);
}

void showFrame(QGroupBox& frame, const editor::Frame& state, const Aspects& a) {
    if (a.caption) frame.setTitle(shownText(state.caption));
    showControl(frame, state, a);
}

void showButton(QPushButton& button, const editor::Button& state, const Aspects& a) {
    if (a.caption) button.setText(shownText(state.caption));
    showControl(button, state, a);
}

// Row 0 means no channel is selected; row n selects model row n-1. Example: row 3 selects model
// row 2, and `ClearAndSelect | Rows` drops any earlier selection and marks the whole row.
void showSelection(QTreeView& view, int row) {
    QItemSelectionModel* selection = view.selectionModel();
    const QSignalBlocker blocker(selection);
    if (row == 0) {
        selection->clear();
    } else {
        const QModelIndex index = view.model()->index(row - 1, 0);
        selection->setCurrentIndex(index,
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // The selection model's signals are blocked; the view learns of the change by a repaint.
    view.viewport()->update();
}

}  // namespace

// Builds one change with every aspect for each id of each kind and sends them through `show`, so
// start-up takes the same path as later updates.
void FormView::showAll(const FormState& form) {
    const Aspects all = Aspects::all();
    std::vector<editor::ControlChange> changes;
    for (int i = 0; i < editor::kSettingComboCount; ++i)
        changes.push_back({static_cast<editor::SettingCombo>(i), all});
    for (int i = 0; i < editor::kSettingCheckCount; ++i)
        changes.push_back({static_cast<editor::SettingCheck>(i), all});
    for (int box = 0; box < model::kScanListSize; ++box)
        changes.push_back({editor::ScanListBoxId{box}, all});
    for (int i = 0; i < editor::kEntryCount; ++i)
        changes.push_back({static_cast<editor::Entry>(i), all});
    for (int i = 0; i < editor::kPanelCheckCount; ++i)
        changes.push_back({static_cast<editor::PanelCheck>(i), all});
    for (int i = 0; i < editor::kLabelCount; ++i)
        changes.push_back({static_cast<editor::LabelId>(i), all});
    for (int i = 0; i < editor::kFrameCount; ++i)
        changes.push_back({static_cast<editor::FrameId>(i), all});
    for (int i = 0; i < editor::kButtonCount; ++i)
        changes.push_back({static_cast<editor::ButtonId>(i), all});
    // List rows are counted from 1, as `showSelection` also counts them, up to `kRowsPerView`
    // inclusive.
    for (int row = 1; row <= model::kRowsPerView; ++row)
        changes.push_back({editor::ListRowId{row}, all});
    // The selection comes after the rows, so it is set once every row change has been passed to
    // the list model.
    changes.push_back({editor::ListSelectionId{}, all});
    show(form, changes);
}

// Each change holds a variant of id types; the generic lambda picks one branch per id type at
// compile time with `if constexpr`, and each branch fetches that control's state from the form.
void FormView::show(const FormState& form, const std::vector<editor::ControlChange>& changes) {
    for (const editor::ControlChange& change : changes) {
        const Aspects& a = change.aspects;
        std::visit(
            [&](const auto& id) {
                using Id = std::decay_t<decltype(id)>;
                if constexpr (std::is_same_v<Id, editor::SettingCombo>) {
                    showSettingCombo(*at(combos, id), id, form.combo(id), a);
                } else if constexpr (std::is_same_v<Id, editor::SettingCheck>) {
                    showCheck(*at(checks, id), form.check(id), a);
                    // The check's hint is refreshed as its tooltip whenever its checked or enabled
                    // aspect changes.
                    if (a.checked || a.enabled)
                        at(checks, id)->setToolTip(shownText(form.checkHint(id)));
                } else if constexpr (std::is_same_v<Id, editor::ScanListBoxId>) {
                    // Scan-list boxes are indexed by the plain int `id.box`, which `at` casts the
                    // same way it casts an enum.
                    showCheck(*at(scanListBoxes, id.box), form.scanListBox(id.box), a);
                } else if constexpr (std::is_same_v<Id, editor::Entry>) {
                    showEntry(*at(entries, id), form.entry(id), a);
                } else if constexpr (std::is_same_v<Id, editor::PanelCheck>) {
                    showCheck(*at(panelChecks, id), form.panelCheck(id), a);
                } else if constexpr (std::is_same_v<Id, editor::LabelId>) {
                    showLabel(*at(labels, id), form.label(id), a);
                } else if constexpr (std::is_same_v<Id, editor::FrameId>) {
                    showFrame(*at(frames, id), form.frame(id), a);
                } else if constexpr (std::is_same_v<Id, editor::ButtonId>) {
                    showButton(*at(buttons, id), form.button(id), a);
                } else if constexpr (std::is_same_v<Id, editor::ListRowId>) {
                    // List rows have no widget of their own; the list model is told that the row
                    // changed, and the aspects are not used.
                    listModel->rowChanged(id.row);
                } else if constexpr (std::is_same_v<Id, editor::ListSelectionId>) {
                    // The selection is always taken whole from `form.selectedRow()`, whatever
                    // aspects are flagged.
                    showSelection(*listView, form.selectedRow());
                }
            },
            change.control);
    }
}

}  // namespace zq::app
