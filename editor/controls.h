// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace zq::editor {

// What a window needs to present one control; the form state owns these, widgets mirror them.
struct Control {
    bool enabled = true;
    bool visible = true;

    friend bool operator==(const Control&, const Control&) = default;
};

struct Label : Control {
    QString caption;

    friend bool operator==(const Label&, const Label&) = default;
};

struct Frame : Control {
    QString caption;

    friend bool operator==(const Frame&, const Frame&) = default;
};

struct Button : Control {
    QString caption;

    friend bool operator==(const Button&, const Button&) = default;
};

struct CheckBox : Control {
    QString caption;
    bool checked = false;

    friend bool operator==(const CheckBox&, const CheckBox&) = default;
};

// A combo box: the shown text and its list. A sorted list keeps its items in order as they are
// added (the band list and the priority-channel list).
struct ComboBox : Control {
    QString text;
    QStringList items;
    bool sorted = false;

    void addItem(const QString& item);
    // Removes the first item whose trimmed text equals `item`; false when there is none.
    bool removeTrimmed(const QString& item);

    friend bool operator==(const ComboBox&, const ComboBox&) = default;
};

}  // namespace zq::editor
