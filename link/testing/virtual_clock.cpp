// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/testing/virtual_clock.h"

#include <algorithm>

namespace zq::link::testing {

std::ostream& operator<<(std::ostream& out, const TimelineEvent& event) {
    out << event.atMs << ' ';
    switch (event.kind) {
        case TimelineEvent::Kind::Wait:
            return out << "wait " << event.value;
        case TimelineEvent::Kind::Send:
            // std::dec is restored after the byte so that later numbers on the same stream print
            // in decimal.
            return out << "send " << std::hex << event.value << std::dec;
        case TimelineEvent::Kind::Take:
            return out << "take [" << event.bytes.toHex(' ').toStdString() << ']';
        case TimelineEvent::Kind::Open:
            return out << (event.value ? "open" : "open failed");
        case TimelineEvent::Kind::Close:
            return out << "close";
    }
    // Reached only for a kind value outside the enum.
    return out;
}

VirtualClock::VirtualClock(std::uint32_t startMs, std::uint32_t overshootMs)
    : startMs_(startMs), now_(startMs), overshootMs_(overshootMs) {}

void VirtualClock::waitMs(int ms) {
    // A negative wait counts as 0, yet the overshoot is still added: waitMs(-5) with overshoot 1
    // records "wait 0" and moves the time on by 1.
    const auto length = static_cast<std::uint32_t>(std::max(ms, 0));
    record(TimelineEvent::Kind::Wait, static_cast<int>(length));
    // The counter wraps at 2^32, as a real tick counter does.
    now_ += length + overshootMs_;
}

void VirtualClock::record(TimelineEvent::Kind kind, int value, QByteArray bytes) {
    if (!recording_) return;
    // The event is stamped before waitMs advances the time, so a Wait's atMs is when the wait
    // began.
    timeline_.push_back({now_, kind, value, std::move(bytes)});
}

}  // namespace zq::link::testing
