// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/clock.h"

#include <QByteArray>

#include <cstdint>
#include <ostream>
#include <vector>

namespace zq::link::testing {

// One entry of what happened on a virtual clock: waits, and what links tied to the clock did.
struct TimelineEvent {
    enum class Kind { Wait, Send, Take, Open, Close };

    std::uint32_t atMs = 0;
    Kind kind = Kind::Wait;
    int value = 0;     // Wait: the requested ms; Send: the byte; Open: 1 if it succeeded
    QByteArray bytes;  // Take: the bytes taken

    friend bool operator==(const TimelineEvent&, const TimelineEvent&) = default;
};

std::ostream& operator<<(std::ostream& out, const TimelineEvent& event);

// A clock whose waits take no real time: waitMs(n) records the wait and moves the time on by
// n + overshoot at once. The default overshoot of 1 ms is the least a real wait takes (it must
// exceed n on a millisecond counter); 0 gives the ideal schedule.
class VirtualClock final : public Clock {
  public:
    explicit VirtualClock(std::uint32_t startMs = 0, std::uint32_t overshootMs = 1);

    std::uint32_t tickCount() const override { return now_; }
    void waitMs(int ms) override;

    // Time passing outside any wait (a loop that does not wait on the clock, a user).
    void advance(std::uint32_t ms) { now_ += ms; }
    // Milliseconds since the clock was made, unaffected by the counter wrapping.
    std::uint32_t elapsed() const { return ticksBetween(startMs_, now_); }

    void record(TimelineEvent::Kind kind, int value = 0, QByteArray bytes = {});
    const std::vector<TimelineEvent>& timeline() const { return timeline_; }
    void clearTimeline() { timeline_.clear(); }
    // Off for callers that never look at the timeline: keeping it took nearly half of each
    // fuzzed read's time.
    void setRecording(bool recording) { recording_ = recording; }

  private:
    std::uint32_t startMs_;
    std::uint32_t now_;
    std::uint32_t overshootMs_;
    bool recording_ = true;
    std::vector<TimelineEvent> timeline_;
};

}  // namespace zq::link::testing
