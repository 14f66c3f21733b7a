#pragma once

#include <vector>

namespace zq::cli {

// Ctrl+C (SIGINT) and SIGTERM, caught for as long as an object of this class lives. The handler
// only puts the signal's number on a pipe, which is safe whatever the program was doing when it
// came; the program looks at the pipe when it is ready to act (between two bytes to the radio,
// or while it waits for a typed line). The handlers in place before come back when the object
// goes. One such object at a time in a process.
class StopSignals {
  public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signals that arrived since the last call, oldest first; empty when none did.
    std::vector<int> take();
    // Readable as soon as a signal has arrived (for poll()); -1 when the signals could not be
    // caught, in which case they act as they always do.
    int descriptor() const { return readEnd_; }

  private:
    int readEnd_ = -1;
    int writeEnd_ = -1;
    bool installed_ = false;
};

}  // namespace zq::cli
