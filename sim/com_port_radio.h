// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/clock.h"
#include "link/trace.h"
#include "link/win32_com_port.h"
#include "sim/radio_emulator.h"
#include "sim/reply_schedule.h"

#include <QString>

#include <atomic>
#include <cstdint>

namespace zq::sim {

// Puts a RadioEmulator behind a Windows COM port, for Windows, which has no pseudo-terminals:
// one end of a null-modem pair (two virtual COM ports wired to each other, or two real ports
// and a cable), the utility opening the other end. It answers with the same logic and timing as
// PtyRadio. run() blocks until requestStop(), which a console handler or another thread may call.
class ComPortRadio {
  public:
    // `clock` times the frames and the trace; `trace` may be null.
    ComPortRadio(RadioEmulator& radio, const link::Clock& clock, link::Trace* trace = nullptr);

    ComPortRadio(const ComPortRadio&) = delete;
    ComPortRadio& operator=(const ComPortRadio&) = delete;

    // Opens "COMn" (or a device name such as "\\.\COM12"). Empty on success, else what went
    // wrong.
    QString open(const QString& port);
    void setReplyDelay(std::uint32_t ms) { schedule_.setReplyDelay(ms); }

    // Serves until requestStop(); false when it stopped on an error of the port, which
    // lastError() then describes.
    bool run();
    void requestStop() { stop_ = true; }
    QString lastError() const { return lastError_; }

    void close();

  private:
    QString errorText(unsigned long code) const;

    ReplySchedule schedule_;
    link::Win32ComPort port_;
    QString portName_;
    QString lastError_;
    std::atomic<bool> stop_{false};
};

}  // namespace zq::sim
