#include "cli_prompter.h"
#include "commands.h"
#include "editor/form_state.h"
#include "file_arguments.h"
#include "files/configuration_file.h"
#include "files/report_layout.h"
#include "files/report_printer.h"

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
    const std::vector<files::ReportItem> report = files::reportLayout(state.configuration());
    if (!isStandardStream(pdf)) {
        if (!files::writeReportPdf(report, pdf)) {
            context.err << "zq572ctl print: cannot write " << outputName(pdf) << '\n';
            return ExitCode::Failure;
        }
        return ExitCode::Success;
    }
    // The PDF writer writes files only: the page goes to standard output through one.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    const storage::SmallFile page = folder.isValid() && files::writeReportPdf(report, path)
                                        ? storage::readSmallFile(path, kLargestPdf)
                                        : storage::SmallFile{};
    if (!page.result.ok() || page.bytes.isEmpty()) {
        context.err << "zq572ctl print: cannot make the PDF for standard output\n";
        return ExitCode::Failure;
    }
    return writeStandardOutput(context, page.bytes) ? ExitCode::Success : ExitCode::Failure;
}

}  // namespace zq::cli
