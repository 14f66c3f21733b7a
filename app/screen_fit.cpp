// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zq::app {

QSize withinScreen(const QWidget& window, QSize wanted) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return wanted;
    // The size is shrunk to the free area minus the frame, then grown back to the minimum size, so
    // the minimum wins. For example, 860×520 on an 800×600 area gives 784×520.
    return wanted.boundedTo(screen->availableGeometry().size() - kWindowFrame)
        .expandedTo(window.minimumSize());
}

}  // namespace zq::app
