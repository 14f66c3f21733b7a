// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_keeping.h"

#include "command_folders.h"

#include "files/history.h"

namespace zq::cli {

QString historyFolderOf(const CommandContext& context) {
    // The history folder is derived from the data folder; it is empty when there is no data
    // folder.
    return files::historyFolder(dataFolderOf(context));
}

bool tellNoHistoryFolder(CommandContext& context) {
    const QString problem = dataFolderProblemOf(context);
    // An empty problem means there is a data folder; nothing is printed and the caller goes on.
    if (problem.isEmpty()) return false;
    context.err << "zq572ctl: no history is kept (" << problem << ")\n";
    return true;
}

void tellHistoryError(CommandContext& context, const QString& error) {
    // An empty error means the history was kept, and nothing is printed.
    if (!error.isEmpty())
        context.err << "zq572ctl: the history was not written (" << error
                    << "); going on without it\n";
}

}  // namespace zq::cli
