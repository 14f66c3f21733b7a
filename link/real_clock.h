// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/clock.h"

#include <QEventLoop>

#include <atomic>
#include <chrono>
#include <cstdint>

namespace zq::link {

// The wall clock. A wait handles the events pending when it starts and, when it is longer than a
// frame, runs a nested event loop (so windows repaint and timers fire) until shortly before its
// end. The last stretch is slept, and the last few microseconds are spent reading the clock: that
// ends a wait on time or a fraction of a millisecond after, without keeping a core busy. Without
// a QCoreApplication there is no event loop to keep, and the whole wait is slept.
class RealClock final : public Clock {
  public:
    // `flags` chooses which events are delivered while waiting; a window that must not react to
    // input during a transfer can pass QEventLoop::ExcludeUserInputEvents.
    explicit RealClock(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);
    ~RealClock() override;
    RealClock(const RealClock&) = delete;
    RealClock& operator=(const RealClock&) = delete;

    // Milliseconds of the system's monotonic clock; the same in every RealClock of a process.
    std::uint32_t tickCount() const override;
    void waitMs(int ms) override;

  private:
    void sleepAndSpinUntil(std::chrono::steady_clock::time_point deadline);

    QEventLoop::ProcessEventsFlags flags_;
    // How late the thread usually wakes from a sleep, learnt from every wait.
    std::atomic<std::int64_t> wakeUpNs_{0};
};

}  // namespace zq::link
