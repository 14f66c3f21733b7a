// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/radio_workbench.h"

#include "link/port_map.h"
#include "link/tool_settings.h"

namespace zq::workbench {

// ports_ is built from the member settingsFolders_ after the move, which holds only if
// settingsFolders_ is declared before ports_.
RadioWorkbench::RadioWorkbench(link::SettingsFolders settingsFolders, QString historyFolder)
    : settingsFolders_(std::move(settingsFolders)),
      ports_(link::SettingsFile(settingsFolders_)),
      history_(std::move(historyFolder)) {
    // The port map is given to port_ before any open, so a first open already resolves the device
    // from ports.conf.
    loadPortMap();
}

void RadioWorkbench::openChosenPort() {
    // Remembered so that runFleet opens the port again after a fleet only when it was open before.
    holdsPort_ = true;
    ports_.readData(port_);
    port_.open();
}

void RadioWorkbench::useDevice(const QString& device) {
    // Once a device is given, radioName reports it and run no longer reloads the port map before a
    // job.
    givenDevice_ = device;
    port_.setDevice(device);
}

void RadioWorkbench::routeConversationsThrough(link::SerialLink& link, link::Clock& clock) {
    // Replaces any session made so far; session() then keeps returning this one rather than one
    // over port_ and clock_.
    session_.emplace(link::LinkSession{link, clock});
}

link::LinkSession& RadioWorkbench::session() {
    // Made on first use over the workbench's own port and clock, unless routeConversationsThrough
    // set one first.
    if (!session_) session_.emplace(link::LinkSession{port_, clock_});
    return *session_;
}

QString RadioWorkbench::radioName() const {
    return givenDevice_.isEmpty() ? port_.deviceName() : givenDevice_;
}

QString RadioWorkbench::settingsPath(QStringView fileName) const {
    // Every settings file lies beside ports_'s settings file; an empty path means there is no
    // settings folder, which the callers treat as nothing stored.
    return ports_.settingsFile().siblingPath(fileName);
}

void RadioWorkbench::loadPortMap() {
    portMap_ = link::PortMap::fromFile(settingsPath(link::kPortsFileName));
    port_.setPortMap(portMap_);
}

bool RadioWorkbench::selectPort(int n) {
    // Refused while a claim is held; the map is reloaded first so the number resolves against the
    // current ports.conf.
    if (busy_) return false;
    loadPortMap();
    ports_.selectPort(n, port_);
    return true;
}

SettingSaved RadioWorkbench::rewritePortMap(const std::map<int, QString>& devices) {
    const QString path = settingsPath(link::kPortsFileName);
    if (path.isEmpty()) return {SettingSaved::Status::NoSettingsFolder, {}, {}};
    QString error;
    if (!link::PortMap::rewriteFile(path, devices, error))
        return {SettingSaved::Status::NotWritten, error, path};
    // The port follows the new choice at once.
    const QString before = port_.deviceName();
    loadPortMap();
    // The port is reopened only when the new map changed its device; an unchanged mapping leaves
    // an open port alone.
    if (port_.deviceName() != before) {
        port_.close();
        port_.open();
    }
    // A default SettingSaved reports that the file was written.
    return {};
}

bool RadioWorkbench::verifyAfterWrite() const {
    // Off until chosen, so that a plain write behaves as it always has.
    const QString path = settingsPath(link::kToolSettingsFileName);
    return !path.isEmpty() && link::readVerifyAfterWrite(path);
}

SettingSaved RadioWorkbench::setVerifyAfterWrite(bool on) {
    const QString path = settingsPath(link::kToolSettingsFileName);
    if (path.isEmpty()) return {SettingSaved::Status::NoSettingsFolder, {}, {}};
    if (const storage::FileResult stored = link::writeVerifyAfterWrite(path, on); !stored.ok())
        return {SettingSaved::Status::NotWritten, stored.reason(), path};
    return {};
}

RadioWorkbench::PortClaim::~PortClaim() {
    // A claim that no longer refers to a workbench releases nothing.
    if (workbench_) workbench_->busy_ = false;
}

std::optional<RadioWorkbench::PortClaim> RadioWorkbench::claimPort() {
    // One claim at a time: while a PortClaim lives, every further claim gets nullopt.
    if (busy_) return std::nullopt;
    busy_ = true;
    return PortClaim(*this);
}

fleet::RadioOutcome RadioWorkbench::run(const fleet::RadioJob& job,
                                        transfer::TransferObserver& observer) {
    // A port that has to be opened again (a cable pulled) opens where ports.conf says now.
    if (givenDevice_.isEmpty()) loadPortMap();
    return fleet::runRadioJob(job, session(), ports_, observer,
                              history_.folder().isEmpty() ? nullptr : &history_, radioName());
}

std::optional<fleet::RadioOutcome> RadioWorkbench::read(transfer::TransferObserver& observer) {
    // The claim lives until the function returns, so busy_ stays set for the whole job and is
    // cleared even if the job throws.
    const std::optional<PortClaim> claim = claimPort();
    if (!claim) return std::nullopt;
    return run(fleet::RadioJob{fleet::RadioTask::Read}, observer);
}

std::optional<fleet::RadioOutcome> RadioWorkbench::write(
    const model::RadioConfiguration& configuration, bool verify,
    transfer::TransferObserver& observer) {
    const std::optional<PortClaim> claim = claimPort();
    if (!claim) return std::nullopt;
    return run(fleet::RadioJob{fleet::RadioTask::Write, configuration, verify}, observer);
}

FleetRun RadioWorkbench::runFleet(const fleet::RadioJob& job, const QStringList& ports,
                                  fleet::FleetObserver& observer, const QStringList& traceFiles,
                                  const std::atomic<bool>* stop) {
    // The three refusals are checked before the claim, so a refused fleet never sets busy_; the
    // claim's result is not tested since busy_ was just seen false.
    if (busy_) return {FleetRefusal::Busy, {}, {}};
    if (ports.isEmpty()) return {FleetRefusal::NoPort, {}, {}};
    if (const QString twice = fleet::repeatedPort(ports, settingsFolders_); !twice.isEmpty())
        return {FleetRefusal::RepeatedPort, twice, {}};
    const std::optional<PortClaim> claim = claimPort();
    const fleet::FleetPlan plan{job, ports, settingsFolders_, history_.folder(), traceFiles, stop};
    // The workbench's own port is closed for the fleet's run and reopened afterwards only when
    // openChosenPort had opened it.
    port_.close();
    FleetRun run{FleetRefusal::None, {}, fleet::runFleet(plan, observer)};
    if (holdsPort_) port_.open();
    return run;
}

link::SerialLink& RadioWorkbench::portForCalibration() {
    loadPortMap();
    // Map and port data are reloaded so calibration uses the current ports.conf; takeAll may close
    // a vanished device, which the following open then tries again.
    ports_.readData(port_);
    // A device that went away is found out here (and the port closed); nothing else is waiting,
    // since no conversation runs.
    port_.takeAll();
    if (!port_.isOpen()) port_.open();
    return port_;
}

}  // namespace zq::workbench
