// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/form_view.h"

class QScrollArea;
class QWidget;

namespace zq::app {

// Builds the main window's panels: the three settings frames in a row, then the channel edit
// panel, the channel list with its view buttons and the scan list. Every control gets its
// designer name as object name and is entered into `view`; nothing is shown or connected yet.
QWidget* buildPanels(FormView& view, const editor::FormState& form, QWidget* parent);

// The panels in an area that scrolls when the window is smaller than they are (a small screen,
// a large scale); they never shrink below the size their texts need.
QScrollArea* scrollingPanels(QWidget* panels, QWidget* parent);

}  // namespace zq::app
