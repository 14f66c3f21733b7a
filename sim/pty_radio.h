// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/clock.h"
#include "link/trace.h"
#include "sim/radio_emulator.h"
#include "sim/reply_schedule.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace zq::sim {

// Puts a RadioEmulator behind a pseudo-terminal: the utility opens the terminal's device (or a
// symbolic link to it) as its serial port. The runner keeps a handle on the device itself so
// that the terminal stays usable while no program has it open, and serves bytes as they come,
// asleep in poll() in between. run() blocks until requestStop(), which a signal handler or
// another thread may call.
class PtyRadio {
  public:
    // `clock` times the frames and the trace; `trace` may be null.
    PtyRadio(RadioEmulator& radio, const link::Clock& clock, link::Trace* trace = nullptr);
    ~PtyRadio();

    PtyRadio(const PtyRadio&) = delete;
    PtyRadio& operator=(const PtyRadio&) = delete;

    // Creates the pseudo-terminal in raw mode and, when `linkPath` is not empty, a symbolic link
    // to it there (replacing a stale link, never another kind of file). Empty on success, else
    // what went wrong.
    QString open(const QString& linkPath = {});
    // The terminal device the utility opens (/dev/pts/N); empty before open().
    QString devicePath() const { return devicePath_; }

    // Answers are held back this long after the byte that caused them.
    void setReplyDelay(std::uint32_t ms) { schedule_.setReplyDelay(ms); }

    // Serves until requestStop(); false when it stopped on an error of the terminal.
    bool run();
    // Safe to call from a signal handler or another thread.
    void requestStop();

    // Closes the terminal (the utility's side then sees the device go away) and removes the
    // link. Also done by the destructor.
    void close();

  private:
    void flushDue();

    ReplySchedule schedule_;
    int master_ = -1;
    int slave_ = -1;
    int stopPipe_[2] = {-1, -1};
    QString devicePath_;
    QString linkPath_;
    QByteArray unwritten_;  // answer bytes the terminal did not take yet
};

}  // namespace zq::sim
