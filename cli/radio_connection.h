// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exit_code.h"
#include "terminal_progress.h"
#include "transfer_stop.h"

#include "fleet/radio_job.h"
#include "link/trace_file.h"
#include "transfer/transfer_observer.h"
#include "workbench/radio_workbench.h"

#include <QTextStream>

#include <memory>
#include <optional>

namespace zq::cli {

// The radio workbench of one read or write from the command line, on the device given, with
// the optional trace and the stop on Ctrl+C around its conversations.
class RadioConnection {
  public:
    // `device` is a path or COM1..COM4 (mapped by ports.conf); `settingsFolder` empty means the
    // program's folders. The history goes into `historyFolder`.
    RadioConnection(const QString& device, const QString& settingsFolder,
                    const QString& historyFolder);

    // Opens the trace file; false (with the reason in `error`) when it cannot be written. For
    // "-" the trace goes to `standardOutput`, or the process's when that is null.
    // Called before catchStopSignals().
    bool startTrace(const QString& path, QString& error, QIODevice* standardOutput = nullptr);
    // Ends the trace, if one was started: success when every line of it was kept.
    storage::FileResult finishTrace();

    // From here on Ctrl+C and SIGTERM act as TransferStop says, with `progress` as the
    // transfer's view. Called before the first conversation.
    TransferStop& catchStopSignals(TerminalProgress& progress, QTextStream& err);

    workbench::RadioWorkbench& workbench() { return workbench_; }
    // The view to give the workbench: the one given to catchStopSignals, through its stop.
    transfer::TransferObserver& observer();

    // Opens the port before the transfer does; false, with the programs that hold it named on
    // `err`, when another program (or another path to the same device) has it. A port that
    // does not open for another reason is left to the transfer, which reports it.
    bool refuseBusyPort(QTextStream& err);

    // After a failed transfer: why the port did not open, if it did not, and for a device the
    // user may not use, the group that may.
    void explainPortFailure(QTextStream& err) const;

  private:
    workbench::RadioWorkbench workbench_;
    link::TraceFile traceFile_;
    std::optional<link::TracingLink> tracingLink_;
    std::optional<TransferStop> stop_;
};

ExitCode exitCodeOf(transfer::TransferResult result);
// A radio's job: the transfer's status, or VerifyMismatch when the radio does not hold what was
// written.
ExitCode exitCodeOf(const fleet::RadioOutcome& outcome);

}  // namespace zq::cli
