// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/testing/fake_radio_link.h"
#include "link/testing/virtual_clock.h"

#include <gtest/gtest.h>

using namespace zq::link::testing;

namespace {

// Each byte is answered with two copies of itself, so the two bytes of a reply show when the
// latency lets each one through.
FakeRadioLink::Responder echoTwice() {
    return [](std::uint8_t byte, std::uint32_t) { return QByteArray(2, static_cast<char>(byte)); };
}

}  // namespace

TEST(VirtualClock, WaitsMoveTimeOnAndAreRecorded) {
    VirtualClock clock(1000);
    clock.waitMs(0);
    clock.waitMs(10);
    clock.waitMs(-5);
    // Each wait ends one millisecond past what it asks, and a negative one counts as zero: 0, 10
    // and -5 move 1, 11 and 1, so 1000 ends at 1013.
    EXPECT_EQ(clock.tickCount(), 1000u + 1 + 11 + 1);
    ASSERT_EQ(clock.timeline().size(), 3u);
    EXPECT_EQ(clock.timeline()[1], (TimelineEvent{1001, TimelineEvent::Kind::Wait, 10, {}}));
    EXPECT_EQ(clock.timeline()[2].value, 0);
}

TEST(FakeRadioLink, RepliesArriveAfterTheirLatencyInOrder) {
    // This clock adds nothing to a wait, so the due times below are the latencies' own.
    VirtualClock clock(0, 0);
    FakeRadioLink link(clock, echoTwice());
    link.setReplyLatency(3, 1);
    link.open();
    link.sendByte(0x41);  // answers due at 3 and 4
    link.sendByte(0x42);  // queued behind: 5 and 6
    clock.waitMs(3);
    EXPECT_EQ(link.takeAll(), "A");
    clock.waitMs(1);
    EXPECT_EQ(link.takeAll(), "A");
    clock.waitMs(10);
    EXPECT_EQ(link.takeAll(), "BB");
    EXPECT_EQ(link.takeAll(), "");
    EXPECT_EQ(link.sent(), "AB");
}

TEST(FakeRadioLink, CounterWrapDoesNotHoldRepliesBack) {
    VirtualClock clock(0xFFFFFFFEu, 0);
    FakeRadioLink link(clock, echoTwice());
    link.setReplyLatency(2, 1);  // due at 0 and 1 after the wrap
    link.open();
    link.sendByte('x');
    EXPECT_EQ(link.takeAll(), "");
    // Three milliseconds carry the counter from 0xFFFFFFFE over the wrap to 1, past both due
    // times, so the due check must treat the counter as wrapping.
    clock.waitMs(3);
    EXPECT_EQ(link.takeAll(), "xx");
}

TEST(FakeRadioLink, ClosedPortNeitherSendsNorReceives) {
    VirtualClock clock;
    FakeRadioLink link(clock, echoTwice());
    EXPECT_FALSE(link.sendByte(1));
    link.open();
    link.sendByte(2);
    link.close();  // what was on the way is lost
    link.open();
    EXPECT_EQ(link.takeAll(), "");
    EXPECT_EQ(link.sent(), QByteArray(1, 2));
    // Both opens count: the first one and the one after the close.
    EXPECT_EQ(link.openCount(), 2);
}

TEST(FakeRadioLink, PortNumberIsIgnoredWhileOpen) {
    VirtualClock clock;
    FakeRadioLink link(clock);
    link.setPortNumber(3);
    link.open();
    link.setPortNumber(4);
    EXPECT_EQ(link.portNumber(), 3);
}
