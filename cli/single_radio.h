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
// A trace that could not be kept whole (a full disk) never stops the transfer; it is told on
// stderr after it, saying what became of the radio, and `traceKept` is set false: the command
// then ends as withTrace says.
std::variant<fleet::RadioOutcome, ExitCode> runSingleRadio(CommandContext& context,
                                                           const RadioOptions& options,
                                                           const fleet::RadioJob& job,
                                                           bool* traceKept = nullptr);

// The status of a command whose trace was not kept: Failure where the command had succeeded
// (the trace asked for is not there), the command's own failure otherwise, which tells more.
ExitCode withTrace(ExitCode code, bool traceKept);

}  // namespace zq::cli
