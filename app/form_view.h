// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/form_changes.h"
#include "editor/form_state.h"
#include "model/radio_configuration.h"

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTreeView;

namespace zq::app {

class ChannelListModel;

// The widgets that present the form state, one per control, and how each shows its control.
// The panels fill it in when they build the widgets; the window asks it to show what changed.
struct FormView {
    std::array<QComboBox*, editor::kSettingComboCount> combos{};
    std::array<QCheckBox*, editor::kSettingCheckCount> checks{};
    std::array<QCheckBox*, model::kScanListSize> scanListBoxes{};
    std::array<QComboBox*, editor::kEntryCount> entries{};
    std::array<QCheckBox*, editor::kPanelCheckCount> panelChecks{};
    std::array<QLabel*, editor::kLabelCount> labels{};
    std::array<QGroupBox*, editor::kFrameCount> frames{};
    std::array<QPushButton*, editor::kButtonCount> buttons{};
    ChannelListModel* listModel = nullptr;
    QTreeView* listView = nullptr;

    // Every control, as at start-up.
    void showAll(const editor::FormState& form);
    // The controls that changed, and only the aspects that changed. The widgets' signals are
    // blocked meanwhile, so nothing shown here comes back as a user action.
    void show(const editor::FormState& form, const std::vector<editor::ControlChange>& changes);
};

}  // namespace zq::app
