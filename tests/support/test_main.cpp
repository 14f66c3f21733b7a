// SPDX-License-Identifier: GPL-3.0-or-later
// Every test program has an application object, as the programs do: the serial port and the
// waits deliver through its event loop.
#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
