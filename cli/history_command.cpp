// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"
#include "history_keeping.h"

#include "files/history.h"

#include <QDir>

namespace zq::cli {

// Lists the newest configurations kept from reads and writes, newest first, one path a line,
// so that a dealer can open, show or diff what a radio held.
ExitCode runHistory(CommandContext& context) {
    int count = 20;
    const QStringList& args = context.arguments;
    if (!args.isEmpty()) {
        bool ok = false;
        if (args.size() == 2 && args[0] == QLatin1String("--count")) count = args[1].toInt(&ok);
        if (!ok || count < 1) {
            context.err << "zq572ctl history: expects [--count N] with N of 1 or more\n";
            return ExitCode::Usage;
        }
    }
    if (tellNoHistoryFolder(context)) return ExitCode::Failure;
    const files::History history(historyFolderOf(context));
    for (const QString& path : history.newest(count))
        context.out << QDir::toNativeSeparators(path) << '\n';
    return ExitCode::Success;
}

}  // namespace zq::cli
