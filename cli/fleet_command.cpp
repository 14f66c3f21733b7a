// SPDX-License-Identifier: GPL-3.0-or-later
#include "fleet_command.h"

#include "cli_prompter.h"
#include "command_folders.h"
#include "console.h"
#include "fleet_progress.h"
#include "history_keeping.h"
#include "radio_connection.h"
#include "single_radio.h"
#include "stop_signals.h"
#include "text_columns.h"
#include "undecoded_warning.h"

#include "editor/form_state.h"
#include "files/configuration_file.h"
#include "fleet/fleet_run.h"
#include "fleet/radio_outcome_text.h"
#include "link/port_check_text.h"
#include "storage/stream_file.h"
#include "workbench/radio_workbench.h"

#include <QDir>
#ifdef Q_OS_WIN
#include <QWinEventNotifier>
#else
#include <QSocketNotifier>
#endif

#include <atomic>

namespace zq::cli {

namespace {

struct RadioEnd {
    ExitCode code = ExitCode::Success;
    QString result;
};

// Saves what a radio held into its own file of the folder.
RadioEnd saveRead(CommandContext& context, const fleet::FleetRadio& radio, const QString& path) {
    CliPrompter prompter(context.err);
    editor::FormState form(prompter);
    form.applyRadioReplies(radio.outcome.replies);
    if (files::saveConfiguration(form, path) != files::SaveResult::Saved)
        return {
            ExitCode::Failure,
            QStringLiteral("read, but %1 could not be saved").arg(QDir::toNativeSeparators(path))};
    const QString readInto = QStringLiteral("read into %1").arg(QDir::toNativeSeparators(path));
    if (tellUndecodedCodes(context, form.undecodedCodes(), radio.outcome.memoryPath, radio.port))
        return {ExitCode::CodesUndecoded,
                readInto + QStringLiteral(", with codes it could not decode")};
    return {ExitCode::Success, readInto};
}

QString seconds(std::int64_t ms) {
    return QStringLiteral("%1 s").arg(static_cast<double>(ms) / 1000.0, 0, 'f', 1);
}

}  // namespace

ExitCode runFleetCommand(CommandContext& context, const RadioOptions& options,
                         const fleet::RadioJob& job) {
    const bool reading = job.task == fleet::RadioTask::Read;
    const QString command = reading ? QStringLiteral("read") : QStringLiteral("write");
    tellNoHistoryFolder(context);
    workbench::RadioWorkbench workbench(settingsFoldersOf(context.settingsFolder),
                                        historyFolderOf(context));
    // Told before any trace file is made.
    if (const QString twice =
            fleet::repeatedPort(options.ports, settingsFoldersOf(context.settingsFolder));
        !twice.isEmpty()) {
        context.err << "zq572ctl " << command << ": " << twice
                    << " names a port already given; each radio needs a port of its own\n";
        return ExitCode::Usage;
    }
    const QStringList names = fleet::fileNamesPerPort(options.ports);
    QStringList traceFiles;
    if (options.trace == QLatin1String("-")) {
        context.err << "zq572ctl " << command
                    << ": several radios need a trace file each; standard output is one\n";
        return ExitCode::Usage;
    }
    if (!options.trace.isEmpty()) {
        for (const QString& name : names) {
            const QString path = fleet::withNamePart(options.trace, name);
            // Made (never through a link) before any radio is touched.
            storage::StreamFile trace;
            if (const storage::FileResult made = trace.create(path); !made.ok()) {
                context.err << "zq572ctl " << command << ": cannot write the trace "
                            << QDir::toNativeSeparators(path) << ": " << made.reason() << '\n';
                return ExitCode::Failure;
            }
            traceFiles.append(path);
        }
    }
    if (reading && !QDir().mkpath(options.outDir)) {
        context.err << "zq572ctl read: cannot make the folder "
                    << QDir::toNativeSeparators(options.outDir) << '\n';
        return ExitCode::Failure;
    }

    std::vector<fleet::FleetRadio> radios;
    int stoppedBy = 0;
    {
        FleetProgress progress(context.err, errorIsTerminal(), options.ports);
        // Ctrl+C and SIGTERM: a read stops at once; a write goes on after the first (stopping
        // would leave radios half-written) and stops at the second.
        StopSignals signals_;
        std::atomic<bool> stop{false};
        bool warned = false;
#ifdef Q_OS_WIN
        QWinEventNotifier notifier(signals_.event());
        notifier.setEnabled(signals_.event() != nullptr);
        QObject::connect(&notifier, &QWinEventNotifier::activated, [&] {
#else
        QSocketNotifier notifier(signals_.descriptor(), QSocketNotifier::Read);
        notifier.setEnabled(signals_.descriptor() >= 0);
        QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
#endif
            for (const int signal : signals_.take()) {
                if (stoppedBy != 0) return;
                if (!reading && !warned) {
                    warned = true;
                    progress.note(QStringLiteral(
                        "zq572ctl: stopping now would leave the radios half-written; the writes "
                        "go on (a second Ctrl+C or SIGTERM stops them, and the radios must then "
                        "be written again)"));
                    continue;
                }
                stoppedBy = signal;
                stop = true;
            }
        });
        radios = workbench.runFleet(job, options.ports, progress, traceFiles, &stop).radios;
    }
    if (stoppedBy != 0) {
        context.err << (reading ? QStringLiteral("zq572ctl: stopped; nothing was saved\n")
                                : QStringLiteral("zq572ctl: stopped in the middle of the writes: "
                                                 "the radios not written to their end hold a "
                                                 "partial configuration and must be written "
                                                 "again\n"));
        return exitCodeOfSignal(stoppedBy);
    }

    ExitCode status = ExitCode::Success;
    QString historyError;
    std::vector<QStringList> table{
        {QStringLiteral("port"), QStringLiteral("result"), QStringLiteral("time")}};
    for (std::size_t i = 0; i < radios.size(); ++i) {
        const fleet::FleetRadio& radio = radios[i];
        RadioEnd end{exitCodeOf(radio.outcome), fleetResultText(radio)};
        if (reading && radio.outcome.succeeded())
            end =
                saveRead(context, radio,
                         QDir(options.outDir)
                             .filePath(names[static_cast<qsizetype>(i)] + QStringLiteral(".zml")));
        if (status == ExitCode::Success) status = end.code;
        if (!radio.traceError.isEmpty()) status = withTrace(status, false);
        if (historyError.isEmpty()) historyError = radio.outcome.historyError;
        table.push_back({radio.port, end.result, seconds(radio.elapsedMs)});
    }
    context.out << alignColumns(table);
    for (const fleet::FleetRadio& radio : radios)
        for (const QString& line : radio.outcome.differences)
            context.out << radio.port << ": " << line << '\n';
    // What one radio would print on stderr beyond its row: the blocks it refused, the read-back's
    // message, notes.
    for (const fleet::FleetRadio& radio : radios)
        for (const QString& line : fleet::outcomeDetails(radio.outcome))
            context.err << radio.port << ": " << line << '\n';
    for (const fleet::FleetRadio& radio : radios) {
        const QString advice =
            radio.portError.isEmpty()
                ? QString()
                : link::permissionAdvice(radio.device, i18n::Reader::CommandLine);
        if (!advice.isEmpty()) context.err << "zq572ctl: " << radio.port << ": " << advice << '\n';
    }
    for (const fleet::FleetRadio& radio : radios)
        if (!radio.traceError.isEmpty())
            context.err << "zq572ctl: " << radio.port << ": the trace " << radio.traceError << '\n';
    tellHistoryError(context, historyError);
    return status;
}

}  // namespace zq::cli
