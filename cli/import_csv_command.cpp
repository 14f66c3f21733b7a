// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_prompter.h"
#include "commands.h"
#include "editor/form_state.h"
#include "file_arguments.h"
#include "files/channel_plan_csv.h"
#include "files/configuration_file.h"
#include "history_keeping.h"
#include "i18n/shown_text.h"

#include <QDir>
#include <QFileInfo>

namespace zq::cli {

namespace {

// What a radio held is never changed afterwards, not even on request.
bool isKeptInHistory(const CommandContext& context, const QString& path) {
    // Without a data folder there is no history, so no file can be in it.
    const QString folder = historyFolderOf(context);
    if (folder.isEmpty()) return false;
    // The canonical path resolves links and "..", so another spelling of the same folder still
    // matches. It is empty when the folder does not exist, and then nothing is taken to be in the
    // history.
    const QString history = QDir(folder).canonicalPath();
    // QFileInfo::canonicalPath is the file's own folder, so only files directly in the history
    // folder match, not files in folders below it.
    return !history.isEmpty() && QFileInfo(path).canonicalPath() == history;
}

}  // namespace

ExitCode runImportCsv(CommandContext& context) {
    QStringList arguments = context.arguments;
    // removeAll drops every "--renumber", wherever it stands, before the two file names are
    // counted.
    const bool renumber = arguments.removeAll(QStringLiteral("--renumber")) > 0;
    if (arguments.size() != 2 || isOption(arguments[0]) || isOption(arguments[1])) {
        context.err << "zq572ctl import-csv: expects a CSV file and a configuration file\n";
        return ExitCode::Usage;
    }
    const QString& csv = arguments[0];
    const QString& configuration = arguments[1];
    // The configuration is read and then replaced, which a standard stream cannot be.
    if (isStandardStream(configuration)) {
        context.err << "zq572ctl import-csv: the configuration is changed in place, so it must be "
                       "a file, not standard output\n";
        return ExitCode::Usage;
    }
    CliPrompter prompter(context.err);
    editor::FormState state(prompter);
    const bool exists = QFileInfo::exists(configuration);
    // Checked before anything is opened or changed.
    if (exists && isKeptInHistory(context, configuration)) {
        context.err << "zq572ctl import-csv: " << QDir::toNativeSeparators(configuration)
                    << " is kept in the history and never changed; import into a copy\n";
        return ExitCode::Failure;
    }
    if (!exists) {
        // A file that does not exist yet starts from the reset configuration; the import may then
        // choose the band (chooseBand below).
        state.resetConfiguration();
    } else if (openConfigurationArgument(context, state, configuration) ==
               files::OpenResult::Rejected) {
        return ExitCode::FileRejected;
    }

    const files::CsvImportResult result =
        importPlanArgument(context, state, csv, {.chooseBand = !exists, .renumber = renumber});
    // Prints each problem as "file:line: reason". A line of 0 or less is printed with no line
    // number.
    const auto list = [&](const std::vector<files::CsvProblem>& lines) {
        for (const files::CsvProblem& problem : lines) {
            context.err << inputName(csv);
            if (problem.line > 0) context.err << ':' << problem.line;
            context.err << ": " << i18n::shownText(problem.reason) << '\n';
        }
    };
    // Nothing is saved when the import failed: all problems are listed and the file is left as it
    // was.
    if (!result.ok) {
        list(result.problems);
        if (result.renumberHelps)
            context.err << "zq572ctl import-csv: --renumber puts the rows in file order into "
                           "CH01..CH16\n";
        return ExitCode::Failure;
    }
    // Warnings are listed but the import still goes on to be saved.
    list(result.warnings);
    // The file named is the one to change, even when an earlier save marked it read-only. A
    // failure has already been told through the prompter.
    if (files::replaceConfiguration(state, configuration) != files::SaveResult::Saved)
        return ExitCode::Failure;
    // Says "1 channel" or, for any other count, e.g. 3, "3 channels".
    context.out << result.imported << (result.imported == 1 ? " channel" : " channels") << " of "
                << inputName(csv) << " imported into " << QDir::toNativeSeparators(configuration)
                << '\n';
    return ExitCode::Success;
}

}  // namespace zq::cli
