#include "history_keeping.h"

#include "command_folders.h"

namespace zq::cli {

QString historyFolderOf(const CommandContext& context) {
    return files::historyFolder(dataFolderOf(context));
}

void keepInHistory(CommandContext& context, const model::RadioConfiguration& config,
                   files::HistoryEvent event, const QString& port) {
    files::History history(historyFolderOf(context));
    const files::History::Kept kept = history.keep(config, event, port);
    if (!kept.ok())
        context.err << "zq572ctl: the history was not written (" << kept.error
                    << "); going on without it\n";
}

}  // namespace zq::cli
