// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/control_names.h"
#include "app/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

#include <gtest/gtest.h>

namespace zq::test_support {

// Whether the widget itself is enabled, whatever its frame is.
inline bool ownEnabled(const QWidget& w) {
    // QWidget::isEnabled() turns false whenever a parent is disabled, but Qt::WA_ForceDisabled is
    // set only by setEnabled(false) on this widget itself. A control inside a greyed frame
    // therefore still compares with its own enabled flag.
    return !w.testAttribute(Qt::WA_ForceDisabled);
}

// isHidden() reports only the widget's own hide, not a hidden parent or an unshown window, so
// visibility compares with the form flag even before the window is shown. Each failure is tagged
// with the object name.
inline void expectControl(const QWidget& w, const editor::Control& c) {
    EXPECT_EQ(ownEnabled(w), c.enabled) << w.objectName().toStdString();
    EXPECT_EQ(!w.isHidden(), c.visible) << w.objectName().toStdString();
}

// Adds the tick and the caption to the enabled and visible checks, so one call covers every field
// of a check box entry.
inline void expectCheck(const QCheckBox& box, const editor::CheckBox& c) {
    expectControl(box, c);
    EXPECT_EQ(box.isChecked(), c.checked) << box.objectName().toStdString();
    EXPECT_EQ(box.text(), c.caption) << box.objectName().toStdString();
}

// What a settings list shows: its chosen item, or the placeholder for a text outside the list.
inline QString shownComboText(const QComboBox& combo) {
    // Qt draws the placeholder only while currentIndex() is -1, and then currentText() is empty.
    // Either way, the form text is compared with what the user sees.
    return combo.currentIndex() < 0 ? combo.placeholderText() : combo.currentText();
}

// Every control of the window shows what the form state holds.
inline void expectWindowShowsForm(const app::MainWindow& window) {
    const editor::FormState& form = window.form();
    // A missing child records a failure naming the object name it looked for, then hands back the
    // null pointer.
    const auto find = [&](const QString& name) {
        auto* w = window.findChild<QWidget*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    };
    // Each control group is walked by casting 0 up to its count minus one into the enum, so these
    // checks rely on the ids running contiguously from zero. A settings list must match both its
    // text and its items, in order.
    for (int i = 0; i < editor::kSettingComboCount; ++i) {
        const auto id = static_cast<editor::SettingCombo>(i);
        const auto* combo = qobject_cast<QComboBox*>(find(app::objectNameOf(id)));
        expectControl(*combo, form.combo(id));
        EXPECT_EQ(shownComboText(*combo), form.combo(id).text) << combo->objectName().toStdString();
        QStringList items;
        for (int k = 0; k < combo->count(); ++k) items << combo->itemText(k);
        EXPECT_EQ(items, form.combo(id).items) << combo->objectName().toStdString();
    }
    for (int i = 0; i < editor::kSettingCheckCount; ++i) {
        const auto id = static_cast<editor::SettingCheck>(i);
        expectCheck(*qobject_cast<QCheckBox*>(find(app::objectNameOf(id))), form.check(id));
    }
    for (int box = 0; box < model::kScanListSize; ++box)
        expectCheck(*qobject_cast<QCheckBox*>(find(app::scanListBoxObjectName(box))),
                    form.scanListBox(box));
    // Channel entries are editable combos: the typed text is read through currentText(), and only
    // the number of items is compared, not their texts.
    for (int i = 0; i < editor::kEntryCount; ++i) {
        const auto id = static_cast<editor::Entry>(i);
        const auto* combo = qobject_cast<QComboBox*>(find(app::objectNameOf(id)));
        expectControl(*combo, form.entry(id));
        EXPECT_EQ(combo->currentText(), form.entry(id).text) << combo->objectName().toStdString();
        EXPECT_EQ(combo->count(), form.entry(id).items.size());
    }
    for (int i = 0; i < editor::kPanelCheckCount; ++i) {
        const auto id = static_cast<editor::PanelCheck>(i);
        expectCheck(*qobject_cast<QCheckBox*>(find(app::objectNameOf(id))), form.panelCheck(id));
    }
    for (int i = 0; i < editor::kLabelCount; ++i) {
        const auto id = static_cast<editor::LabelId>(i);
        const auto* label = qobject_cast<QLabel*>(find(app::objectNameOf(id)));
        expectControl(*label, form.label(id));
        EXPECT_EQ(label->text(), form.label(id).caption);
    }
    for (int i = 0; i < editor::kFrameCount; ++i) {
        const auto id = static_cast<editor::FrameId>(i);
        const auto* frame = qobject_cast<QGroupBox*>(find(app::objectNameOf(id)));
        expectControl(*frame, form.frame(id));
        EXPECT_EQ(frame->title(), form.frame(id).caption);
    }
    for (int i = 0; i < editor::kButtonCount; ++i) {
        const auto id = static_cast<editor::ButtonId>(i);
        const auto* button = qobject_cast<QPushButton*>(find(app::objectNameOf(id)));
        expectControl(*button, form.button(id));
        EXPECT_EQ(button->text(), form.button(id).caption);
    }
    const auto* list = qobject_cast<QTreeView*>(find(QStringLiteral("ListView1")));
    const QAbstractItemModel* rows = list->model();
    // The model must hold exactly kRowsPerView rows; the assertion returns before the loop reads
    // rows by form number.
    ASSERT_EQ(rows->rowCount(), model::kRowsPerView);
    // Form rows count from 1 and model rows from 0. Model column 0 holds the title and columns 1
    // to 6 the six cells, so form row 3, cell 0 is model index (2, 1).
    for (int row = 1; row <= model::kRowsPerView; ++row) {
        const editor::ListRow& expected = form.listRow(row);
        EXPECT_EQ(rows->index(row - 1, 0).data().toString(), expected.title);
        for (int cell = 0; cell < 6; ++cell)
            EXPECT_EQ(rows->index(row - 1, cell + 1).data().toString(),
                      expected.cells.at(static_cast<std::size_t>(cell)))
                << "row " << row << " cell " << cell;
    }
    const QModelIndexList selected = list->selectionModel()->selectedRows();
    // No selection counts as row 0; otherwise the first selected model row plus one is used, so a
    // selected model row 2 compares with form row 3.
    EXPECT_EQ(selected.isEmpty() ? 0 : selected.first().row() + 1, form.selectedRow());
}

}  // namespace zq::test_support
