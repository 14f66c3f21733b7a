// SPDX-License-Identifier: GPL-3.0-or-later
// Telling why a port cannot be used, on a pseudo-terminal opened by the real serial port class.
#include "link/port_check.h"
#include "e2e_support.h"
#include "link/port_link.h"
#include "link/serial_port_survey.h"
#include "tests/support/radio_on_pty.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace zq;
using namespace zq::e2e;

namespace {

TEST(PortCheck, SaysWhetherTheCableIsThereAndWhoHoldsIt) {
    TempFolder folder;
    EXPECT_EQ(link::checkPort(folder.file("unplugged")).access, link::PortAccess::Missing);

    test_support::RadioOnPty radio;
    ASSERT_EQ(radio.start(folder.file("radio")), "");
    EXPECT_EQ(link::checkPort(folder.file("radio")).access, link::PortAccess::Usable);

    // Held open by a link of this very program, as a modem daemon might hold a cable.
    link::PortLink holder;
    holder.setDevice(folder.file("radio"));
    ASSERT_TRUE(holder.open());
    const link::PortCheck busy = link::checkPort(folder.file("radio"));
    EXPECT_EQ(busy.access, link::PortAccess::Busy) << busy.error.toStdString();
    const QString me = QStringLiteral("(pid %1)").arg(QCoreApplication::applicationPid());
    EXPECT_TRUE(busy.holders.filter(me).size() == 1) << busy.holders.join(", ").toStdString();
    holder.close();
    EXPECT_EQ(link::checkPort(folder.file("radio")).access, link::PortAccess::Usable);
}

// A radio is on a serial line or, for the emulator, on a pseudo-terminal (also through a link):
// the console, the terminal, a virtual console or a file are refused with why, before they are
// opened as a port (which would make the console a raw line and send it the radio's bytes).
TEST(PortCheck, OnlyASerialLineOrAPseudoTerminalIsAPort) {
    TempFolder folder;
    test_support::RadioOnPty radio;
    ASSERT_EQ(radio.start(folder.file("radio")), "");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/console"), folder.file("console-link")));
    folder.write("a-file", "not a device");
    const struct Case {
        QString device;
        bool port;
    } cases[] = {
        {folder.file("radio"), true},
        {QFileInfo(folder.file("radio")).canonicalFilePath(), true},
        {QStringLiteral("/dev/console"), false},
        {QStringLiteral("/dev/tty"), false},
        {QStringLiteral("/dev/tty0"), false},
        {QStringLiteral("/dev/ptmx"), false},
        {folder.file("console-link"), false},
        {folder.file("a-file"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device.toStdString());
        if (!QFileInfo::exists(c.device)) continue;  // no such device on this machine
        const link::PortCheck check = link::checkPort(c.device);
        if (c.port) {
            EXPECT_EQ(check.access, link::PortAccess::Usable) << check.error.toStdString();
        } else if (check.access != link::PortAccess::NotPermitted) {
            EXPECT_EQ(check.access, link::PortAccess::NotSerial);
        }
        link::PortLink port;
        port.setDevice(c.device);
        EXPECT_EQ(port.open(), c.port) << port.lastError().toStdString();
        if (!c.port) {
            EXPECT_TRUE(
                port.lastError().startsWith(QStringLiteral("not a serial port: ") + c.device))
                << port.lastError().toStdString();
        }
        port.close();
    }
}

TEST(PortSurvey, ThePortThatAppearedIsTheCable) {
    const std::vector<link::SerialPortFacts> before{{"/dev/ttyS0"}, {"/dev/ttyUSB0"}};
    const std::vector<link::SerialPortFacts> after{
        {"/dev/ttyS0"}, {"/dev/ttyUSB0"}, {"/dev/ttyUSB1", "USB Serial", "1a86:7523"}};
    EXPECT_EQ(link::portsThatAppeared(before, after),
              (std::vector<link::SerialPortFacts>{after[2]}));
    EXPECT_TRUE(link::portsThatAppeared(after, before).empty());
}

TEST(SerialPortSurvey, ATipNamesWhatTheSystemSaysOfTheDevice) {
    const std::vector<link::SerialPortFacts> system{
        {"COM3", "USB-SERIAL CH340", "1a86:7523"}, {"COM1", "Communications Port"}, {"COM9"}};
    const struct {
        const char* device;
        const char* tip;
    } cases[] = {
        {"COM3", "COM3: USB-SERIAL CH340 (1a86:7523)"},
        {"COM1", "COM1: Communications Port"},
        {"COM9", "COM9"},
        {"/dev/ttyUSB0", "/dev/ttyUSB0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(link::describedDevice(c.device, system), QString::fromUtf8(c.tip));
}

}  // namespace
