// SPDX-License-Identifier: GPL-3.0-or-later
#include "radio_connection.h"

#include "command_folders.h"

#include "link/port_check.h"
#include "link/port_check_text.h"
#include "link/port_map.h"
#include "link/settings_file.h"

#include <QDir>

#include <cstdio>

namespace zq::cli {

RadioConnection::RadioConnection(const QString& device, const QString& settingsFolder,
                                 const QString& historyFolder)
    : workbench_(settingsFoldersOf(settingsFolder), historyFolder) {
    workbench_.useDevice(device);
}

bool RadioConnection::startTrace(const QString& path, QString& error, QIODevice* standardOutput) {
    if (path == QLatin1String("-")) {
        if (!standardOutput) {
            // Each line of the trace as it happens, for a pipe that watches the transfer.
            if (!traceFile_.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered,
                                 QFileDevice::DontCloseHandle)) {
                error = QStringLiteral("standard output: %1").arg(traceFile_.errorString());
                return false;
            }
            standardOutput = &traceFile_;
        }
        trace_.emplace(*standardOutput, workbench_.clock());
        tracingLink_.emplace(workbench_.port(), *trace_);
        return true;
    }
    traceFile_.setFileName(path);
    if (!traceFile_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error =
            QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), traceFile_.errorString());
        return false;
    }
    trace_.emplace(traceFile_, workbench_.clock());
    tracingLink_.emplace(workbench_.port(), *trace_);
    return true;
}

TransferStop& RadioConnection::catchStopSignals(TerminalProgress& progress, QTextStream& err) {
    if (!stop_) {
        link::SerialLink& link =
            tracingLink_ ? static_cast<link::SerialLink&>(*tracingLink_) : workbench_.port();
        stop_.emplace(link, workbench_.clock(), progress, err);
        workbench_.routeConversationsThrough(stop_->link(), stop_->clock());
    }
    return *stop_;
}

transfer::TransferObserver& RadioConnection::observer() {
    return stop_->observer();
}

bool RadioConnection::refuseBusyPort(QTextStream& err) {
    link::PortLink& port = workbench_.port();
    link::SerialLink& link = stop_ ? stop_->link() : port;
    if (link.open() || !port.refusedAsBusy()) return false;
    err << "zq572ctl: " << link::inUseText(port.deviceName())
        << "; nothing was sent to it. Try again when it is free.\n";
    return true;
}

void RadioConnection::explainPortFailure(QTextStream& err) const {
    const link::PortLink& port = workbench_.port();
    if (port.isOpen()) return;
    // A ports.conf that was refused has been told before anything was sent (runSingleRadio).
    const QString device = port.deviceName();
    err << "zq572ctl: the port did not open: "
        << (port.lastError().isEmpty() ? device : port.lastError()) << '\n';
    const QString advice = link::permissionAdvice(device, i18n::Reader::CommandLine);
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
            return ExitCode::AckMissing;
        case transfer::TransferResult::ValuesUnwritable:
            return ExitCode::ValuesUnwritable;
    }
    return ExitCode::Failure;
}

ExitCode exitCodeOf(const fleet::RadioOutcome& outcome) {
    if (outcome.result != transfer::TransferResult::Success) return exitCodeOf(outcome.result);
    return outcome.differences.isEmpty() ? ExitCode::Success : ExitCode::VerifyMismatch;
}

}  // namespace zq::cli
