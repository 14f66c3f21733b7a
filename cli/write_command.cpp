#include "cli_prompter.h"
#include "commands.h"
#include "editor/form_state.h"
#include "files/configuration_file.h"
#include "history_keeping.h"
#include "radio_connection.h"
#include "radio_options.h"
#include "terminal_progress.h"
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
    return exitCodeOf(result);
}

}  // namespace zq::cli
