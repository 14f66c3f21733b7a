#include "link/port_map.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace zq::link;

TEST(PortMap, DefaultsFollowThePlatformsNaming) {
    const PortMap map;
#ifdef Q_OS_WIN
    EXPECT_EQ(map.deviceFor(1), "COM1");
#else
    EXPECT_EQ(map.deviceFor(1), "/dev/ttyUSB0");
    EXPECT_EQ(map.deviceFor(4), "/dev/ttyUSB3");
#endif
}

TEST(PortMap, LinesMapPortsAndJunkIsIgnored) {
    const PortMap map = PortMap::fromText(
        u"# emulator and adapter\n"
        "COM1=/tmp/zq572-radio\n"
        "  com2 =  /dev/ttyACM0  \r\n"
        "COM3=\n"
        "COM0=/dev/null\n"
        "COM03=/dev/null\n"
        "COMX=/dev/null\n"
        "LPT1=/dev/lp0\n"
        "just text\n"
        "=/dev/null\n"
        "COM4=/dev/first\n"
        "COM4=/dev/second\n"
        "COM12=/dev/ttyS11");
    EXPECT_EQ(map.entries().size(), 4u);
    EXPECT_EQ(map.deviceFor(1), "/tmp/zq572-radio");
    EXPECT_EQ(map.deviceFor(2), "/dev/ttyACM0");
    EXPECT_EQ(map.deviceFor(3), PortMap::defaultDevice(3));
    EXPECT_EQ(map.deviceFor(4), "/dev/second");
    EXPECT_EQ(map.deviceFor(12), "/dev/ttyS11");
}

TEST(PortMap, FileBesideTheSettings) {
    zq::test_support::TempFolder folder;
    EXPECT_TRUE(PortMap::fromFile(folder.file("ports.conf")).entries().empty());
    folder.write("ports.conf", "COM2=/dev/pts/7\n");
    EXPECT_EQ(PortMap::fromFile(folder.file("ports.conf")).deviceFor(2), "/dev/pts/7");
}

#ifndef Q_OS_WIN
TEST(PortMap, NamesTypedByTheUser) {
    const PortMap map = PortMap::fromText(u"COM2=/tmp/radio");
    EXPECT_EQ(map.resolve("com2"), "/tmp/radio");
    EXPECT_EQ(map.resolve("COM3"), "/dev/ttyUSB2");
    EXPECT_EQ(map.resolve("/dev/pts/3"), "/dev/pts/3");
    EXPECT_EQ(map.resolve("ttyS0"), "/dev/ttyS0");
    EXPECT_EQ(map.resolve("sub/radio"), QDir::current().absoluteFilePath("sub/radio"));
    EXPECT_EQ(map.resolve("  "), "");
}
#endif
