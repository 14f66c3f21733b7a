// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_context.h"
#include "exit_code.h"
#include "radio_options.h"

#include "fleet/radio_job.h"

namespace zq::cli {

// The read or the write on every --port at once: a progress line per radio on a terminal, then
// a table of port, result and time. A read saves each radio into its own file in --out-dir.
// Exit status 0 when every radio succeeded, otherwise that of the first failure in port order.
ExitCode runFleetCommand(CommandContext& context, const RadioOptions& options,
                         const fleet::RadioJob& job);

}  // namespace zq::cli
