// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/clock.h"
#include "link/trace.h"
#include "sim/radio_emulator.h"

#include <QByteArray>

#include <cstdint>
#include <deque>

namespace zq::sim {

// When the emulated radio's answers leave: each is due the reply delay after the byte that
// caused it, and they leave in order. Whatever carries the bytes (a pseudo-terminal, a COM
// port) hands over what came in and sends what is due.
class ReplySchedule {
  public:
    // `clock` times the frames and the trace; `trace` may be null.
    ReplySchedule(RadioEmulator& radio, const link::Clock& clock, link::Trace* trace = nullptr);

    void setReplyDelay(std::uint32_t ms) { replyDelayMs_ = ms; }

    // Bytes that came in together, all stamped with the time now.
    void receive(const QByteArray& received);
    // The answers due by now, in order; empty when none is.
    QByteArray takeDue();
    // How long to wait for more bytes before the next answer is due: -1 when none waits.
    int msUntilDue() const;

    void clear() { outgoing_.clear(); }

  private:
    struct Outgoing {
        std::uint32_t dueMs;
        QByteArray bytes;
    };

    RadioEmulator& radio_;
    const link::Clock& clock_;
    link::Trace* trace_;
    std::uint32_t replyDelayMs_ = 0;
    std::deque<Outgoing> outgoing_;
};

}  // namespace zq::sim
