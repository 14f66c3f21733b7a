// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of windows need a QApplication with widgets; they run on the offscreen platform, in the
// font the window takes at start.
#include "app/screen_font.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Windows' own platform draws with the system's fonts; its offscreen one has none to draw
    // with. Under Wine it needs a display (scripts/windows/test.sh starts one).
#ifndef Q_OS_WIN
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QApplication app(argc, argv);
    zq::app::useScreenFont();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
