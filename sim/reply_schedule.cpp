// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/reply_schedule.h"

namespace zq::sim {

ReplySchedule::ReplySchedule(RadioEmulator& radio, const link::Clock& clock, link::Trace* trace)
    : radio_(radio), clock_(clock), trace_(trace) {}

void ReplySchedule::receive(const QByteArray& received) {
    // Read once, so every byte of one call carries the same time and the emulator's frame gap is
    // judged only between calls.
    const std::uint32_t now = clock_.tickCount();
    if (trace_) trace_->toRadio(received);
    // Answers are kept apart per byte: each is due by the time of the byte that caused it.
    for (const char byte : received) {
        const QByteArray answer = radio_.receive(static_cast<std::uint8_t>(byte), now);
        // Due the reply delay after arrival, wrapping like the tick count: a delay of 50 at tick
        // 1000 gives 1050. A byte with no answer queues nothing.
        if (!answer.isEmpty()) outgoing_.push_back({now + replyDelayMs_, answer});
    }
}

QByteArray ReplySchedule::takeDue() {
    const std::uint32_t now = clock_.tickCount();
    QByteArray due;
    while (!outgoing_.empty() && link::ticksBetween(outgoing_.front().dueMs, now) < 0x80000000u) {
        if (trace_) trace_->fromRadio(outgoing_.front().bytes);
        due += outgoing_.front().bytes;
        outgoing_.pop_front();
    }
    return due;
}

int ReplySchedule::msUntilDue() const {
    if (outgoing_.empty()) return -1;
    const std::uint32_t now = clock_.tickCount();
    const std::uint32_t due = outgoing_.front().dueMs;
    const std::uint32_t wait = link::ticksBetween(now, due);
    // A distance of 2^31 or more means the due time has already passed, so 0; otherwise one
    // millisecond is added, so due 1050 at tick 1040 gives 11.
    return wait >= 0x80000000u ? 0 : static_cast<int>(wait) + 1;
}

}  // namespace zq::sim
