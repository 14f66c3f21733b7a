// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

class QWidget;

namespace zq::app {

// The room a window manager's frame and title bar take around a window.
inline constexpr QSize kWindowFrame{16, 48};

// `wanted`, made no larger than the free area of the screen `window` is on, its frame
// included: a window opened on a small screen or at a large scale stays whole on it.
QSize withinScreen(const QWidget& window, QSize wanted);

}  // namespace zq::app
