// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace zq::cli {

// Ctrl+C (SIGINT), SIGTERM, a closed terminal (SIGHUP) and Ctrl+\ (SIGQUIT), caught for as long
// as an object of this class lives. The handler
// only puts the signal's number on a pipe, which is safe whatever the program was doing when it
// came; the program looks at the pipe when it is ready to act (between two bytes to the radio,
// or while it waits for a typed line). The handlers in place before come back when the object
// goes. One such object at a time in a process.
//
// On Windows the console's Ctrl+C and Ctrl+Break count as SIGINT, and its closing (the window
// closed, the user logging off, the system shutting down) as SIGTERM. The handler runs on a
// thread of its own there and sets an event; for a closing console, which ends the program as
// soon as the handler returns, it first gives the program a few seconds to close its port.
class StopSignals {
  public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signals that arrived since the last call, oldest first; empty when none did.
    std::vector<int> take();
#ifdef _WIN32
    // An event handle, set as soon as a signal has arrived (for WaitForMultipleObjects or
    // QWinEventNotifier); null when the signals could not be caught.
    void* event() const {
        return event_;
    }
#else
    // Readable as soon as a signal has arrived (for poll()); -1 when the signals could not be
    // caught, in which case they act as they always do.
    int descriptor() const {
        return readEnd_;
    }
#endif

  private:
#ifdef _WIN32
    void* event_ = nullptr;
#else
    int readEnd_ = -1;
    int writeEnd_ = -1;
#endif
    bool installed_ = false;
};

}  // namespace zq::cli
