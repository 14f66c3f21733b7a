// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/testing/fake_radio_link.h"

namespace zq::link::testing {

FakeRadioLink::FakeRadioLink(VirtualClock& clock, Responder responder)
    : clock_(clock), responder_(std::move(responder)) {}

void FakeRadioLink::setReplyLatency(std::uint32_t firstByteMs, std::uint32_t perByteMs) {
    firstByteMs_ = firstByteMs;
    perByteMs_ = perByteMs;
}

// Opening an open port returns true without counting or recording anything. A failed open records
// an Open event with value 0 and leaves openCount unchanged.
bool FakeRadioLink::open() {
    if (open_) return true;
    open_ = !openFails_;
    if (open_) ++openCount_;
    clock_.record(TimelineEvent::Kind::Open, open_ ? 1 : 0);
    return open_;
}

void FakeRadioLink::close() {
    if (!open_) return;
    open_ = false;
    // Replies still on the wire are dropped, so a reopened port never delivers an answer to a byte
    // sent before the close.
    pending_.clear();
    clock_.record(TimelineEvent::Kind::Close);
}

// The port number can change only while the port is closed.
void FakeRadioLink::setPortNumber(int n) {
    if (!open_) portNumber_ = n;
}

bool FakeRadioLink::sendByte(std::uint8_t byte) {
    if (!open_) return false;
    clock_.record(TimelineEvent::Kind::Send, byte);
    sent_.append(static_cast<char>(byte));
    // Without a responder, the byte still counts as sent but nothing is queued.
    if (!responder_) return true;
    const std::uint32_t now = clock_.tickCount();
    const QByteArray reply = responder_(byte, now);
    // A reply cannot overtake one still on the wire.
    std::uint32_t due = now + firstByteMs_;
    // If the last queued byte falls due at or after `due`, the new reply follows it instead. For
    // example, with now 100, firstByteMs 5, perByteMs 1 and the last byte due at 110, the reply
    // starts at 111, not 105.
    if (!pending_.empty() && ticksBetween(due, pending_.back().dueMs) < 0x80000000u)
        due = pending_.back().dueMs + perByteMs_;
    for (const char replyByte : reply) {
        pending_.push_back({due, replyByte});
        due += perByteMs_;
    }
    return true;
}

QByteArray FakeRadioLink::takeAll() {
    QByteArray taken;
    if (open_) {
        const std::uint32_t now = clock_.tickCount();
        // Due when the due time is not in the future (compared on the wrapping counter).
        while (!pending_.empty() && ticksBetween(pending_.front().dueMs, now) < 0x80000000u) {
            taken.append(pending_.front().byte);
            pending_.pop_front();
        }
    }
    // Every take is recorded, including one made while closed or one that gets nothing.
    clock_.record(TimelineEvent::Kind::Take, 0, taken);
    return taken;
}

}  // namespace zq::link::testing
