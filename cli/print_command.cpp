#include "cli_prompter.h"
#include "commands.h"
#include "editor/form_state.h"
#include "files/configuration_file.h"
#include "files/report_layout.h"
#include "files/report_printer.h"

namespace zq::cli {

ExitCode runPrint(CommandContext& context) {
    QString file;
    QString pdf;
    const QStringList& args = context.arguments;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--pdf") && i + 1 < args.size() && pdf.isEmpty()) {
            pdf = args[++i];
        } else if (!args[i].startsWith(QLatin1Char('-')) && file.isEmpty()) {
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
    if (files::openConfiguration(state, file) == files::OpenResult::Rejected)
        return ExitCode::FileRejected;
    if (!files::writeReportPdf(files::reportLayout(state.configuration()), pdf)) {
        context.err << "zq572ctl print: cannot write " << pdf << '\n';
        return ExitCode::Failure;
    }
    return ExitCode::Success;
}

}  // namespace zq::cli
