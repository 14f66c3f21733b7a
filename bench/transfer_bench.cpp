// Times a whole write and a whole read through the real serial port class against the radio
// emulator on a pseudo-terminal, and compares them with the protocol's own pacing: the sum of
// the pauses the transfer prescribes, measured by running the same transfer on a virtual clock.
//
//     build/bench/transfer_bench

#include "editor/form_state.h"
#include "link/link_session.h"
#include "link/port_selection.h"
#include "link/qserialport_link.h"
#include "link/real_clock.h"
#include "link/settings_file.h"
#include "link/testing/fake_radio_link.h"
#include "link/testing/virtual_clock.h"
#include "sim/pty_radio.h"
#include "sim/radio_emulator.h"
#include "transfer/read_from_radio.h"
#include "transfer/write_to_radio.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <thread>

namespace {

using namespace zq;

class SilentPrompter final : public editor::Prompter {
  public:
    bool askOkCancel(const QString&, const QString&) override { return true; }
    void tell(const QString& text, const QString&, editor::MessageIcon) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
};

class NoObserver final : public transfer::TransferObserver {
  public:
    void setWindowEnabled(bool) override {}
    void setStatusText(const QString&) override {}
    void showProgress(int) override {}
    void setProgress(int) override {}
    void hideProgress() override {}
    void showFailure(const QString& message) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(message));
    }
};

// Where a transfer's time beyond its pauses goes: the waits' overshoot, and everything between
// waits (sending, taking, encoding, decoding).
class MeasuringClock final : public link::Clock {
  public:
    explicit MeasuringClock(link::Clock& inner) : inner_(inner) {}
    std::uint32_t tickCount() const override { return inner_.tickCount(); }
    void waitMs(int ms) override {
        const auto start = std::chrono::steady_clock::now();
        between_ += start - lastEnd_;
        inner_.waitMs(ms);
        lastEnd_ = std::chrono::steady_clock::now();
        const auto over = lastEnd_ - start - std::chrono::milliseconds(ms);
        overshoot_ += over;
        worst_ = std::max(worst_, over);
    }
    void reset() {
        overshoot_ = between_ = worst_ = {};
        lastEnd_ = std::chrono::steady_clock::now();
    }
    double overshootMs() const {
        return std::chrono::duration<double, std::milli>(overshoot_).count();
    }
    double worstMs() const { return std::chrono::duration<double, std::milli>(worst_).count(); }
    double betweenMs() const { return std::chrono::duration<double, std::milli>(between_).count(); }

  private:
    link::Clock& inner_;
    std::chrono::steady_clock::duration overshoot_{}, between_{}, worst_{};
    std::chrono::steady_clock::time_point lastEnd_;
};

using Transfer = std::function<transfer::TransferResult(editor::FormState&, link::LinkSession&,
                                                        link::PortSelection&)>;

// CPU time of the calling thread: the utility's side. The emulator runs on a thread of its own
// and is not counted.
double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The transfer on a virtual clock that adds nothing to any pause: the protocol's minimum.
double minimumSeconds(const Transfer& transfer, editor::FormState form,
                      link::PortSelection& ports) {
    link::testing::VirtualClock clock(0, 0);
    sim::RadioEmulator radio;
    link::testing::FakeRadioLink fake(
        clock, [&](std::uint8_t b, std::uint32_t t) { return radio.receive(b, t); });
    link::LinkSession session{fake, clock};
    transfer(form, session, ports);
    return clock.elapsed() / 1000.0;
}

void report(const char* name, double wall, double minimum, double cpu) {
    std::printf("%-6s wall %7.3f s  minimum %7.3f s  ratio %.4f  cpu %6.3f s (%.2f %% of wall)\n",
                name, wall, minimum, wall / minimum, cpu, 100.0 * cpu / wall);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    link::PortSelection ports(link::SettingsFile(link::SettingsFolders{dir.path(), dir.path()}));
    SilentPrompter prompter;
    editor::FormState form(prompter);
    form.resetConfiguration();
    for (int row = 1; row <= 16; ++row) {
        form.selectRow(row);
        form.setEntryText(editor::Entry::RxFrequency, QStringLiteral("41%1.125").arg(row % 10));
        form.setEntryText(editor::Entry::TxFrequency, QStringLiteral("41%1.125").arg(row % 10));
        form.confirmChannel();
    }

    link::RealClock radioClock;
    sim::RadioEmulator radio;
    sim::PtyRadio pty(radio, radioClock);
    if (const QString error = pty.open(); !error.isEmpty()) {
        std::fprintf(stderr, "cannot start the emulator: %s\n", qPrintable(error));
        return 1;
    }
    std::thread server([&] { pty.run(); });

    link::QSerialPortLink port;
    port.setDevice(pty.devicePath());
    link::RealClock realClock;
    MeasuringClock clock(realClock);
    link::LinkSession session{port, clock};
    NoObserver observer;

    const std::pair<const char*, Transfer> transfers[] = {
        {"write",
         [&](editor::FormState& f, link::LinkSession& s, link::PortSelection& p) {
             return transfer::writeToRadio(f.configuration(), s, p, observer);
         }},
        {"read",
         [&](editor::FormState& f, link::LinkSession& s, link::PortSelection& p) {
             const transfer::RadioRead read = transfer::readFromRadio(s, p, observer);
             if (read.result == transfer::TransferResult::Success)
                 f.applyRadioReplies(read.replies);
             return read.result;
         }},
    };
    int status = 0;
    for (const auto& [name, run] : transfers) {
        const double minimum = minimumSeconds(run, form, ports);
        clock.reset();
        const double cpuBefore = threadCpuSeconds();
        QElapsedTimer timer;
        timer.start();
        const transfer::TransferResult result = run(form, session, ports);
        const double wall = double(timer.nsecsElapsed()) / 1e9;
        const double cpu = threadCpuSeconds() - cpuBefore;
        if (result != transfer::TransferResult::Success) {
            std::fprintf(stderr, "%s failed\n", name);
            status = 1;
        }
        report(name, wall, minimum, cpu);
        std::printf(
            "       waits ran over by %.1f ms in all (worst %.2f ms); %.1f ms between waits\n",
            clock.overshootMs(), clock.worstMs(), clock.betweenMs());
    }
    pty.requestStop();
    server.join();
    return status;
}
