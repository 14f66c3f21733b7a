#include "link/real_clock.h"

#include <QCoreApplication>
#include <QTimer>

#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <algorithm>
#include <chrono>
#include <thread>

namespace zq::link {

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// The event loop's timer may wake a little late; it is asked to stop this much early and the
// rest is slept.
constexpr auto kTimerLead = 1500us;
// A wait ends this long after its n milliseconds: "more than n", without the whole extra
// millisecond a millisecond counter would add to every one of the hundreds of pauses of a
// transfer.
constexpr auto kPastDeadline = 20us;

}  // namespace

RealClock::RealClock(QEventLoop::ProcessEventsFlags flags) : flags_(flags) {
#ifdef __linux__
    // The kernel may let a sleep run 50 us late by default, on each of a transfer's hundreds of
    // pauses; the thread that paces the radio asks for 1 us.
    prctl(PR_SET_TIMERSLACK, 1000UL);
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
    const bool haveEventLoop = QCoreApplication::instance() != nullptr;

    auto remaining = deadline - SteadyClock::now();
    if (haveEventLoop && remaining > kTimerLead + 500us) {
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
    // The final stretch is shorter than the timer's lead: events once more, then one sleep.
    if (haveEventLoop) QCoreApplication::processEvents(flags_);
    std::this_thread::sleep_until(deadline);
}

}  // namespace zq::link
