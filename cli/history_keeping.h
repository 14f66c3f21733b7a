// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_context.h"

#include <QString>

namespace zq::cli {

// The history folder of a command: below the context's data folder, or the user's own; empty
// when there is no data folder.
QString historyFolderOf(const CommandContext& context);

// Says on stderr that no history can be kept, and why, when there is no data folder; true then.
bool tellNoHistoryFolder(CommandContext& context);

// Says on stderr where keeping the history failed, when it did (`error` not empty). A history
// that cannot be written never stops a command.
void tellHistoryError(CommandContext& context, const QString& error);

}  // namespace zq::cli
