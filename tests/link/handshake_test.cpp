// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/handshake.h"
#include "link/link_session.h"
#include "link/port_selection.h"
#include "link/testing/fake_radio_link.h"
#include "link/testing/virtual_clock.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zq::link;
using namespace zq::link::testing;
using Kind = TimelineEvent::Kind;
using zq::test_support::TempFolder;

namespace {

// A radio that answers each byte in `answers` with the bytes given there.
FakeRadioLink::Responder answering(std::vector<std::pair<std::uint8_t, QByteArray>> answers) {
    // The first entry that matches the byte sent gives the answer; a byte not listed gets no
    // answer at all.
    return [answers = std::move(answers)](std::uint8_t byte, std::uint32_t) {
        for (const auto& [asked, answer] : answers)
            if (asked == byte) return answer;
        return QByteArray();
    };
}

TimelineEvent send(std::uint32_t at, int byte) {
    return {at, Kind::Send, byte, {}};
}
TimelineEvent wait(std::uint32_t at, int ms) {
    return {at, Kind::Wait, ms, {}};
}
TimelineEvent take(std::uint32_t at, QByteArray bytes = {}) {
    return {at, Kind::Take, 0, bytes};
}

}  // namespace

TEST(ProgramHandshake, FollowsTheScheduleByteForByte) {
    // Without overshoot the times are the schedule's ideal ones.
    VirtualClock clock(0, 0);
    FakeRadioLink link(clock, answering({{'M', "\x06"}, {0x06, "\x06"}}));
    link.open();
    // Clearing drops the open from the record, so the timeline starts with the handshake's first
    // byte.
    clock.clearTimeline();

    LinkSession session{link, clock, kTransferByteDelayMs, {}};
    EXPECT_TRUE(programHandshake(session));

    // The schedule is 0x02 and 100 ms, then each letter of PROGRAM with 10 ms after it. At 170 the
    // ACK the radio gave to M is taken. Then comes 0x02 again, 100 ms, an empty take and 10 ms,
    // then ACK and 10 ms before the last take finds the radio's ACK.
    const std::vector<TimelineEvent> expected{
        send(0, 0x02),  wait(0, 100),      send(100, 'P'),  wait(100, 10),   send(110, 'R'),
        wait(110, 10),  send(120, 'O'),    wait(120, 10),   send(130, 'G'),  wait(130, 10),
        send(140, 'R'), wait(140, 10),     send(150, 'A'),  wait(150, 10),   send(160, 'M'),
        wait(160, 10),  take(170, "\x06"), wait(170, 10),   send(180, 0x02), wait(180, 100),
        take(280),      wait(280, 10),     send(290, 0x06), wait(290, 10),   take(300, "\x06"),
    };
    EXPECT_EQ(clock.timeline(), expected);
    // The session keeps the bytes of the last take.
    EXPECT_EQ(session.rxBuffer, QByteArray("\x06"));
}

TEST(ProgramHandshake, EveryWaitLastsLongerThanAsked) {
    VirtualClock clock;  // a real wait of n ends after the counter has passed n
    FakeRadioLink link(clock, answering({{0x06, "\x06"}}));
    link.open();
    EXPECT_TRUE(programHandshake(link, clock, kTransferByteDelayMs));
    // The asked waits add up to 100 + 7×10 + 10 + 100 + 10 + 10 = 300.
    EXPECT_EQ(clock.elapsed(), 300u + 12u);  // twelve waits, one millisecond over each
}

TEST(ProgramHandshake, OutcomeDependsOnTheFirstByteOfTheLastTakeOnly) {
    struct Case {
        const char* what;
        FakeRadioLink::Responder radio;
        bool openFails;
        bool succeeds;
    };
    // Only the first byte of the final take counts: 06 31 succeeds, 15 06 fails, and ACKs given
    // only to M and 0x02 leave that final take empty.
    const Case cases[] = {
        {"no radio", {}, false, false},
        {"port cannot open", answering({{0x06, "\x06"}}), true, false},
        {"06 then 31", answering({{0x06, QByteArray("\x06\x31", 2)}}), false, true},
        {"15 then 06", answering({{0x06, QByteArray("\x15\x06", 2)}}), false, false},
        {"06 only during the earlier steps", answering({{'M', "\x06"}, {0x02, "\x06"}}), false,
         false},
    };
    for (const auto& c : cases) {
        VirtualClock clock;
        FakeRadioLink link(clock, c.radio);
        // With the open failing, even a radio that would answer gives no success.
        link.setOpenFails(c.openFails);
        link.open();
        EXPECT_EQ(programHandshake(link, clock, kTransferByteDelayMs), c.succeeds) << c.what;
    }
}

TEST(ProgramHandshake, LateAnswerIsMissed) {
    // The answer to the final ACK must be there 10 ms after it; one that takes longer fails.
    VirtualClock clock;
    FakeRadioLink link(clock, answering({{0x06, "\x06"}}));
    // The answer to the final ACK starts 12 ms later, after the 10 ms wait (11 on this clock) that
    // comes before the last take.
    link.setReplyLatency(12, 1);
    link.open();
    EXPECT_FALSE(programHandshake(link, clock, kTransferByteDelayMs));
}

TEST(PrepareTransfer, OpensAClosedPortAndWaitsTheOldByteDelay) {
    TempFolder folder;
    // These settings give port 3, which the check below finds set before the open.
    folder.write("Zemlo.dat", QByteArray("\x03\x00", 2));
    PortSelection ports(SettingsFile({folder.path(), {}}));
    VirtualClock clock(0, 0);
    FakeRadioLink link(clock);
    LinkSession session{link, clock, 0, {}};

    prepareTransfer(session, ports);
    EXPECT_EQ(link.portNumber(), 3);  // ReadData ran before the open
    EXPECT_TRUE(link.isOpen());
    EXPECT_EQ(session.byteDelayMs, kTransferByteDelayMs);
    // The open is recorded with 1 for success, followed by a wait of the byte delay the session
    // had before, 0 here.
    EXPECT_EQ(clock.timeline(), (std::vector<TimelineEvent>{{0, Kind::Open, 1, {}}, wait(0, 0)}));

    // Later transfers find the port open and do not wait.
    clock.clearTimeline();
    prepareTransfer(session, ports);
    EXPECT_TRUE(clock.timeline().empty());

    // A port closed meanwhile is opened again after the byte delay now in force.
    link.close();
    clock.clearTimeline();
    prepareTransfer(session, ports);
    // The byte delay now in force is the transfer delay that the first call set, 10 ms.
    EXPECT_EQ(clock.timeline(), (std::vector<TimelineEvent>{{0, Kind::Open, 1, {}}, wait(0, 10)}));
}

TEST(PrepareTransfer, PortThatCannotOpenStillGetsItsWaitAndDelay) {
    TempFolder folder;
    PortSelection ports(SettingsFile({folder.path(), {}}));
    VirtualClock clock(0, 0);
    FakeRadioLink link(clock);
    link.setOpenFails(true);
    LinkSession session{link, clock, 0, {}};

    prepareTransfer(session, ports);
    EXPECT_FALSE(link.isOpen());
    EXPECT_EQ(session.byteDelayMs, kTransferByteDelayMs);
    // The failed open is recorded with 0, and the wait and the new byte delay still follow.
    EXPECT_EQ(clock.timeline(), (std::vector<TimelineEvent>{{0, Kind::Open, 0, {}}, wait(0, 0)}));
}
