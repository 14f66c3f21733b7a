// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows serial link. What needs a port with something on its other end runs when
// ZQ_TEST_COM_PORT names one (under Wine: a COM port mapped to the emulator's pseudo-terminal).
#include "link/port_check.h"
#include "link/port_link.h"
#include "link/win32_com_port.h"

#include <QtGlobal>

#include <windows.h>

#include <gtest/gtest.h>

using namespace zq::link;

namespace {

// A COM port no system has.
constexpr char kMissingPort[] = "COM250";

TEST(Win32SerialLink, PortNamesReachEveryComPort) {
    const struct {
        const wchar_t* name;
        const wchar_t* path;
    } cases[] = {
        {L"COM1", L"\\\\.\\COM1"}, {L"com12", L"\\\\.\\com12"}, {L"\\\\.\\COM3", L"\\\\.\\COM3"},
        {L"COM0", L"COM0"},        {L"COMX", L"COMX"},
    };
    for (const auto& c : cases) EXPECT_EQ(win32DevicePath(c.name), c.path);
}

// Windows refuses a port that another program has with ERROR_ACCESS_DENIED.
TEST(Win32SerialLink, OpenFailuresInTheUsersTerms) {
    // Both the access-denied and the sharing-violation codes map to Busy; other codes map to
    // Other.
    EXPECT_EQ(classifyOpenError(ERROR_FILE_NOT_FOUND), Win32OpenFailure::Missing);
    EXPECT_EQ(classifyOpenError(ERROR_ACCESS_DENIED), Win32OpenFailure::Busy);
    EXPECT_EQ(classifyOpenError(ERROR_SHARING_VIOLATION), Win32OpenFailure::Busy);
    EXPECT_EQ(classifyOpenError(ERROR_GEN_FAILURE), Win32OpenFailure::Other);
}

// A port that does not exist fails to open without counting as busy, and the error starts with the
// port's name and a colon.
TEST(Win32SerialLink, AMissingPortIsNotBusy) {
    PortLink link;
    link.setDevice(kMissingPort);
    EXPECT_FALSE(link.open());
    EXPECT_FALSE(link.isOpen());
    EXPECT_FALSE(link.refusedAsBusy());
    EXPECT_TRUE(link.lastError().startsWith(QStringLiteral("COM250: ")))
        << qPrintable(link.lastError());
    // While closed, sending fails and takeAll returns nothing.
    EXPECT_FALSE(link.sendByte(0x02));
    EXPECT_TRUE(link.takeAll().isEmpty());
    EXPECT_EQ(checkPort(kMissingPort).access, PortAccess::Missing);
}

TEST(Win32SerialLink, APortInUseIsRefusedAsBusy) {
    const QString port = qEnvironmentVariable("ZQ_TEST_COM_PORT");
    // This test needs a real port, so it runs only when the variable names one.
    if (port.isEmpty()) GTEST_SKIP() << "ZQ_TEST_COM_PORT names no port";
    PortLink holder;
    holder.setDevice(port);
    ASSERT_TRUE(holder.open()) << qPrintable(holder.lastError());

    PortLink second;
    second.setDevice(port);
    // While the first link holds the port, the second open is refused and flagged as busy.
    EXPECT_FALSE(second.open());
    EXPECT_TRUE(second.refusedAsBusy());
    EXPECT_FALSE(second.lastError().isEmpty());
    const PortCheck busy = checkPort(port);
    EXPECT_EQ(busy.access, PortAccess::Busy);
    // checkPort reports Busy here without naming any holder.
    EXPECT_TRUE(busy.holders.isEmpty());
    EXPECT_EQ(inUseText(port), port + QStringLiteral(": in use by another program"));

    // Once the holder closes, the port checks as usable again and the second link opens with its
    // busy flag and error both cleared.
    holder.close();
    EXPECT_EQ(checkPort(port).access, PortAccess::Usable);
    EXPECT_TRUE(second.open()) << qPrintable(second.lastError());
    EXPECT_FALSE(second.refusedAsBusy());
    EXPECT_TRUE(second.lastError().isEmpty());
}

}  // namespace
