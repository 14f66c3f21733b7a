// SPDX-License-Identifier: GPL-3.0-or-later
// Times whole writes and whole reads through the real serial port class against the radio
// emulator on a pseudo-terminal, and compares them with the protocol's own pacing: the sum of
// the pauses the transfer prescribes, measured by running the same transfer on a virtual clock.
// Each round is one write and one read; the summary gives the least, median and greatest figure
// of every transfer over the rounds, because a single run on a shared machine says little.
//
//     build/bench/transfer_bench [--rounds N]

#include "editor/form_state.h"
#include "link/link_session.h"
#include "link/port_link.h"
#include "link/port_selection.h"
#include "link/real_clock.h"
#include "link/settings_file.h"
#include "link/testing/fake_radio_link.h"
#include "link/testing/virtual_clock.h"
#include "sim/pty_radio.h"
#include "sim/radio_emulator.h"
#include "transfer/read_from_radio.h"
#include "transfer/write_to_radio.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <thread>
#include <vector>

namespace {

using namespace zq;
using SteadyClock = std::chrono::steady_clock;

// Fractional milliseconds, so 1500 µs gives 1.5.
double toMs(SteadyClock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Answers OK to every question, so a transfer never stops to wait for a person. Anything it is
// told goes to stderr.
class SilentPrompter final : public editor::Prompter {
  public:
    bool askOkCancel(const QString&, const QString&) override { return true; }
    void tell(const QString& text, const QString&, editor::MessageIcon) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
};

// Drops all progress reporting and prints only failures and notes, so the timed transfers draw
// nothing.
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
    void showNote(const QString& message) override {
        std::fprintf(stderr, "note: %s\n", qPrintable(message));
    }
};

// Where one transfer's time beyond its pauses went, and whether a pause fell short.
struct Meter {
    // Counts of clock waits, bytes sent and takeAll calls in one transfer.
    int waits = 0;
    int sends = 0;
    int takes = 0;
    SteadyClock::duration overshoot{};  // waits' time beyond what they were asked for
    SteadyClock::duration latest{};     // the wait that ran over most
    int latestIndex = 0;                // ... which wait of the transfer it was
    int latestAskedMs = 0;
    // Starts at the largest duration so the first wait's overshoot replaces it.
    SteadyClock::duration earliest = SteadyClock::duration::max();  // ... and least
    SteadyClock::duration between{};  // outside any wait: sending, taking, encoding, decoding
    SteadyClock::duration sending{};
    SteadyClock::duration taking{};
    // The radio sees the pauses between bytes: from the return of one send to the call of the
    // next, which is shorter than the gap between the two writes to the device, against the
    // sum of the waits asked for in between.
    SteadyClock::duration leastPauseMargin = SteadyClock::duration::max();
    // Gaps between sends that were shorter than the waits asked for in between. Any one of them
    // fails the bench.
    int shortPauses = 0;

    // Time from this point to the next wait's start counts as between.
    SteadyClock::time_point lastWaitEnd;
    SteadyClock::time_point lastSendEnd;
    // The first byte has no earlier send to measure a pause from.
    bool sentBefore = false;
    // Waits asked for since the last send. Each send compares against this sum and then resets it.
    int askedSinceSendMs = 0;

    // Must run right before each timed transfer. It clears the last transfer's figures and starts
    // the between-time from now rather than from the last wait of the previous transfer.
    void start() {
        *this = Meter{};
        lastWaitEnd = SteadyClock::now();
    }
};

class MeasuringClock final : public link::Clock {
  public:
    MeasuringClock(link::Clock& inner, Meter& meter) : inner_(inner), meter_(meter) {}
    // Ticks pass through untimed; only waits are measured.
    std::uint32_t tickCount() const override { return inner_.tickCount(); }
    void waitMs(int ms) override {
        const auto start = SteadyClock::now();
        meter_.between += start - meter_.lastWaitEnd;
        inner_.waitMs(ms);
        meter_.lastWaitEnd = SteadyClock::now();
        // Overshoot is real length minus the time asked, with negative asks counted as zero.
        // waitMs(10) lasting 10.3 ms overshoots by 0.3 ms.
        const auto over = meter_.lastWaitEnd - start - std::chrono::milliseconds(std::max(ms, 0));
        ++meter_.waits;
        meter_.overshoot += over;
        if (over > meter_.latest) {
            meter_.latest = over;
            // waits was already incremented, so the index counts from 1.
            meter_.latestIndex = meter_.waits;
            meter_.latestAskedMs = ms;
        }
        meter_.earliest = std::min(meter_.earliest, over);
        // Adds to the pause the next sendByte() checks.
        meter_.askedSinceSendMs += std::max(ms, 0);
    }

  private:
    link::Clock& inner_;
    Meter& meter_;
};

// Passes every call through, but times only sendByte() and takeAll().
class MeasuringLink final : public link::SerialLink {
  public:
    MeasuringLink(link::SerialLink& inner, Meter& meter) : inner_(inner), meter_(meter) {}
    bool open() override { return inner_.open(); }
    void close() override { inner_.close(); }
    bool isOpen() const override { return inner_.isOpen(); }
    void setPortNumber(int n) override { inner_.setPortNumber(n); }
    bool sendByte(std::uint8_t byte) override {
        const auto start = SteadyClock::now();
        // Checked only when there was an earlier send and a wait since it. Back-to-back sends have
        // nothing to compare.
        if (meter_.sentBefore && meter_.askedSinceSendMs > 0) {
            // If the last send ended at 0, 5 ms were asked and this send starts at 5.2 ms, the
            // margin is +0.2 ms. At 4.9 ms it is −0.1 ms and counts as short.
            const auto margin =
                start - meter_.lastSendEnd - std::chrono::milliseconds(meter_.askedSinceSendMs);
            meter_.leastPauseMargin = std::min(meter_.leastPauseMargin, margin);
            if (margin < SteadyClock::duration::zero()) ++meter_.shortPauses;
        }
        const bool sent = inner_.sendByte(byte);
        meter_.lastSendEnd = SteadyClock::now();
        meter_.sending += meter_.lastSendEnd - start;
        meter_.sentBefore = true;
        meter_.askedSinceSendMs = 0;
        ++meter_.sends;
        return sent;
    }
    QByteArray takeAll() override {
        const auto start = SteadyClock::now();
        QByteArray bytes = inner_.takeAll();
        meter_.taking += SteadyClock::now() - start;
        ++meter_.takes;
        return bytes;
    }

  private:
    link::SerialLink& inner_;
    Meter& meter_;
};

using Transfer = std::function<transfer::TransferResult(editor::FormState&, link::LinkSession&,
                                                        link::PortSelection&)>;

// CPU time of the calling thread: the utility's side. The emulator runs on a thread of its own
// and is not counted.
double threadCpuSeconds() {
    timespec t{};
    // This thread's own CPU clock, so the emulator's thread is excluded.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The transfer on a virtual clock that adds nothing to any pause: the protocol's minimum.
double minimumSeconds(const Transfer& transfer, editor::FormState form,
                      link::PortSelection& ports) {
    // Nothing real runs here, so the time this clock shows afterwards is the total of the pauses
    // the transfer asked for.
    link::testing::VirtualClock clock(0, 0);
    sim::RadioEmulator radio;
    // A fresh emulator of its own on each call, so the pty emulator's state is untouched.
    link::testing::FakeRadioLink fake(
        clock, [&](std::uint8_t b, std::uint32_t t) { return radio.receive(b, t); });
    link::LinkSession session{fake, clock};
    // form is a copy here, so a read's replies here leave the form the timed run uses unchanged.
    transfer(form, session, ports);
    // Divided by 1000 to compare with wall, which is in seconds.
    return clock.elapsed() / 1000.0;
}

struct Sample {
    double wall = 0;  // s
    double minimum = 0;
    double cpu = 0;
    Meter meter;

    // 12.6 s wall against a 12.0 s minimum gives 1.05.
    double ratio() const { return wall / minimum; }
    // 0.12 s of CPU over a 12 s wall gives 1 %.
    double cpuPercent() const { return 100.0 * cpu / wall; }
};

void reportRound(int round, const char* name, const Sample& s) {
    const Meter& m = s.meter;
    std::printf(
        "round %d %-5s wall %7.3f s  ratio %.4f  cpu %5.2f %%  over %6.1f ms (latest %5.2f ms: "
        "wait %d, %d ms)"
        "  between %5.1f ms (send %5.1f, take %4.1f)%s\n",
        round, name, s.wall, s.ratio(), s.cpuPercent(), toMs(m.overshoot), toMs(m.latest),
        m.latestIndex, m.latestAskedMs, toMs(m.between), toMs(m.sending), toMs(m.taking),
        m.shortPauses > 0 ? "  SHORT PAUSE" : "");
    // Each round's line appears at once, even when stdout is piped during a long run.
    std::fflush(stdout);
}

void spread(const char* what, const char* unit, std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // With an even count the two middle values are averaged, so {1, 2, 3, 4} gives 2.5. main's
    // check that rounds is at least 1 guarantees values is never empty.
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    std::printf("  %-28s %9.4f  %9.4f  %9.4f %s\n", what, values.front(), median, values.back(),
                unit);
}

template <typename F>
std::vector<double> each(const std::vector<Sample>& samples, F figure) {
    std::vector<double> values;
    for (const Sample& s : samples) values.push_back(figure(s));
    return values;
}

void summarise(const char* name, const std::vector<Sample>& samples) {
    // The counts of a complete transfer: one that failed stopped early.
    const Sample& complete = *std::max_element(
        samples.begin(), samples.end(),
        [](const Sample& a, const Sample& b) { return a.meter.sends < b.meter.sends; });
    int shortPauses = 0;
    auto leastMargin = SteadyClock::duration::max();
    auto earliest = SteadyClock::duration::max();
    for (const Sample& s : samples) {
        shortPauses += s.meter.shortPauses;
        leastMargin = std::min(leastMargin, s.meter.leastPauseMargin);
        earliest = std::min(earliest, s.meter.earliest);
    }
    std::printf("%s: minimum %.3f s; %d bytes sent, %d waits, %d takes; %zu rounds\n", name,
                complete.minimum, complete.meter.sends, complete.meter.waits, complete.meter.takes,
                samples.size());
    std::printf("  %-28s %9s  %9s  %9s\n", "", "min", "median", "max");
    spread("wall", "s", each(samples, [](const Sample& s) { return s.wall; }));
    spread("wall / minimum", "", each(samples, [](const Sample& s) { return s.ratio(); }));
    spread("cpu of the utility's thread", "% of wall",
           each(samples, [](const Sample& s) { return s.cpuPercent(); }));
    spread("waits' overshoot", "ms",
           each(samples, [](const Sample& s) { return toMs(s.meter.overshoot); }));
    spread("latest wait", "ms past its time",
           each(samples, [](const Sample& s) { return toMs(s.meter.latest); }));
    spread("between waits", "ms",
           each(samples, [](const Sample& s) { return toMs(s.meter.between); }));
    spread("  of which sending", "ms",
           each(samples, [](const Sample& s) { return toMs(s.meter.sending); }));
    spread("  of which taking", "ms",
           each(samples, [](const Sample& s) { return toMs(s.meter.taking); }));
    // Microseconds per byte. std::max(sends, 1) avoids dividing by zero when nothing was sent.
    spread("between waits per byte sent", "us", each(samples, [](const Sample& s) {
               return 1000.0 * toMs(s.meter.between) / std::max(s.meter.sends, 1);
           }));
    std::printf(
        "  every wait lasted at least its time plus %.3f ms; shortest pause between bytes "
        "%+.3f ms against its time; %d short\n",
        toMs(earliest), toMs(leastMargin), shortPauses);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(
        QStringLiteral("Times writes and reads against the radio emulator on a pseudo-terminal."));
    options.addHelpOption();
    const QCommandLineOption roundsOption(QStringLiteral("rounds"),
                                          QStringLiteral("Write and read this many times (5)."),
                                          QStringLiteral("N"), QStringLiteral("5"));
    options.addOption(roundsOption);
    options.process(app);
    bool roundsValid = false;
    // toInt with a flag rejects text that is not a number, such as "abc", which plain toInt would
    // turn into 0.
    const int rounds = options.value(roundsOption).toInt(&roundsValid);
    if (!roundsValid || rounds < 1) {
        std::fprintf(stderr, "--rounds wants a whole number of at least 1\n");
        return 2;
    }

    QTemporaryDir dir;
    // Settings live in the temporary folder, so the bench never reads or changes the user's port
    // choice.
    link::PortSelection ports(link::SettingsFile(link::SettingsFolders{dir.path(), dir.path()}));
    SilentPrompter prompter;
    editor::FormState form(prompter);
    form.resetConfiguration();
    // Fills 16 rows. row % 10 picks the digit, so row 12 gets "412.125".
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
    // The emulator loop runs on its own thread until requestStop(), and is joined before the
    // summary.
    std::thread server([&] { pty.run(); });

    link::PortLink port;
    port.setDevice(pty.devicePath());
    link::RealClock realClock;
    Meter meter;
    // The clock and the port share one Meter, so waits and sends are seen on one timeline.
    MeasuringClock clock(realClock, meter);
    MeasuringLink measuredPort(port, meter);
    link::LinkSession session{measuredPort, clock};
    NoObserver observer;

    const std::pair<const char*, Transfer> transfers[] = {
        {"write",
         [&](editor::FormState& f, link::LinkSession& s, link::PortSelection& p) {
             return transfer::writeToRadio(f.configuration(), s, p, observer);
         }},
        {"read",
         [&](editor::FormState& f, link::LinkSession& s, link::PortSelection& p) {
             const transfer::RadioRead read = transfer::readFromRadio(s, p, observer);
             // Only a successful read changes the form, which the next round's write then sends.
             if (read.result == transfer::TransferResult::Success)
                 f.applyRadioReplies(read.replies);
             return read.result;
         }},
    };
    constexpr std::size_t kTransfers = std::size(transfers);
    // One list of samples for each transfer, in the order of transfers.
    std::vector<Sample> samples[kTransfers];
    int status = 0;
    for (int round = 1; round <= rounds; ++round) {
        for (std::size_t t = 0; t < kTransfers; ++t) {
            const auto& [name, run] = transfers[t];
            Sample sample;
            // Computed before meter.start(). It uses its own session, so the measured clock and
            // port see none of it.
            sample.minimum = minimumSeconds(run, form, ports);
            meter.start();
            const double cpuBefore = threadCpuSeconds();
            QElapsedTimer timer;
            timer.start();
            const transfer::TransferResult result = run(form, session, ports);
            sample.wall = double(timer.nsecsElapsed()) / 1e9;
            sample.cpu = threadCpuSeconds() - cpuBefore;
            // A copy, because the same meter is reset for the next transfer.
            sample.meter = meter;
            // A failed transfer sets the exit status but its sample is still kept. summarise()
            // takes its counts from the sample with the most sends.
            if (result != transfer::TransferResult::Success) {
                std::fprintf(stderr, "%s failed\n", name);
                status = 1;
            }
            if (sample.meter.shortPauses > 0) status = 1;
            reportRound(round, name, sample);
            samples[t].push_back(sample);
        }
    }
    // Stops the emulator only after every round.
    pty.requestStop();
    server.join();

    std::printf("\n");
    for (std::size_t t = 0; t < kTransfers; ++t) summarise(transfers[t].first, samples[t]);
    // 0 only when every transfer succeeded with no short pause.
    return status;
}
