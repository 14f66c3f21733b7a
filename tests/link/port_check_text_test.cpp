// SPDX-License-Identifier: GPL-3.0-or-later
// What a port check found, in the port settings window's words (its Chinese source texts; the
// English comes from the translation) and in zq572ctl ports' own English, side by side.
#include "link/port_check_text.h"

#include <gtest/gtest.h>

namespace zq::link {
namespace {

using i18n::Reader;

// Each case pairs one finding with the window's Chinese text and the command line's English. Both
// texts name the device, the group or the system's error text that the check carries, and the
// error text is passed on unchanged.
TEST(PortCheckText, EachFindingInBothPrograms) {
    const QString device = QStringLiteral("/dev/ttyUSB0");
    // The busy cases are built only off Windows. Named holders are joined with 、 in the window and
    // with a comma on the command line; without holders, both texts say the program cannot be
    // known.
    const struct {
        const char* name;
        PortCheck check;
        const char* window;
        const char* commandLine;
    } cases[] = {
        {"usable", {PortAccess::Usable, device}, "可以使用", "ready"},
        {"missing",
         {PortAccess::Missing, device},
         "找不到 /dev/ttyUSB0：编程线没有插上？",
         "missing: is the cable plugged in?"},
#ifndef Q_OS_WIN
        {"busy, holders named",
         {PortAccess::Busy, device, {"minicom (pid 12)", "cat (pid 34)"}},
         "/dev/ttyUSB0 正被其他程序占用：minicom (pid 12)、cat (pid 34)",
         "busy: held by minicom (pid 12), cat (pid 34)"},
        {"busy, holder unknown",
         {PortAccess::Busy, device},
         "/dev/ttyUSB0 正被其他程序占用：无法得知是哪个程序",
         "busy: another program has it open"},
#endif
        {"not permitted",
         {PortAccess::NotPermitted, device, {}, QStringLiteral("dialout")},
         "没有使用 /dev/ttyUSB0 的权限：请把用户加入 dialout 组（终端命令：sudo usermod -aG "
         "dialout $USER），然后注销并重新登录。",
         "no permission: you may not use /dev/ttyUSB0; join the group 'dialout' (for example: "
         "sudo usermod -aG dialout $USER) and log in again"},
        {"failed",
         {PortAccess::Failed, device, {}, {}, QStringLiteral("Input/output error")},
         "无法打开 /dev/ttyUSB0：Input/output error",
         "cannot be opened: Input/output error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The window's text is compared with its Chinese source as it stands.
        EXPECT_EQ(portCheckText(c.check, Reader::Window), QString::fromUtf8(c.window));
        EXPECT_EQ(portCheckText(c.check, Reader::CommandLine), QString::fromUtf8(c.commandLine));
    }
}

// The window's own port is busy only for others.
TEST(PortCheckText, TheWindowsOwnPortIsReady) {
    // The third argument names the window's own port. A busy check on that same device reads as in
    // use by this program and ready to read or write; one on another device does not.
    const PortCheck busy{PortAccess::Busy, QStringLiteral("/dev/ttyUSB0")};
    EXPECT_EQ(portCheckText(busy, Reader::Window, QStringLiteral("/dev/ttyUSB0")),
              QString::fromUtf8("本程序正在使用，可以读写频"));
    EXPECT_NE(portCheckText(busy, Reader::Window, QStringLiteral("/dev/ttyUSB1")),
              QString::fromUtf8("本程序正在使用，可以读写频"));
}

}  // namespace
}  // namespace zq::link
