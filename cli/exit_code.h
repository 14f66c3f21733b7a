// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zq::cli {

// The tool's exit status; scripts rely on these numbers.
enum class ExitCode : int {
    Success = 0,
    Failure = 1,              // anything not listed below (a file that cannot be written, ...)
    Different = 1,            // diff: the two files differ (diff has no other failure of its own)
    Usage = 2,                // unknown command, missing or extra arguments
    NoRadio = 3,              // the radio did not answer the handshake
    AckMissing = 4,           // the radio did not acknowledge a block, or refused (0x15) one
                              // that carries configuration
    FileRejected = 5,         // Open rejected the configuration file
    ValuesUnwritable = 5,     // write: the file holds a value the radio cannot hold, or no
                              // channel at all without --allow-empty; nothing was sent
    ScanSettingsInvalid = 6,  // the scan settings cannot be written to the radio
    VerifyMismatch = 7,       // write --verify: the radio does not hold what was written
    // read: the radio holds codes the configuration cannot hold as the radio means them; the
    // file and the history (with the radio's raw memory) were written, the codes told on stderr.
    // Distinct from 0 so that a script never passes such a file on as a radio's true copy.
    CodesUndecoded = 8,
    VerifyIncomplete = 9,  // write --verify: the write went to its end, but the read-back
                           // broke off, so whether the radio holds it is not known
    // Stopped by a signal, as a shell numbers it (128 + the signal); main() then ends the
    // program by that signal, once the port is closed and the terminal restored.
    StoppedByHangUp = 129,     // SIGHUP (the terminal closed)
    StoppedByInterrupt = 130,  // Ctrl+C (SIGINT)
    StoppedByQuit = 131,       // Ctrl+\ (SIGQUIT)
    StoppedByTerminate = 143,  // SIGTERM
};

inline int toInt(ExitCode code) {
    return static_cast<int>(code);
}

// The status of a command stopped by `signal` (SIGINT, SIGTERM, SIGHUP or SIGQUIT).
ExitCode exitCodeOfSignal(int signal);
// The signal to end the program with for `code`, 0 for a code that is not a stop.
int signalOfExitCode(ExitCode code);

}  // namespace zq::cli
