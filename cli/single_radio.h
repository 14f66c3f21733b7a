// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_context.h"
#include "exit_code.h"
#include "radio_options.h"

#include "fleet/radio_job.h"

#include <variant>

namespace zq::cli {

// One radio's read or write, as both commands run it on the port of --port: the trace, the stop
// on Ctrl+C and SIGTERM, a port another program holds refused, the history and why the port did
// not open told on stderr. The outcome, or the exit status when the command ends without one to
// use (the trace cannot be written, the port is busy, a signal stopped it: nothing of a stopped
// job is used).
//
// A trace that cannot be written (its reader went away, the disk is full) never stops the
// transfer: a write stopped there would leave the radio half-written for the sake of a record
// of it. The transfer runs to its end, the gap is told on stderr and `traceLost` set; the
// command then ends with a failure status even where the transfer succeeded (keptTrace).
std::variant<fleet::RadioOutcome, ExitCode> runSingleRadio(CommandContext& context,
                                                           const RadioOptions& options,
                                                           const fleet::RadioJob& job,
                                                           bool& traceLost);

// The command's status once its trace is known: a success with a lost trace is a failure.
inline ExitCode keptTrace(ExitCode code, bool traceLost) {
    return code == ExitCode::Success && traceLost ? ExitCode::Failure : code;
}

}  // namespace zq::cli
