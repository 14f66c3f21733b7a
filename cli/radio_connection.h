// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exit_code.h"
#include "terminal_progress.h"
#include "transfer_stop.h"

#include "fleet/radio_job.h"
#include "link/link_session.h"
#include "link/port_link.h"
#include "link/port_selection.h"
#include "link/real_clock.h"
#include "link/trace.h"
#include "transfer/transfer_observer.h"

#include <QFile>
#include <QTextStream>

#include <memory>
#include <optional>

namespace zq::cli {

// The serial port, clock, optional trace and port settings of one read or write from the
// command line, set up as the window sets up its own.
class RadioConnection {
  public:
    // `device` is a path or COM1..COM4 (mapped by ports.conf); `settingsFolder` empty means the
    // program's folders.
    RadioConnection(const QString& device, const QString& settingsFolder);

    // Opens the trace file; false (with the reason in `error`) when it cannot be written. For
    // "-" the trace goes to `standardOutput`, or the process's when that is null.
    // Called before the first use of session().
    bool startTrace(const QString& path, QString& error, QIODevice* standardOutput = nullptr);

    // From here on Ctrl+C and SIGTERM act as TransferStop says, with `progress` as the
    // transfer's view. Called before the first use of session().
    TransferStop& catchStopSignals(TerminalProgress& progress, QTextStream& err);

    link::LinkSession& session();
    link::PortSelection& ports() { return ports_; }
    // The view to give the transfer: the one given to catchStopSignals, through its stop.
    transfer::TransferObserver& observer();

    // Opens the port before the transfer does; false, with the programs that hold it named on
    // `err`, when another program (or another path to the same device) has it. A port that
    // does not open for another reason is left to the transfer, which reports it.
    bool refuseBusyPort(QTextStream& err);

    // After a failed transfer: why the port did not open, if it did not, and for a device the
    // user may not use, the group that may.
    void explainPortFailure(QTextStream& err) const;

  private:
    link::PortSelection ports_;
    QString portMapProblem_;  // why ports.conf was refused, if it was
    link::PortLink port_;
    link::RealClock clock_;
    QFile traceFile_;
    std::optional<link::Trace> trace_;
    std::optional<link::TracingLink> tracingLink_;
    std::optional<TransferStop> stop_;
    std::optional<link::LinkSession> session_;
};

ExitCode exitCodeOf(transfer::TransferResult result);
// A radio's job: the transfer's status, or VerifyMismatch when the radio does not hold what was
// written.
ExitCode exitCodeOf(const fleet::RadioOutcome& outcome);

}  // namespace zq::cli
