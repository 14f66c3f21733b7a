// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/real_clock.h"
#include "sim/pty_radio.h"
#include "sim/radio_emulator.h"

#include <QString>

#include <thread>

namespace zq::test_support {

// The emulated radio on a pseudo-terminal, served from a thread of its own, as zq572-sim
// serves it: the real serial port class opens `devicePath` as it would open a cable.
//
// The emulator belongs to the serving thread while the radio runs: look at it (image, counts,
// faults) only while it is stopped.
class RadioOnPty {
  public:
    RadioOnPty() = default;
    ~RadioOnPty() { stop(); }
    RadioOnPty(const RadioOnPty&) = delete;
    RadioOnPty& operator=(const RadioOnPty&) = delete;

    // Opens the terminal with a link at `linkPath` and starts serving; empty on success, else
    // what went wrong.
    QString start(const QString& linkPath);
    // Stops serving and closes the terminal; nothing when it is not running.
    void stop();
    bool running() const { return server_.joinable(); }

    sim::RadioEmulator& emulator();
    sim::PtyRadio& pty() { return pty_; }

  private:
    link::RealClock clock_;
    sim::RadioEmulator radio_;
    sim::PtyRadio pty_{radio_, clock_};
    std::thread server_;
};

}  // namespace zq::test_support
