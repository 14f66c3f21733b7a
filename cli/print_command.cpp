// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_prompter.h"
#include "commands.h"
#include "editor/form_state.h"
#include "file_arguments.h"
#include "files/configuration_file.h"
#include "files/report_layout.h"
#include "files/report_printer.h"
#include "storage/whole_file.h"

#include <QTemporaryDir>

namespace zq::cli {

namespace {

// A one-page report with its fonts is a few hundred KiB.
constexpr qint64 kLargestPdf = 64 * 1024 * 1024;

}  // namespace

ExitCode runPrint(CommandContext& context) {
    QString file;
    QString pdf;
    const QStringList& args = context.arguments;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--pdf") && i + 1 < args.size() && pdf.isEmpty()) {
            pdf = args[++i];
        } else if (!isOption(args[i]) && file.isEmpty()) {
            file = args[i];
        } else {
            context.err << "zq572ctl print: unexpected argument '" << args[i] << "'\n";
            return ExitCode::Usage;
        }
    }
    if (file.isEmpty() || pdf.isEmpty()) {
        context.err << "zq572ctl print: expects a file name and --pdf OUT.pdf\n";
        return ExitCode::Usage;
    }
    CliPrompter prompter(context.err);
    editor::FormState state(prompter);
    if (openConfigurationArgument(context, state, file) == files::OpenResult::Rejected)
        return ExitCode::FileRejected;
    // The PDF writer says only that it failed: the page is made in a folder of its own, then
    // put in place whole (or on standard output), where a failure has its reason.
    QTemporaryDir folder;
    const QString page = folder.filePath(QStringLiteral("report.pdf"));
    const storage::SmallFile made =
        folder.isValid() && files::writeReportPdf(files::reportLayout(state.configuration()), page)
            ? storage::readSmallFile(page, kLargestPdf)
            : storage::SmallFile{};
    if (!made.result.ok() || made.bytes.isEmpty()) {
        context.err << "zq572ctl print: the PDF could not be made\n";
        return ExitCode::Failure;
    }
    if (isStandardStream(pdf))
        return writeStandardOutput(context, made.bytes, u"print") ? ExitCode::Success
                                                                  : ExitCode::Failure;
    // A report is the user's own document: a link to it is followed, as an editor would.
    const storage::FileResult written =
        storage::replaceFile(pdf, made.bytes, {.links = storage::Links::Follow});
    if (!written.ok()) {
        context.err << "zq572ctl print: cannot write " << outputName(pdf) << ": "
                    << written.reason() << '\n';
        return ExitCode::Failure;
    }
    return ExitCode::Success;
}

}  // namespace zq::cli
