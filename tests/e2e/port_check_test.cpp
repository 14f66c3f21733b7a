// SPDX-License-Identifier: GPL-3.0-or-later
// Telling why a port cannot be used, on a pseudo-terminal opened by the real serial port class.
#include "link/port_check.h"
#include "e2e_support.h"
#include "link/port_link.h"
#include "link/serial_port_survey.h"
#include "tests/support/radio_on_pty.h"

#include <QCoreApplication>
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
