// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/form_state.h"

#include <variant>
#include <vector>

namespace zq::editor {

// Names of the controls that have no enum of their own.
struct ScanListBoxId {
    int box;  // 0..14
    friend bool operator==(const ScanListBoxId&, const ScanListBoxId&) = default;
};
struct ListRowId {
    int row;  // 1..16
    friend bool operator==(const ListRowId&, const ListRowId&) = default;
};
// Which row the channel list shows selected.
struct ListSelectionId {
    friend bool operator==(const ListSelectionId&, const ListSelectionId&) = default;
};

using ControlId = std::variant<SettingCombo, SettingCheck, ScanListBoxId, Entry, PanelCheck,
                               LabelId, FrameId, ButtonId, ListRowId, ListSelectionId>;

// What about a control differs. A window pushes only these into its widget: a combo box whose
// text changed keeps its list, so a long tone list is not refilled and an entry being typed in
// keeps its cursor when nothing but another control changed.
struct Aspects {
    bool caption = false;  // labels, frames, buttons, check boxes; a list row's title
    bool text = false;     // combo boxes and entries
    bool items = false;    // combo boxes and entries: the list, or whether it is sorted
    bool checked = false;  // check boxes
    bool enabled = false;
    bool visible = false;
    bool cells = false;      // a list row's six value cells
    bool selection = false;  // the list's selected row

    // Every aspect: a control shown in full.
    static constexpr Aspects all() { return {true, true, true, true, true, true, true, true}; }

    bool any() const {
        return caption || text || items || checked || enabled || visible || cells || selection;
    }
    friend bool operator==(const Aspects&, const Aspects&) = default;
};

struct ControlChange {
    ControlId control;
    Aspects aspects;
    friend bool operator==(const ControlChange&, const ControlChange&) = default;
};

// Every control whose presented state differs between two states of one form, with what
// differs, each control once. A window copies the form state before it forwards a user action
// (or before Open, New, a read's hand-over) and pushes exactly these changes afterwards.
std::vector<ControlChange> changesBetween(const FormState& before, const FormState& after);

}  // namespace zq::editor
