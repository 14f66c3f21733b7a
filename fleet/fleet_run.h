// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fleet/radio_job.h"
#include "link/settings_file.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <vector>

namespace zq::fleet {

// The same job for several radios at once, one port each.
struct FleetPlan {
    RadioJob job;
    // Device paths or COM1..COM4 (through ports.conf); each device at most once.
    QStringList ports;
    // Where Zemlo.dat and ports.conf are.
    link::SettingsFolders settingsFolders;
    // The history folder; empty keeps no history.
    QString historyFolder;
    // Empty, or one trace file per port, each its own.
    QStringList traceFiles;
    // When set (from any thread), every radio's transfer ends before its next byte and its
    // next pause: nothing more is sent, its port closes, and its failure reads as stopped.
    const std::atomic<bool>* stop = nullptr;
};

// One radio of a fleet once its job has ended.
struct FleetRadio {
    QString port;
    // The device the port stands for (COMn through ports.conf).
    QString device;
    RadioOutcome outcome;
    // Why the port did not open, in the system's words, when it did not.
    QString portError;
    // When the radio's trace file is not whole (a full disk): the file and why, as
    // "FILE is incomplete: REASON". The transfer went on regardless.
    QString traceError;
    std::int64_t elapsedMs = 0;
};

// What the radios of a fleet report while their jobs run. Each radio calls from its own thread,
// so an observer must be safe to call from several threads at once.
//
// A radio's report passes three observers, each doing one thing the others cannot:
// - runRadioJob's FailureKeeper (radio_job.cpp) keeps the first line of the transfer's failure
//   in the RadioOutcome, for every caller: one radio, the fleet's table, zq572ctl's summary.
// - runFleet's RadioView (fleet_run.cpp) turns one transfer's reports into the fleet's, with the
//   radio's number, in the radio's thread; a transfer knows nothing of fleets.
// - a FleetObserver shows them: the window's (FleetWriteDialog::RowView) carries each report
//   over to its own thread, zq572ctl's (FleetProgress) writes the lines under a lock.
class FleetObserver {
  public:
    virtual ~FleetObserver() = default;
    virtual void radioStatus(int radio, const QString& text) = 0;
    // `maximum` 0: the progress is hidden.
    virtual void radioProgress(int radio, int value, int maximum) = 0;
    virtual void radioFinished(int radio, const FleetRadio& result) = 0;
};

// Runs the plan's job on every port at once, each radio in a thread of its own with its own
// port, clock, session and trace, so that one radio's failure or pace never touches another's.
// Returns when every radio has ended, in the plan's port order. The calling thread handles its
// events meanwhile (a window keeps repainting) when it has an event loop.
std::vector<FleetRadio> runFleet(const FleetPlan& plan, FleetObserver& observer);

// The first port that names a device already named before it (also as COMn through ports.conf,
// or through a link), so that no two radios of a fleet share a port; empty when there is none.
QString repeatedPort(const QStringList& ports, const link::SettingsFolders& folders);

// One name per port for the files a fleet writes (traces, configurations read): the device's
// own name ("ttyUSB0"), with its position added where two ports' names coincide.
QStringList fileNamesPerPort(const QStringList& ports);

// `path` with `name` before its suffix: ("out/write.trace", "ttyUSB0") gives
// "out/write-ttyUSB0.trace".
QString withNamePart(const QString& path, const QString& name);

}  // namespace zq::fleet
