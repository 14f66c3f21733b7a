#include "cli_prompter.h"
#include "commands.h"
#include "editor/form_state.h"
#include "editor/write_verification.h"
#include "files/configuration_file.h"
#include "history_keeping.h"
#include "radio_connection.h"
#include "radio_options.h"
#include "terminal_progress.h"
#include "transfer/read_from_radio.h"
#include "transfer/write_to_radio.h"

#include <unistd.h>

namespace zq::cli {

ExitCode runWrite(CommandContext& context) {
    QString error;
    const std::optional<RadioOptions> options = parseRadioOptions(context.arguments, error);
    if (!options || options->port.isEmpty() || options->files.size() != 1 ||
        !options->out.isEmpty()) {
        context.err << "zq572ctl write: "
                    << (error.isEmpty() ? QStringLiteral("expects --port DEVICE FILE.zml") : error)
                    << '\n';
        return ExitCode::Usage;
    }
    CliPrompter prompter(context.err);
    editor::FormState form(prompter);
    // A rejected file has been told through the prompter.
    if (files::openConfiguration(form, options->files.front()) != files::OpenResult::Opened)
        return ExitCode::FileRejected;

    RadioConnection connection(options->port, context.settingsFolder);
    if (!options->trace.isEmpty() && !connection.startTrace(options->trace, error)) {
        context.err << "zq572ctl write: cannot write the trace " << error << '\n';
        return ExitCode::Failure;
    }
    // What is about to go into the radio is kept first, whatever becomes of the write.
    const model::RadioConfiguration config = form.configuration();
    keepInHistory(context, config, files::HistoryEvent::Write, options->port);
    TerminalProgress progress(context.err, isatty(STDERR_FILENO) == 1);
    const transfer::TransferResult result =
        transfer::writeToRadio(config, connection.session(), connection.ports(), progress);
    progress.hideProgress();
    if (result == transfer::TransferResult::NoRadio) connection.explainPortFailure(context.err);
    if (result != transfer::TransferResult::Success || !options->verify) return exitCodeOf(result);

    // Read back what the radio now holds. A radio that stops answering is told as such (the
    // read's own message and status), never as a mismatch.
    TerminalProgress verifying(context.err, isatty(STDERR_FILENO) == 1);
    const transfer::RadioRead read =
        transfer::readFromRadio(connection.session(), connection.ports(), verifying);
    verifying.hideProgress();
    if (read.result != transfer::TransferResult::Success) return exitCodeOf(read.result);
    const codec::RadioReplies expected = transfer::expectedReadBack(config);
    const QStringList mismatches = editor::verificationReport(
        expected, read.replies, transfer::blocksDiffering(expected, read.replies));
    if (mismatches.isEmpty()) {
        context.err << "zq572ctl write: verified, the radio holds what was written\n";
        return ExitCode::Success;
    }
    context.err << "zq572ctl write: the radio does not hold what was written:\n";
    for (const QString& line : mismatches) context.out << line << '\n';
    return ExitCode::VerifyMismatch;
}

}  // namespace zq::cli
