// SPDX-License-Identifier: GPL-3.0-or-later
// When the emulator's answers leave, whatever carries them (a pseudo-terminal, a COM port).
#include "sim/reply_schedule.h"

#include "link/testing/virtual_clock.h"

#include <gtest/gtest.h>

using namespace zq;

namespace {

TEST(ReplySchedule, EachAnswerLeavesTheReplyDelayAfterTheByteThatAskedInOrder) {
    link::testing::VirtualClock clock(1000);
    sim::RadioEmulator radio;
    sim::ReplySchedule schedule(radio, clock);
    schedule.setReplyDelay(5);
    EXPECT_EQ(schedule.msUntilDue(), -1);

    schedule.receive(QByteArray("\x02PROGRAM"));  // answered 06, due at 1005
    EXPECT_EQ(schedule.msUntilDue(), 6);          // poll past the due millisecond
    clock.advance(3);
    schedule.receive(QByteArray("\x02\x06"));  // programming mode: 06 again, due at 1008
    EXPECT_TRUE(schedule.takeDue().isEmpty());
    EXPECT_EQ(schedule.msUntilDue(), 3);

    clock.advance(2);
    EXPECT_EQ(schedule.takeDue(), QByteArray("\x06"));
    EXPECT_EQ(schedule.msUntilDue(), 4);
    clock.advance(10);  // late: both would be due; the first is gone, the second leaves
    EXPECT_EQ(schedule.msUntilDue(), 0);
    EXPECT_EQ(schedule.takeDue(), QByteArray("\x06"));
    EXPECT_EQ(schedule.msUntilDue(), -1);
}

TEST(ReplySchedule, WithoutDelayAnswersAreDueAtOnce) {
    link::testing::VirtualClock clock;
    sim::RadioEmulator radio;
    sim::ReplySchedule schedule(radio, clock);
    schedule.receive(QByteArray("\x02PROGRAM"));
    schedule.receive(QByteArray("\x02\x06"));
    EXPECT_EQ(schedule.takeDue(), QByteArray("\x06\x06"));
    schedule.receive(QByteArray("\x02PROGRAM"));
    schedule.clear();
    EXPECT_TRUE(schedule.takeDue().isEmpty());
}

}  // namespace
