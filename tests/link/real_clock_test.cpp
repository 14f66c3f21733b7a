// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/real_clock.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>

using namespace zq::link;

namespace {

// Measures a waitMs call in wall-clock time on the steady clock.
std::chrono::steady_clock::duration timed(RealClock& clock, int ms) {
    const auto start = std::chrono::steady_clock::now();
    clock.waitMs(ms);
    return std::chrono::steady_clock::now() - start;
}

}  // namespace

// Only lower bounds here: how close a wait comes to its length is measured in bench/.
TEST(RealClock, WaitsLastMoreThanAsked) {
    RealClock clock;
    // Even a zero or negative wait takes some measurable time, so every bound here is strictly
    // greater than zero.
    EXPECT_GT(timed(clock, 0), std::chrono::milliseconds(0));
    EXPECT_GT(timed(clock, 5), std::chrono::milliseconds(5));
    EXPECT_GT(timed(clock, 12), std::chrono::milliseconds(12));
    EXPECT_GT(timed(clock, -3), std::chrono::milliseconds(0));
}

TEST(RealClock, EventsAreDeliveredWhileWaiting) {
    RealClock clock;
    bool fired = false;
    // A zero-delay single shot can run only if waitMs processes events while it waits.
    QTimer::singleShot(0, [&] { fired = true; });
    clock.waitMs(10);
    EXPECT_TRUE(fired);
}

TEST(RealClock, TickCountAdvancesWithWaits) {
    RealClock clock;
    const auto before = clock.tickCount();
    clock.waitMs(3);
    // At least 3 ticks pass over a 3 ms wait, so each tick is no longer than a millisecond.
    EXPECT_GE(ticksBetween(before, clock.tickCount()), 3u);
}

TEST(Clock, ElapsedTimeSurvivesTheCounterWrapping) {
    // From 0xFFFFFFF0 the counter runs 0x10 ticks up to the wrap and 0x10 more after it, so 0x20
    // in all.
    EXPECT_EQ(ticksBetween(0xFFFFFFF0u, 0x10u), 0x20u);
    EXPECT_EQ(ticksBetween(5u, 5u), 0u);
}
