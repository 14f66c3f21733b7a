// SPDX-License-Identifier: GPL-3.0-or-later
// Which devices can be a radio's port, by their numbers: a pseudo-terminal's other end is, the
// console and the virtual consoles are not, and the rest must answer as a serial line.
#include "link/serial_device.h"

#include <gtest/gtest.h>

namespace zq::link {
namespace {

TEST(SerialDevice, TheNumbersTellConsolesAndPseudoTerminalsApart) {
    const struct Case {
        const char* device;
        bool characterDevice;
        unsigned major;
        unsigned minor;
        PortKind kind;
    } cases[] = {
        {"/dev/pts/0", true, 136, 0, PortKind::Serial},
        {"/dev/pts/1048575", true, 143, 1048575 % 1048576, PortKind::Serial},
        {"/dev/tty0", true, 4, 0, PortKind::NotSerial},
        {"/dev/tty1", true, 4, 1, PortKind::NotSerial},
        {"/dev/tty63", true, 4, 63, PortKind::NotSerial},
        {"/dev/ttyS0", true, 4, 64, PortKind::AskDevice},
        {"/dev/tty", true, 5, 0, PortKind::NotSerial},
        {"/dev/console", true, 5, 1, PortKind::NotSerial},
        {"/dev/ptmx", true, 5, 2, PortKind::NotSerial},
        {"/dev/ttyUSB0", true, 188, 0, PortKind::AskDevice},
        {"/dev/ttyACM0", true, 166, 0, PortKind::AskDevice},
        {"/dev/null", true, 1, 3, PortKind::AskDevice},
        {"a file", false, 0, 0, PortKind::NotSerial},
        {"a disk", false, 8, 0, PortKind::NotSerial},
    };
    for (const Case& c : cases)
        EXPECT_EQ(portKindOf(c.characterDevice, c.major, c.minor), c.kind) << c.device;
}

}  // namespace
}  // namespace zq::link
