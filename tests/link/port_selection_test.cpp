// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/port_selection.h"
#include "link/port_link.h"
#include "link/testing/fake_radio_link.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace zq::link;
using namespace zq::link::testing;
using zq::test_support::TempFolder;

// With an empty settings folder nothing is stored, so portNumber() is 0, yet the menu still shows
// port 1 checked.
TEST(PortSelection, StartsWithNoPortNumberAndComOneChecked) {
    TempFolder folder;
    const PortSelection ports(SettingsFile({folder.path(), {}}));
    EXPECT_EQ(ports.portNumber(), 0);
    EXPECT_EQ(ports.checkedPort(), 1);
}

TEST(PortSelection, ReadDataAppliesOnlyStoredMenuPorts) {
    struct Case {
        const char* what;
        std::optional<QByteArray> file;  // nothing: no file at all
        int portNumber, checked, linkPort;
    };
    // The file holds a little-endian 16-bit port number. Fewer than two bytes count as nothing
    // stored. A stored 7 or -2 shows in portNumber() but leaves the check mark and the link on
    // port 1, as a stored 0 does; only 3 and 4 are carried through here.
    const Case cases[] = {
        {"no file", std::nullopt, 0, 1, 1},
        {"empty file", QByteArray(), 0, 1, 1},
        {"one byte", QByteArray("\x03", 1), 0, 1, 1},
        {"COM3", QByteArray("\x03\x00", 2), 3, 3, 3},
        {"COM4", QByteArray("\x04\x00", 2), 4, 4, 4},
        {"zero", QByteArray("\x00\x00", 2), 0, 1, 1},
        {"seven", QByteArray("\x07\x00", 2), 7, 1, 1},
        {"negative", QByteArray("\xFE\xFF", 2), -2, 1, 1},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        if (c.file) folder.write("Zemlo.dat", *c.file);
        PortSelection ports(SettingsFile({folder.path(), {}}));
        VirtualClock clock;
        FakeRadioLink link(clock);
        ports.readData(link);
        EXPECT_EQ(ports.portNumber(), c.portNumber) << c.what;
        EXPECT_EQ(ports.checkedPort(), c.checked) << c.what;
        EXPECT_EQ(link.portNumber(), c.linkPort) << c.what;
        // The file exists afterwards in every case, including the one that started without it,
        // because SettingsFile creates it empty.
        EXPECT_TRUE(folder.exists("Zemlo.dat")) << c.what;
    }
}

// Port 2 is stored, but the link is already open, so only the check mark moves and the link keeps
// port 1.
TEST(PortSelection, ReadDataLeavesAnOpenPortsNumberAlone) {
    TempFolder folder;
    folder.write("Zemlo.dat", QByteArray("\x02\x00", 2));
    PortSelection ports(SettingsFile({folder.path(), {}}));
    VirtualClock clock;
    FakeRadioLink link(clock);
    link.open();
    ports.readData(link);
    EXPECT_EQ(ports.checkedPort(), 2);
    EXPECT_EQ(link.portNumber(), 1);
}

TEST(PortSelection, SelectPortClosesStoresAndOpens) {
    TempFolder folder;
    PortSelection ports(SettingsFile({folder.path(), {}}));
    VirtualClock clock;
    FakeRadioLink link(clock);
    link.open();
    // Clearing the timeline after the first open leaves only what selectPort itself does.
    clock.clearTimeline();

    EXPECT_TRUE(ports.selectPort(3, link));
    EXPECT_EQ(folder.read("Zemlo.dat"), QByteArray("\x03\x00", 2));
    EXPECT_EQ(ports.portNumber(), 3);
    EXPECT_EQ(ports.checkedPort(), 3);
    EXPECT_EQ(link.portNumber(), 3);
    // Exactly two events, a close followed by an open, so the port is switched only after the open
    // port has been closed.
    ASSERT_EQ(clock.timeline().size(), 2u);
    EXPECT_EQ(clock.timeline()[0].kind, TimelineEvent::Kind::Close);
    EXPECT_EQ(clock.timeline()[1].kind, TimelineEvent::Kind::Open);
}

TEST(PortSelection, SelectPortStoresTheChoiceEvenWhenThePortCannotOpen) {
    TempFolder folder;
    PortSelection ports(SettingsFile({folder.path(), {}}));
    // A real PortLink whose COM2 is mapped to a file that does not exist, so opening it must fail.
    PortLink link(PortMap::fromText(QStringLiteral("COM2=") + folder.file("no-such-device")));

    // selectPort reports the failed open, yet the choice is already written as 02 00 and checked.
    EXPECT_FALSE(ports.selectPort(2, link));
    EXPECT_FALSE(link.isOpen());
    EXPECT_EQ(folder.read("Zemlo.dat"), QByteArray("\x02\x00", 2));
    EXPECT_EQ(ports.checkedPort(), 2);
    EXPECT_TRUE(link.lastError().contains("no-such-device"));
}

TEST(PortSelection, OnlyTheFourMenuPortsCanBeSelected) {
    TempFolder folder;
    PortSelection ports(SettingsFile({folder.path(), {}}));
    VirtualClock clock;
    FakeRadioLink link(clock);
    // Port 5 and port 0 lie outside the four menu ports; each is refused before anything is stored
    // or the link is touched.
    EXPECT_FALSE(ports.selectPort(5, link));
    EXPECT_FALSE(ports.selectPort(0, link));
    EXPECT_EQ(ports.checkedPort(), 1);
    EXPECT_FALSE(folder.exists("Zemlo.dat"));
    EXPECT_TRUE(clock.timeline().empty());
}
