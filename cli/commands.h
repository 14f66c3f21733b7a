// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_context.h"
#include "exit_code.h"

namespace zq::cli {

// One function per command, each in its own file; command_table.cpp lists them.
ExitCode runNew(CommandContext& context);
ExitCode runShow(CommandContext& context);
ExitCode runDiff(CommandContext& context);
ExitCode runPrint(CommandContext& context);
ExitCode runExportCsv(CommandContext& context);
ExitCode runImportCsv(CommandContext& context);
ExitCode runRead(CommandContext& context);
ExitCode runWrite(CommandContext& context);
ExitCode runPorts(CommandContext& context);
ExitCode runServicePassword(CommandContext& context);
ExitCode runHistory(CommandContext& context);

}  // namespace zq::cli
