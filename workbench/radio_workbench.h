// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/history.h"
#include "fleet/fleet_run.h"
#include "fleet/radio_job.h"
#include "link/link_session.h"
#include "link/port_link.h"
#include "link/port_map.h"
#include "link/port_selection.h"
#include "link/real_clock.h"
#include "transfer/transfer_observer.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace zq::workbench {

// How storing one of the program's settings (ports.conf, zq572.conf) ended.
struct SettingSaved {
    enum class Status {
        Saved,
        NoSettingsFolder,  // neither settings folder can be used: SettingsFile::problem() says why
        NotWritten,        // `error` says why; `path` is the file
    };
    Status status = Status::Saved;
    QString error;
    QString path;
    bool ok() const { return status == Status::Saved; }
};

// A fleet that did not start, and why.
enum class FleetRefusal {
    None,
    Busy,          // another conversation has the port
    NoPort,        // no port was given
    RepeatedPort,  // two ports name one device: FleetRun::repeatedPort says which
};

struct FleetRun {
    FleetRefusal refusal = FleetRefusal::None;
    QString repeatedPort;
    // Each radio's end, in the plan's port order; empty when the fleet was refused.
    std::vector<fleet::FleetRadio> radios;
};

// Everything a program does with its radio: the serial port, the clock that paces it, the port
// choice and ports.conf, and each conversation on the port with the history it keeps. The
// window and zq572ctl both go through it, so that a read from either is the same read, kept in
// the history the same way.
//
// The port carries one conversation at a time, whoever starts it (a read, a write and its verify,
// the fleet, the service mode, the port settings' check): while one runs every other is refused.
class RadioWorkbench {
  public:
    // Where the settings files (Zemlo.dat, ports.conf, zq572.conf) are, and the history folder
    // (empty keeps no history).
    RadioWorkbench(link::SettingsFolders settingsFolders, QString historyFolder);
    RadioWorkbench(const RadioWorkbench&) = delete;
    RadioWorkbench& operator=(const RadioWorkbench&) = delete;

    // The window's port: COMn from the menu, stored in Zemlo.dat, read again with ports.conf
    // before each conversation. Opens it as the program starts; a port that does not open is
    // not reported here (the next conversation says so).
    void openChosenPort();
    // The command line's port: a device path, or COM1..COM4 through ports.conf as it is now.
    void useDevice(const QString& device);
    // Every conversation from here on goes through `link` and `clock` (a trace, a stop), which
    // wrap port() and clock(). Called before the first conversation.
    void routeConversationsThrough(link::SerialLink& link, link::Clock& clock);

    // The menu item COMn: refused (false) while a conversation has the port.
    bool selectPort(int n);
    // ports.conf read again; the port opens where it says from its next opening on.
    void loadPortMap();
    // Stores the devices COM1..COM4 stand for; an open port moves to its new device at once.
    SettingSaved rewritePortMap(const std::map<int, QString>& devices);

    // "写频后校验": whether a write is read back and compared; off until chosen, kept in
    // zq572.conf.
    bool verifyAfterWrite() const;
    SettingSaved setVerifyAfterWrite(bool on);

    // Held while a conversation (or a dialog that starts them) owns the port.
    class PortClaim {
      public:
        PortClaim(PortClaim&& other) noexcept
            : workbench_(std::exchange(other.workbench_, nullptr)) {}
        PortClaim& operator=(PortClaim&&) = delete;
        ~PortClaim();

      private:
        friend class RadioWorkbench;
        explicit PortClaim(RadioWorkbench& workbench) : workbench_(&workbench) {}
        RadioWorkbench* workbench_;
    };
    // The port for a conversation of the caller's own (the service mode, the port settings):
    // none while another has it.
    [[nodiscard]] std::optional<PortClaim> claimPort();
    bool busy() const { return busy_; }

    // Reads the radio: the replies, the configuration it holds (kept in the history), or the
    // failure. Nothing, and nothing sent, while another conversation has the port.
    std::optional<fleet::RadioOutcome> read(transfer::TransferObserver& observer);
    // Writes `configuration` and, with `verify`, reads it back and compares. What is about to
    // go into the radio is kept in the history first, once the port is open.
    std::optional<fleet::RadioOutcome> write(const model::RadioConfiguration& configuration,
                                             bool verify, transfer::TransferObserver& observer);
    // The same job on several radios at once, each on its own port; this program's own port is
    // let go meanwhile, so that its radio can be one of them. `traceFiles` and `stop` as in
    // fleet::FleetPlan.
    FleetRun runFleet(const fleet::RadioJob& job, const QStringList& ports,
                      fleet::FleetObserver& observer, const QStringList& traceFiles = {},
                      const std::atomic<bool>* stop = nullptr);

    // The calibration window's port, opened the way a read opens it: where ports.conf and the
    // settings file say now, and opened again when the device went away (a cable pulled and
    // plugged in again). Called while the caller holds the port.
    link::SerialLink& portForCalibration();

    link::PortLink& port() { return port_; }
    const link::PortLink& port() const { return port_; }
    link::Clock& clock() { return clock_; }
    const link::PortSelection& ports() const { return ports_; }
    const link::PortMap& portMap() const { return portMap_; }
    const link::SettingsFile& settingsFile() const { return ports_.settingsFile(); }
    // A file beside the settings file; empty when neither settings folder can be used.
    QString settingsPath(QStringView fileName) const;
    const files::History& history() const { return history_; }

  private:
    fleet::RadioOutcome run(const fleet::RadioJob& job, transfer::TransferObserver& observer);
    link::LinkSession& session();
    // The name the history gives this program's radio: the device as it was given, or the one
    // the chosen port stands for.
    QString radioName() const;

    link::SettingsFolders settingsFolders_;
    link::PortSelection ports_;
    link::PortMap portMap_;
    link::PortLink port_;
    link::RealClock clock_;
    // The pause per byte outlives a conversation: 0 until the first transfer of a run.
    std::optional<link::LinkSession> session_;
    // An empty folder keeps no history.
    files::History history_;
    QString givenDevice_;
    bool holdsPort_ = false;
    bool busy_ = false;
};

}  // namespace zq::workbench
