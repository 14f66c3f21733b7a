// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/form_state.h"

#include <QString>

namespace zq::app {

// The designer names of the main window's controls, used as Qt object names so that tests and
// people can find each control by the name the program has always given it.
QString objectNameOf(editor::SettingCombo c);
QString objectNameOf(editor::SettingCheck c);
QString objectNameOf(editor::Entry e);
QString objectNameOf(editor::PanelCheck c);
QString objectNameOf(editor::LabelId l);
QString objectNameOf(editor::FrameId f);
QString objectNameOf(editor::ButtonId b);
// Check3(0)..Check3(14) as "Check3_0".."Check3_14".
QString scanListBoxObjectName(int box);

}  // namespace zq::app
