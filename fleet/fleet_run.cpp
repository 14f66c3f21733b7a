// SPDX-License-Identifier: GPL-3.0-or-later
#include "fleet/fleet_run.h"

#include "files/history.h"
#include "link/port_check.h"
#include "link/port_link.h"
#include "link/port_map.h"
#include "link/port_selection.h"
#include "link/real_clock.h"
#include "link/trace_file.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>

#include <memory>
#include <optional>

namespace zq::fleet {

namespace {

// One radio's transfer observer, reporting to the fleet's with the radio's number (the three
// observers on a radio's way: FleetObserver in fleet_run.h).
class RadioView final : public transfer::TransferObserver {
  public:
    RadioView(FleetObserver& fleet, int radio) : fleet_(fleet), radio_(radio) {}

    void setWindowEnabled(bool) override {}
    void setStatusText(const QString& text) override { fleet_.radioStatus(radio_, text); }
    void showProgress(int maximum) override {
        // The maximum is remembered because setProgress gets only a value and must report it
        // against the same maximum; before any showProgress it is 0, which FleetObserver takes as
        // hidden progress.
        maximum_ = maximum;
        fleet_.radioProgress(radio_, 0, maximum_);
    }
    void setProgress(int value) override { fleet_.radioProgress(radio_, value, maximum_); }
    // Maximum 0 is how FleetObserver is told the progress is hidden.
    void hideProgress() override { fleet_.radioProgress(radio_, 0, 0); }
    // Kept in the outcome and given with the radio's result.
    void showFailure(const QString&) override {}
    // Notes, like failures, reach the fleet only through the outcome, where FailureKeeper has kept
    // them.
    void showNote(const QString&) override {}

  private:
    FleetObserver& fleet_;
    int radio_;
    int maximum_ = 0;
};

// A radio's link and clock while the fleet may be stopped: once it is, nothing more is sent or
// taken and the pauses end at once, so the transfer runs out through its own failure path.
class StoppableLink final : public link::SerialLink {
  public:
    StoppableLink(link::SerialLink& inner, const std::atomic<bool>& stop)
        : inner_(inner), stop_(stop) {}
    // Once stopped, no further port is opened, so a radio whose job has not begun fails at its
    // opening.
    bool open() override { return !stop_ && inner_.open(); }
    // Closing still passes through when stopped, so the port is always released.
    void close() override { inner_.close(); }
    bool isOpen() const override { return inner_.isOpen(); }
    void setPortNumber(int n) override { inner_.setPortNumber(n); }
    bool sendByte(std::uint8_t byte) override { return !stop_ && inner_.sendByte(byte); }
    QByteArray takeAll() override { return stop_ ? QByteArray() : inner_.takeAll(); }
    void note(const QString& text) override { inner_.note(text); }

  private:
    link::SerialLink& inner_;
    const std::atomic<bool>& stop_;
};

class StoppableClock final : public link::Clock {
  public:
    StoppableClock(link::Clock& inner, const std::atomic<bool>& stop)
        : inner_(inner), stop_(stop) {}
    std::uint32_t tickCount() const override { return inner_.tickCount(); }
    void waitMs(int ms) override {
        // When stopped the pause returns at once, while tickCount keeps the real time.
        if (!stop_) inner_.waitMs(ms);
    }

  private:
    link::Clock& inner_;
    const std::atomic<bool>& stop_;
};

// The ports file lies beside the settings file and maps COMn names to devices.
link::PortMap portMapOf(const link::SettingsFile& settings) {
    return link::PortMap::fromFile(settings.siblingPath(link::kPortsFileName));
}

// Everything one radio's job needs, made and used in the radio's own thread.
FleetRadio runOneRadio(const FleetPlan& plan, int radio, FleetObserver& observer) {
    QElapsedTimer elapsed;
    elapsed.start();
    FleetRadio result;
    // at() throws on a bad index; runFleet only passes indices below plan.ports.size().
    result.port = plan.ports.at(radio);

    // Every object from here on is the thread's own; only the plan and the observer are shared
    // between radios.
    link::PortSelection ports{link::SettingsFile(plan.settingsFolders)};
    link::PortLink port(portMapOf(ports.settingsFile()));
    port.setDevice(result.port);
    link::RealClock clock;
    link::TraceFile traceFile;
    std::optional<link::TracingLink> tracing;
    storage::FileResult traced = {};
    // A non-empty list is indexed by radio, so it must hold one file per port.
    if (!plan.traceFiles.isEmpty()) {
        traced = traceFile.start(plan.traceFiles.at(radio), clock);
        // A trace that cannot start leaves the radio running untraced; traced keeps the failure
        // for traceError.
        if (traced.ok()) tracing.emplace(port, *traceFile.trace());
    }
    // The layers go port, then trace, then stop: bytes refused after a stop never reach the port
    // or the trace.
    link::SerialLink& tracedLink = tracing ? static_cast<link::SerialLink&>(*tracing) : port;
    std::optional<StoppableLink> stoppableLink;
    std::optional<StoppableClock> stoppableClock;
    if (plan.stop) {
        stoppableLink.emplace(tracedLink, *plan.stop);
        stoppableClock.emplace(clock, *plan.stop);
    }
    link::SerialLink& link =
        stoppableLink ? static_cast<link::SerialLink&>(*stoppableLink) : tracedLink;
    link::Clock& paced = stoppableClock ? static_cast<link::Clock&>(*stoppableClock) : clock;
    link::LinkSession session{link, paced};
    std::optional<files::History> history;
    if (!plan.historyFolder.isEmpty()) history.emplace(plan.historyFolder);

    RadioView view(observer, radio);
    result.outcome =
        runRadioJob(plan.job, session, ports, view, history ? &*history : nullptr, result.port);
    result.device = port.deviceName();
    // portError is set only when the port is not open after the job: the in-use text when it was
    // refused as busy, else the system's error, else the bare device name when no error text was
    // given.
    if (!port.isOpen())
        result.portError = port.refusedAsBusy()         ? link::inUseText(port.deviceName())
                           : port.lastError().isEmpty() ? port.deviceName()
                                                        : port.lastError();
    port.close();
    // The trace's result is taken from finish() only when it started; otherwise traced keeps what
    // start() returned.
    if (tracing) traced = traceFile.finish();
    if (!traced.ok())
        result.traceError = QStringLiteral("%1 is incomplete: %2")
                                .arg(link::TraceFile::shownName(traced.path()), traced.reason());
    result.elapsedMs = elapsed.elapsed();
    return result;
}

}  // namespace

std::vector<FleetRadio> runFleet(const FleetPlan& plan, FleetObserver& observer) {
    const int count = static_cast<int>(plan.ports.size());
    // Sized before any thread starts, so each thread writes only its own slot and the vector never
    // reallocates under them.
    std::vector<FleetRadio> radios(static_cast<std::size_t>(count));
    std::vector<std::unique_ptr<QThread>> threads;
    QEventLoop allEnded;
    // Counted down only in the finished handlers, which run in this thread because allEnded lives
    // here.
    int running = count;
    for (int radio = 0; radio < count; ++radio) {
        // Captures by reference are sound because runFleet waits for every thread before
        // returning.
        threads.emplace_back(QThread::create([&plan, &observer, &radios, radio] {
            FleetRadio& result = radios[static_cast<std::size_t>(radio)];
            result = runOneRadio(plan, radio, observer);
            // Called in the radio's thread, after its slot holds the result.
            observer.radioFinished(radio, result);
        }));
        QObject::connect(threads.back().get(), &QThread::finished, &allEnded, [&] {
            if (--running == 0) allEnded.quit();
        });
    }
    // Every thread is connected before any starts, so no finished signal goes uncounted: with
    // three radios, running goes 3, 2, 1, 0 and the loop quits.
    for (const auto& thread : threads) thread->start();
    // With no radios, quit would never come and exec would block for good; without an application
    // there is no loop to run, and the waits below do the blocking.
    if (count > 0 && QCoreApplication::instance() != nullptr) allEnded.exec();
    // Waiting also guarantees that no QThread is destroyed while it runs, even after the loop has
    // ended.
    for (const auto& thread : threads) thread->wait();
    return radios;
}

namespace {

// The one name a device goes by, however it was given.
QString deviceIdentity(const QString& device) {
#ifdef Q_OS_WIN
    // "COM3", "com3" and "\\.\COM3" are one port.
    QString name = device.toUpper();
    if (name.startsWith(QLatin1String("\\\\.\\"))) name.remove(0, 4);
    return name;
#else
    // canonicalFilePath resolves links, so two paths to one device compare equal; it is empty for
    // a path that does not exist, which is then compared as given.
    const QString canonical = QFileInfo(device).canonicalFilePath();
    return canonical.isEmpty() ? device : canonical;
#endif
}

}  // namespace

QString repeatedPort(const QStringList& ports, const link::SettingsFolders& folders) {
    const link::PortMap map = portMapOf(link::SettingsFile(folders));
    QSet<QString> seen;
    for (const QString& port : ports) {
        const QString identity = deviceIdentity(map.resolve(port));
        // The later of the two ports is returned, as the user wrote it.
        if (seen.contains(identity)) return port;
        seen.insert(identity);
    }
    return {};
}

QStringList fileNamesPerPort(const QStringList& ports) {
    QStringList names;
    for (const QString& port : ports) names.append(files::portFileNamePart(port));
    QStringList distinct;
    QSet<QString> used;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString position = QString::number(i + 1);
        // Positions count from 1: names "ttyUSB0", "ttyUSB0" become "ttyUSB0-1", "ttyUSB0-2".
        QString name = names.count(names[i]) > 1 ? names[i] + u'-' + position : names[i];
        // A device may itself be named like another's numbered name ("radio-1").
        while (used.contains(name)) name += u'_' + position;
        used.insert(name);
        distinct.append(name);
    }
    return distinct;
}

QString withNamePart(const QString& path, const QString& name) {
    const QFileInfo info(path);
    // The suffix is what follows the file name's last dot: "out/a.b.trace" has stem "out/a.b"; a
    // path without one, "out/trace", becomes "out/trace-ttyUSB0".
    const QString suffix = info.suffix();
    const QString stem = suffix.isEmpty() ? path : path.chopped(suffix.size() + 1);
    return suffix.isEmpty() ? QStringLiteral("%1-%2").arg(stem, name)
                            : QStringLiteral("%1-%2.%3").arg(stem, name, suffix);
}

}  // namespace zq::fleet
