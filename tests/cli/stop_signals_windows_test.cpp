// SPDX-License-Identifier: GPL-3.0-or-later
// The console's Ctrl+C reaches StopSignals on Windows: it is taken as SIGINT, its event is set
// at once (so a transfer or a typed line stops), and it acts as before once the object is gone.
// It needs a console: under Wine, run it on a pseudo-terminal (script -qc ...), else it skips.
#include "cli/stop_signals.h"

#include <windows.h>

#include <csignal>

#include <gtest/gtest.h>

namespace zq::cli {
namespace {

// Waits for the event, at most two seconds: the handler runs on a thread of the system's.
bool signalled(void* event) {
    return WaitForSingleObject(static_cast<HANDLE>(event), 2000) == WAIT_OBJECT_0;
}

TEST(StopSignalsWindows, CtrlCIsTakenAsAnInterrupt) {
    if (GetConsoleWindow() == nullptr) GTEST_SKIP() << "no console";
    StopSignals stop;
    ASSERT_NE(stop.event(), nullptr);
    EXPECT_TRUE(stop.take().empty());
    ASSERT_TRUE(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0));
    ASSERT_TRUE(signalled(stop.event()));
    EXPECT_EQ(stop.take(), std::vector<int>{SIGINT});
    // Taken: the event is clear until the next one.
    EXPECT_EQ(WaitForSingleObject(static_cast<HANDLE>(stop.event()), 0), DWORD{WAIT_TIMEOUT});
    ASSERT_TRUE(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0));
    ASSERT_TRUE(signalled(stop.event()));
    EXPECT_EQ(stop.take(), std::vector<int>{SIGINT});
}

TEST(StopSignalsWindows, OneAfterAnother) {
    if (GetConsoleWindow() == nullptr) GTEST_SKIP() << "no console";
    for (int round = 0; round < 2; ++round) {
        StopSignals stop;
        ASSERT_TRUE(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0));
        ASSERT_TRUE(signalled(stop.event())) << round;
        EXPECT_EQ(stop.take(), std::vector<int>{SIGINT}) << round;
    }
}

}  // namespace
}  // namespace zq::cli
