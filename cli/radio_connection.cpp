// SPDX-License-Identifier: GPL-3.0-or-later
#include "radio_connection.h"

#include "command_folders.h"

#include "link/port_check.h"
#include "link/port_check_text.h"
#include "link/port_map.h"
#include "link/settings_file.h"

namespace zq::cli {

// The workbench is built on the settings folders and the history folder first; only then is the
// device chosen.
RadioConnection::RadioConnection(const QString& device, const QString& settingsFolder,
                                 const QString& historyFolder)
    : workbench_(settingsFoldersOf(settingsFolder), historyFolder) {
    workbench_.useDevice(device);
}

// "-" is written as it happens, line by line, for a pipe that watches the transfer.
bool RadioConnection::startTrace(const QString& path, QString& error, QIODevice* standardOutput) {
    // Started with the workbench's clock, so the trace's times match the conversation's.
    const storage::FileResult started = traceFile_.start(path, workbench_.clock(), standardOutput);
    if (!started.ok()) {
        error = QStringLiteral("%1: %2").arg(link::TraceFile::shownName(path), started.reason());
        return false;
    }
    // The tracing link wraps the workbench port. catchStopSignals takes it when it exists, so a
    // trace must be started before then, or conversations bypass it.
    tracingLink_.emplace(workbench_.port(), *traceFile_.trace());
    return true;
}

storage::FileResult RadioConnection::finishTrace() {
    // With no trace started a default FileResult is returned, which counts as success.
    if (!tracingLink_) return {};
    return traceFile_.finish();
}

TransferStop& RadioConnection::catchStopSignals(TerminalProgress& progress, QTextStream& err) {
    // Only the first call makes the stop; later calls return it and ignore the progress and stream
    // given.
    if (!stop_) {
        link::SerialLink& link =
            tracingLink_ ? static_cast<link::SerialLink&>(*tracingLink_) : workbench_.port();
        stop_.emplace(link, workbench_.clock(), progress, err);
        // Every conversation now goes through the stop's link and clock, so a stop signal reaches
        // the transfer under way.
        workbench_.routeConversationsThrough(stop_->link(), stop_->clock());
    }
    return *stop_;
}

transfer::TransferObserver& RadioConnection::observer() {
    // Dereferences stop_, so catchStopSignals must have been called before this.
    return stop_->observer();
}

bool RadioConnection::refuseBusyPort(QTextStream& err) {
    link::PortLink& port = workbench_.port();
    // Opens through the stop's link when there is one, so the open takes the same path as the
    // conversations.
    link::SerialLink& link = stop_ ? stop_->link() : port;
    // Returns false when the port opened, and also when it failed for a reason other than being
    // busy; that failure is left to the transfer.
    if (link.open() || !port.refusedAsBusy()) return false;
    err << "zq572ctl: " << link::inUseText(port.deviceName())
        << "; nothing was sent to it. Try again when it is free.\n";
    return true;
}

void RadioConnection::explainPortFailure(QTextStream& err) const {
    const link::PortLink& port = workbench_.port();
    // An open port needs no explaining.
    if (port.isOpen()) return;
    // A ports.conf that was refused has been told before anything was sent (runSingleRadio).
    const QString device = port.deviceName();
    err << "zq572ctl: the port did not open: "
        << (port.lastError().isEmpty() ? device : port.lastError()) << '\n';
    const QString advice = link::permissionAdvice(device, i18n::Reader::CommandLine);
    // Advice is printed only when there is some for this device.
    if (!advice.isEmpty()) err << "zq572ctl: " << advice << '\n';
}

ExitCode exitCodeOf(transfer::TransferResult result) {
    switch (result) {
        case transfer::TransferResult::Success:
            return ExitCode::Success;
        case transfer::TransferResult::ScanSettingsInvalid:
            return ExitCode::ScanSettingsInvalid;
        case transfer::TransferResult::NoRadio:
            return ExitCode::NoRadio;
        case transfer::TransferResult::ConnectionError:
        // Both a broken conversation and blocks the radio refused end with the same status.
        case transfer::TransferResult::BlocksRefused:
            return ExitCode::AckMissing;
        case transfer::TransferResult::ValuesUnwritable:
            return ExitCode::ValuesUnwritable;
    }
    // Reached only for a result outside the cases above.
    return ExitCode::Failure;
}

ExitCode exitCodeOf(const fleet::RadioOutcome& outcome) {
    // The radio was written; only the verify could not tell.
    if (outcome.verifyIncomplete) return ExitCode::VerifyIncomplete;
    if (outcome.result != transfer::TransferResult::Success) return exitCodeOf(outcome.result);
    // A successful transfer whose verify found differences ends as VerifyMismatch.
    return outcome.differences.isEmpty() ? ExitCode::Success : ExitCode::VerifyMismatch;
}

}  // namespace zq::cli
