#pragma once

#include "command_context.h"

#include "files/history.h"
#include "model/radio_configuration.h"

namespace zq::cli {

// The history folder of a command: below the context's data folder, or the user's own.
QString historyFolderOf(const CommandContext& context);

// Keeps a configuration in the history. A history that cannot be written never stops the
// command: it is said on stderr where it failed, and the command goes on.
void keepInHistory(CommandContext& context, const model::RadioConfiguration& config,
                   files::HistoryEvent event, const QString& port);

}  // namespace zq::cli
