#include "cli_prompter.h"
#include "commands.h"
#include "editor/form_state.h"
#include "files/configuration_file.h"
#include "history_keeping.h"
#include "radio_connection.h"
#include "radio_options.h"
#include "terminal_progress.h"
#include "transfer/read_from_radio.h"

#include <unistd.h>

namespace zq::cli {

ExitCode runRead(CommandContext& context) {
    QString error;
    const std::optional<RadioOptions> options = parseRadioOptions(context.arguments, error);
    if (!options || options->port.isEmpty() || options->out.isEmpty() ||
        !options->files.isEmpty()) {
        context.err << "zq572ctl read: "
                    << (error.isEmpty() ? QStringLiteral("expects --port DEVICE --out FILE.zml")
                                        : error)
                    << '\n';
        return ExitCode::Usage;
    }
    RadioConnection connection(options->port, context.settingsFolder);
    if (!options->trace.isEmpty() && !connection.startTrace(options->trace, error)) {
        context.err << "zq572ctl read: cannot write the trace " << error << '\n';
        return ExitCode::Failure;
    }
    TerminalProgress progress(context.err, isatty(STDERR_FILENO) == 1);
    const transfer::RadioRead read =
        transfer::readFromRadio(connection.session(), connection.ports(), progress);
    progress.hideProgress();
    if (read.result != transfer::TransferResult::Success) {
        if (read.result == transfer::TransferResult::NoRadio)
            connection.explainPortFailure(context.err);
        return exitCodeOf(read.result);
    }
    CliPrompter prompter(context.err);
    editor::FormState form(prompter);
    form.applyRadioReplies(read.replies);
    keepInHistory(context, form.configuration(), files::HistoryEvent::Read, options->port);
    return files::saveConfiguration(form, options->out) == files::SaveResult::Saved
               ? ExitCode::Success
               : ExitCode::Failure;
}

}  // namespace zq::cli
