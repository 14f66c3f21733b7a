// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/clock.h"
#include "link/serial_link.h"

#include <QByteArray>

#include <cstdint>

namespace zq::link {

class PortSelection;

// The pause after each byte during transfers; 0 until the first transfer of a run.
inline constexpr int kTransferByteDelayMs = 10;

// Everything one exchange with the radio works on, passed to the commands that talk to it:
// the link, the clock that paces it, the pause per byte (ByteDelayMs) and the bytes of the
// latest take (RxBuffer). The main window keeps one for the read and write commands; the
// calibration window keeps its own over the same link, with its own pause and buffer.
struct LinkSession {
    SerialLink& link;
    Clock& clock;
    int byteDelayMs = 0;
    QByteArray rxBuffer;

    bool send(std::uint8_t byte) { return link.sendByte(byte); }
    void wait(int ms) { clock.waitMs(ms); }
    // Replaces rxBuffer with every byte that arrived since the previous take.
    const QByteArray& take() {
        rxBuffer = link.takeAll();
        return rxBuffer;
    }
    // Whether rxBuffer holds a first byte and it is `value`; false for an empty buffer.
    bool firstByteIs(std::uint8_t value) const {
        return !rxBuffer.isEmpty() && static_cast<std::uint8_t>(rxBuffer[0]) == value;
    }
};

// The preparation of the read and write commands before their handshake: ReadData; when the
// port is closed, open it and wait ByteDelayMs (its value before this call, 0 in the first
// transfer of a run); then ByteDelayMs = 10. Disabling the window is the caller's part.
void prepareTransfer(LinkSession& session, PortSelection& ports);

}  // namespace zq::link
