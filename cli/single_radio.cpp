// SPDX-License-Identifier: GPL-3.0-or-later
#include "single_radio.h"

#include "console.h"
#include "history_keeping.h"
#include "radio_connection.h"
#include "terminal_progress.h"

#include "link/port_map.h"

namespace zq::cli {

namespace {

// What became of the radio comes first: a write that went through must not read as lost.
void tellTraceLost(CommandContext& context, bool reading, const fleet::RadioOutcome& outcome,
                   const QString& trace, const storage::FileResult& why) {
    const bool succeeded = outcome.result == transfer::TransferResult::Success;
    context.err << (reading ? "zq572ctl read: " : "zq572ctl write: ");
    if (succeeded)
        context.err << (reading ? "the radio was read, but " : "the radio was written, but ");
    context.err << "the trace " << link::TraceFile::shownName(trace) << " is incomplete"
                << (succeeded ? "" : " as well") << ": " << why.reason() << '\n';
}

}  // namespace

ExitCode withTrace(ExitCode code, bool traceKept) {
    return !traceKept && code == ExitCode::Success ? ExitCode::Failure : code;
}

std::variant<fleet::RadioOutcome, ExitCode> runSingleRadio(CommandContext& context,
                                                           const RadioOptions& options,
                                                           const fleet::RadioJob& job,
                                                           bool* traceKept) {
    const bool reading = job.task == fleet::RadioTask::Read;
    tellNoHistoryFolder(context);
    RadioConnection connection(options.ports.front(), context.settingsFolder,
                               historyFolderOf(context));
    // COMn through a ports.conf that was refused (another user's that anyone may change, a
    // link) is the default device: said before anything is sent, so nobody writes another radio
    // unawares.
    const QString& mapProblem = connection.workbench().portMap().problem();
    if (options.ports.front().startsWith(QLatin1String("COM"), Qt::CaseInsensitive) &&
        !mapProblem.isEmpty())
        context.err << "zq572ctl: " << link::kPortsFileName
                    << " not read, the defaults apply: " << mapProblem << '\n';
    QString error;
    if (!options.trace.isEmpty() &&
        !connection.startTrace(options.trace, error, context.standardOutput)) {
        context.err << (reading ? "zq572ctl read" : "zq572ctl write") << ": cannot write the trace "
                    << error << '\n';
        return ExitCode::Failure;
    }
    TerminalProgress progress(context.err, errorIsTerminal());
    TransferStop& stop = connection.catchStopSignals(progress, context.err);
    if (connection.refuseBusyPort(context.err)) return ExitCode::NoRadio;
    // The port is this command's alone: no other conversation can have claimed it.
    workbench::RadioWorkbench& workbench = connection.workbench();
    const fleet::RadioOutcome outcome =
        reading ? *workbench.read(connection.observer())
                : *workbench.write(job.configuration, job.verify, connection.observer());
    progress.hideProgress();
    tellHistoryError(context, outcome.historyError);
    if (const storage::FileResult trace = connection.finishTrace(); !trace.ok()) {
        tellTraceLost(context, reading, outcome, options.trace, trace);
        if (traceKept) *traceKept = false;
    }
    if (stop.stoppedBy() != 0) {
        stop.tellStopped();
        return exitCodeOfSignal(stop.stoppedBy());
    }
    if (outcome.result == transfer::TransferResult::NoRadio)
        connection.explainPortFailure(context.err);
    return outcome;
}

}  // namespace zq::cli
