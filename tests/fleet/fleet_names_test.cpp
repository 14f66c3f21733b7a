// SPDX-License-Identifier: GPL-3.0-or-later
// What keeps the radios of a fleet apart: one device each, and files of their own.
#include "fleet/fleet_run.h"
#include "tests/support/temp_folder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace zq;

namespace {

// Each name comes from the port's last path part. Repeated names are numbered -1, -2 in port
// order, a name clashing with one already given gets "_3", and a space becomes "_".
TEST(FleetNames, EveryRadioGetsFileNamesOfItsOwn) {
    const struct {
        QStringList ports;
        QStringList names;
    } cases[] = {
        {{"/dev/ttyUSB0", "/dev/ttyUSB1"}, {"ttyUSB0", "ttyUSB1"}},
        {{"/tmp/a/radio", "/tmp/b/radio", "/dev/ttyUSB0"}, {"radio-1", "radio-2", "ttyUSB0"}},
        {{"/tmp/a/radio", "/tmp/b/radio", "/tmp/c/radio-1"}, {"radio-1", "radio-2", "radio-1_3"}},
        {{"COM1", "/dev/tty USB"}, {"COM1", "tty_USB"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fleet::fileNamesPerPort(c.ports), c.names) << c.ports.join(' ').toStdString();
    // The name part goes before the file name's last extension. If the file name has none, as with
    // "out.d/trace", it goes at the end.
    EXPECT_EQ(fleet::withNamePart("out/write.trace", "ttyUSB0"), "out/write-ttyUSB0.trace");
    EXPECT_EQ(fleet::withNamePart("out.d/trace", "radio-1"), "out.d/trace-radio-1");
}

TEST(FleetNames, APortGivenTwiceInAnyFormIsFound) {
    test_support::TempFolder folder;
#ifdef Q_OS_WIN
    test_support::writeAll(folder.file("ports.conf"), "COM2=COM7\n");
    const link::SettingsFolders settings{folder.path(), folder.path()};
    EXPECT_EQ(fleet::repeatedPort({"COM3", "COM7"}, settings), "");
    for (const QString& again :
         {QStringLiteral("com7"), QStringLiteral("\\\\.\\COM7"), QStringLiteral("COM2")})
        EXPECT_EQ(fleet::repeatedPort({"COM7", again}, settings), again);
#else
    test_support::writeAll(folder.file("ports.conf"), "COM2=/dev/null\n");
    QFile::link("/dev/null", folder.file("null-link"));
    const link::SettingsFolders settings{folder.path(), folder.path()};
    EXPECT_EQ(fleet::repeatedPort({"/dev/zero", "/dev/null"}, settings), "");
    for (const QString& again :
         {QStringLiteral("/dev/../dev/null"), QStringLiteral("COM2"), folder.file("null-link")})
        EXPECT_EQ(fleet::repeatedPort({"/dev/null", again}, settings), again);
#endif
}

}  // namespace
