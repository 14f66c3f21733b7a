#pragma once

#include "link/clock.h"

#include <QEventLoop>

namespace zq::link {

// The wall clock. A wait runs a nested event loop (so windows repaint and timers fire) until
// shortly before its end and sleeps the last fraction of a millisecond in small steps: that
// lands within a fraction of a millisecond after the deadline without keeping a core busy.
// Without a QCoreApplication there is no event loop to keep, and the whole wait is slept.
class RealClock final : public Clock {
  public:
    // `flags` chooses which events are delivered while waiting; a window that must not react to
    // input during a transfer can pass QEventLoop::ExcludeUserInputEvents.
    explicit RealClock(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);

    // Milliseconds of the system's monotonic clock; the same in every RealClock of a process.
    std::uint32_t tickCount() const override;
    void waitMs(int ms) override;

  private:
    QEventLoop::ProcessEventsFlags flags_;
};

}  // namespace zq::link
