#include "link/real_clock.h"

#include <QCoreApplication>
#include <QTimer>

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
// Sleep steps of the final stretch: short enough to end close to the deadline.
constexpr auto kFinalStep = 200us;

}  // namespace

RealClock::RealClock(QEventLoop::ProcessEventsFlags flags) : flags_(flags) {}

std::uint32_t RealClock::tickCount() const {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        SteadyClock::now().time_since_epoch());
    return static_cast<std::uint32_t>(ms.count());
}

void RealClock::waitMs(int ms) {
    // "More than ms" on a millisecond counter means at least ms + 1 milliseconds.
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(std::max(ms, 0) + 1);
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
    while ((remaining = deadline - SteadyClock::now()) > SteadyClock::duration::zero()) {
        if (haveEventLoop) QCoreApplication::processEvents(flags_);
        std::this_thread::sleep_for(std::min<SteadyClock::duration>(remaining, kFinalStep));
    }
}

}  // namespace zq::link
