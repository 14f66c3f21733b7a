// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace zq::link {

// The time source of the protocol's pacing. Every pause between bytes sent to the radio is a
// waitMs; transfers never read the time any other way, so a virtual clock runs them instantly.
class Clock {
  public:
    virtual ~Clock() = default;

    // A millisecond counter that wraps around at 2^32.
    virtual std::uint32_t tickCount() const = 0;
    // Waits until more than `ms` milliseconds have passed (however little more), keeping the event
    // loop of the calling thread running. A negative wait counts as 0.
    virtual void waitMs(int ms) = 0;
};

// Milliseconds from `earlier` to `later` on a wrapping counter.
constexpr std::uint32_t ticksBetween(std::uint32_t earlier, std::uint32_t later) {
    return later - earlier;
}

}  // namespace zq::link
