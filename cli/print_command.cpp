// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_prompter.h"
#include "commands.h"
#include "editor/form_state.h"
#include "file_arguments.h"
#include "files/configuration_file.h"
#include "files/report_layout.h"
#include "files/report_printer.h"
#include "storage/whole_file.h"

namespace zq::cli {

ExitCode runPrint(CommandContext& context) {
    QString file;
    QString pdf;
    const QStringList& args = context.arguments;
    // "--pdf" takes the next argument once, and the first non-option is the file. Anything else,
    // such as a second file or a second "--pdf", is a usage error.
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
    // Both a file and a PDF are needed.
    if (file.isEmpty() || pdf.isEmpty()) {
        context.err << "zq572ctl print: expects a file name and --pdf OUT.pdf\n";
        return ExitCode::Usage;
    }
    CliPrompter prompter(context.err);
    editor::FormState state(prompter);
    // Only a rejected file stops here; any other open result goes on to the report.
    if (openConfigurationArgument(context, state, file) == files::OpenResult::Rejected)
        return ExitCode::FileRejected;
    const QByteArray made = files::reportPdf(files::reportLayout(state.configuration()));
    // An empty byte array is taken as a failure to make the PDF.
    if (made.isEmpty()) {
        context.err << "zq572ctl print: the PDF could not be made\n";
        return ExitCode::Failure;
    }
    // A standard-stream name sends the PDF bytes to standard output and writes no file.
    if (isStandardStream(pdf))
        return writeStandardOutput(context, made, u"print") ? ExitCode::Success : ExitCode::Failure;
    // Like a trace or a picture, never written through a link: a link's target is not the file
    // named, and may be anything.
    const storage::FileResult written =
        storage::replaceFile(pdf, made, {.links = storage::Links::Refuse});
    // The reason comes from the file layer, with the name as the user gave it.
    if (!written.ok()) {
        context.err << "zq572ctl print: cannot write " << outputName(pdf) << ": "
                    << written.reason() << '\n';
        return ExitCode::Failure;
    }
    return ExitCode::Success;
}

}  // namespace zq::cli
