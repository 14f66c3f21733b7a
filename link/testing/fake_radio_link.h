// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/serial_link.h"
#include "link/testing/virtual_clock.h"

#include <QByteArray>

#include <cstdint>
#include <deque>
#include <functional>

namespace zq::link::testing {

// A link to a scripted radio on a virtual clock. Every byte sent is handed to the responder at
// the clock's current time; its answer becomes available to takeAll() after the reply latency
// (the first byte after `firstByteMs`, each further byte `perByteMs` later; both 0 by default,
// 9600 baud puts about 1 ms between bytes). Sends, takes, opens and closes are recorded in the
// clock's timeline.
//
//     VirtualClock clock;
//     zq::sim::RadioEmulator radio;
//     FakeRadioLink link(clock, [&](std::uint8_t b, std::uint32_t t) {
//         return radio.receive(b, t);
//     });
class FakeRadioLink final : public SerialLink {
  public:
    using Responder = std::function<QByteArray(std::uint8_t byte, std::uint32_t atMs)>;

    // Without a responder the port is open but nobody answers.
    explicit FakeRadioLink(VirtualClock& clock, Responder responder = {});

    // Called by the responder, it already applies to the answer the responder returns.
    void setReplyLatency(std::uint32_t firstByteMs, std::uint32_t perByteMs);
    // A port that does not exist or is busy: open() fails and nothing can be sent.
    void setOpenFails(bool fails) { openFails_ = fails; }

    bool open() override;
    void close() override;
    bool isOpen() const override { return open_; }
    void setPortNumber(int n) override;
    bool sendByte(std::uint8_t byte) override;
    QByteArray takeAll() override;

    int portNumber() const { return portNumber_; }
    int openCount() const { return openCount_; }
    // Every byte that reached the radio, in order.
    const QByteArray& sent() const { return sent_; }

  private:
    struct Pending {
        std::uint32_t dueMs;
        char byte;
    };

    VirtualClock& clock_;
    Responder responder_;
    std::uint32_t firstByteMs_ = 0;
    std::uint32_t perByteMs_ = 0;
    bool openFails_ = false;
    bool open_ = false;
    int portNumber_ = 1;
    int openCount_ = 0;
    QByteArray sent_;
    std::deque<Pending> pending_;
};

}  // namespace zq::link::testing
