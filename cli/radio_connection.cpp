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

RadioConnection::RadioConnection(const QString& device, const QString& settingsFolder)
    : ports_(link::SettingsFile(settingsFoldersOf(settingsFolder))) {
    const link::PortMap map =
        link::PortMap::fromFile(ports_.settingsFile().siblingPath(link::kPortsFileName));
    portMapProblem_ = map.problem();
    port_.setPortMap(map);
    port_.setDevice(device);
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
        trace_.emplace(*standardOutput, clock_);
        tracingLink_.emplace(port_, *trace_);
        return true;
    }
    traceFile_.setFileName(path);
    if (!traceFile_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error =
            QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), traceFile_.errorString());
        return false;
    }
    trace_.emplace(traceFile_, clock_);
    tracingLink_.emplace(port_, *trace_);
    return true;
}

TransferStop& RadioConnection::catchStopSignals(TerminalProgress& progress, QTextStream& err) {
    link::SerialLink& link = tracingLink_ ? static_cast<link::SerialLink&>(*tracingLink_) : port_;
    if (!stop_) stop_.emplace(link, clock_, progress, err);
    return *stop_;
}

link::LinkSession& RadioConnection::session() {
    if (!session_) {
        if (stop_) {
            session_.emplace(link::LinkSession{stop_->link(), stop_->clock()});
        } else {
            link::SerialLink& link =
                tracingLink_ ? static_cast<link::SerialLink&>(*tracingLink_) : port_;
            session_.emplace(link::LinkSession{link, clock_});
        }
    }
    return *session_;
}

transfer::TransferObserver& RadioConnection::observer() {
    return stop_->observer();
}

bool RadioConnection::refuseBusyPort(QTextStream& err) {
    if (session().link.open() || !port_.refusedAsBusy()) return false;
    err << "zq572ctl: " << link::inUseText(port_.deviceName())
        << "; nothing was sent to it. Try again when it is free.\n";
    return true;
}

void RadioConnection::explainPortFailure(QTextStream& err) const {
    if (port_.isOpen()) return;
    if (!portMapProblem_.isEmpty())
        err << "zq572ctl: " << link::kPortsFileName
            << " not read, the defaults apply: " << portMapProblem_ << '\n';
    const QString device = port_.deviceName();
    err << "zq572ctl: the port did not open: "
        << (port_.lastError().isEmpty() ? device : port_.lastError()) << '\n';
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
