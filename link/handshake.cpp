// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/handshake.h"

#include "codec/memory_map.h"

#include <cstdint>

namespace zq::link {

namespace {

using codec::kAck;
using codec::kProgramWord;
using codec::kStx;

// The pause after each STX, in byte delays.
constexpr int kStxPauseFactor = 10;

}  // namespace

// Only the take after ACK decides the result. The earlier takes discard the radio's answers to the
// word and to the second STX, so they cannot reach the final check.
bool programHandshake(LinkSession& session) {
    const int delay = session.byteDelayMs;

    session.send(kStx);
    // With the transfer delay of 10 ms, this pause is 100 ms.
    session.wait(kStxPauseFactor * delay);
    for (const std::uint8_t letter : kProgramWord) {
        session.send(letter);
        session.wait(delay);
    }
    session.take();
    session.wait(delay);

    session.send(kStx);
    session.wait(kStxPauseFactor * delay);
    session.take();
    session.wait(delay);

    session.send(kAck);
    session.wait(delay);
    session.take();
    return session.firstByteIs(kAck);
}

bool programHandshake(SerialLink& link, Clock& clock, int byteDelayMs) {
    // The session is temporary, so its buffer is lost on return.
    LinkSession session{link, clock, byteDelayMs, {}};
    return programHandshake(session);
}

}  // namespace zq::link
