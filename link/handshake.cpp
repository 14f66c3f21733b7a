#include "link/handshake.h"

#include <array>
#include <cstdint>

namespace zq::link {

namespace {

constexpr std::uint8_t kStartOfText = 0x02;
constexpr std::uint8_t kAcknowledge = 0x06;
constexpr std::array<std::uint8_t, 7> kProgramWord{'P', 'R', 'O', 'G', 'R', 'A', 'M'};
// The pause after each STX, in byte delays.
constexpr int kStxPauseFactor = 10;

}  // namespace

bool programHandshake(LinkSession& session) {
    const int delay = session.byteDelayMs;

    session.send(kStartOfText);
    session.wait(kStxPauseFactor * delay);
    for (const std::uint8_t letter : kProgramWord) {
        session.send(letter);
        session.wait(delay);
    }
    session.take();
    session.wait(delay);

    session.send(kStartOfText);
    session.wait(kStxPauseFactor * delay);
    session.take();
    session.wait(delay);

    session.send(kAcknowledge);
    session.wait(delay);
    session.take();
    return session.firstByteIs(kAcknowledge);
}

bool programHandshake(SerialLink& link, Clock& clock, int byteDelayMs) {
    LinkSession session{link, clock, byteDelayMs, {}};
    return programHandshake(session);
}

}  // namespace zq::link
