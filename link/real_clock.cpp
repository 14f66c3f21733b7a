// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/real_clock.h"

#include <QCoreApplication>
#include <QTimer>

#ifdef __linux__
#include <sys/prctl.h>
#include <cerrno>
#include <ctime>
#endif
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// windows.h first: the multimedia timer header needs its types.
#include <timeapi.h>
#endif

#include <algorithm>
#include <thread>

namespace zq::link {

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// A wait no longer than this (a frame at 60 Hz) handles the pending events at its start and then
// sleeps: no event waits longer than a frame, and each of the hundreds of 10 ms pauses between
// the bytes of a transfer wakes the thread once. A nested event loop would wake it twice and
// costs several more system calls.
constexpr auto kLongestWaitWithoutLoop = 16ms;
// The event loop's timer may wake a little late; it is asked to stop this much early and the
// rest is slept.
constexpr auto kTimerLead = 1500us;
// A wait ends this long after its n milliseconds: "more than n", without the whole extra
// millisecond a millisecond counter would add to every one of the hundreds of pauses of a
// transfer.
constexpr auto kPastDeadline = 20us;
// A sleep is asked to end early by how late the thread usually wakes (tens of microseconds on a
// quiet machine, about a hundred in a virtual one), and the rest of the wait is spent reading
// the clock. Each wait nudges that estimate towards the lateness it saw, so that about half the
// waits spin a little and half end a little late, wherever the program runs; the bound keeps a
// run of slow wake-ups from turning the spin into a busy wait.
#ifdef _WIN32
// Windows wakes a sleeping thread on its timer's ticks, a millisecond apart at best.
constexpr std::chrono::nanoseconds kWakeUpStep = 20us;
constexpr std::chrono::nanoseconds kLongestWakeUp = 1500us;
#else
constexpr std::chrono::nanoseconds kWakeUpStep = 2us;
constexpr std::chrono::nanoseconds kLongestWakeUp = 200us;
#endif

void sleepUntil(SteadyClock::time_point deadline) {
#ifdef __linux__
    // steady_clock is CLOCK_MONOTONIC; one call to an absolute time, where a relative sleep would
    // have to be checked and repeated.
    const auto ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(deadline.time_since_epoch()).count();
    const timespec at{static_cast<time_t>(ns / 1'000'000'000),
                      static_cast<long>(ns % 1'000'000'000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) continue;
#elif defined(_WIN32)
    // Whole milliseconds, never rounded up: a sleep ends on a tick of the system's timer, up to
    // one late, and the clock reading after it does the rest of the wait.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
    if (left.count() > 0) Sleep(static_cast<DWORD>(left.count()));
#else
    std::this_thread::sleep_until(deadline);
#endif
}

}  // namespace

RealClock::RealClock(QEventLoop::ProcessEventsFlags flags) : flags_(flags) {
#ifdef __linux__
    // The kernel may let a sleep run 50 us late by default, on each of a transfer's hundreds of
    // pauses; the thread that paces the radio asks for 1 us.
    prctl(PR_SET_TIMERSLACK, 1000UL);
#endif
#ifdef _WIN32
    // Windows ticks every 15.6 ms by default, which would stretch each 10 ms pause of a transfer
    // to the next tick; while a clock lives, the system is asked to tick every millisecond.
    timeBeginPeriod(1);
#endif
}

RealClock::~RealClock() {
#ifdef _WIN32
    timeEndPeriod(1);
#endif
}

std::uint32_t RealClock::tickCount() const {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        SteadyClock::now().time_since_epoch());
    return static_cast<std::uint32_t>(ms.count());
}

void RealClock::waitMs(int ms) {
    const auto deadline =
        SteadyClock::now() + std::chrono::milliseconds(std::max(ms, 0)) + kPastDeadline;
    if (QCoreApplication::instance() != nullptr) {
        const auto remaining = deadline - SteadyClock::now();
        if (remaining > kLongestWaitWithoutLoop) {
            const auto timerMs =
                std::chrono::duration_cast<std::chrono::milliseconds>(remaining - kTimerLead);
            QEventLoop loop;
            QTimer timer;
            timer.setTimerType(Qt::PreciseTimer);
            timer.setSingleShot(true);
            QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
            timer.start(timerMs);
            loop.exec(flags_);
        }
        // Events once more (the only time in a short wait), then the sleep.
        QCoreApplication::processEvents(flags_);
    }
    sleepAndSpinUntil(deadline);
}

void RealClock::sleepAndSpinUntil(SteadyClock::time_point deadline) {
    const std::chrono::nanoseconds wakeUp(wakeUpNs_.load(std::memory_order_relaxed));
    const auto wakeAt = deadline - wakeUp;
    if (wakeAt > SteadyClock::now()) {
        sleepUntil(wakeAt);
        const auto late = SteadyClock::now() - wakeAt;
        const auto next = std::clamp(late > wakeUp ? wakeUp + kWakeUpStep : wakeUp - kWakeUpStep,
                                     std::chrono::nanoseconds::zero(), kLongestWakeUp);
        wakeUpNs_.store(next.count(), std::memory_order_relaxed);
    }
    while (SteadyClock::now() < deadline) continue;
}

}  // namespace zq::link
