// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own figures, on the offscreen platform:
//  - start-up: from the splash's timer firing to the main window shown and the event loop idle;
//  - memory: the peak resident size after reading the demo radio from the window;
//  - liveliness: while that read runs, the longest gap between two repaints of the window when
//    it is asked to repaint every 10 ms.
//
//     QT_QPA_PLATFORM=offscreen build/bench/window_bench [--rounds N]

#include "app/main_window.h"
#include "app/splash_window.h"
#include "app/window_dialogs.h"
#include "link/real_clock.h"
#include "sim/demo_radio.h"
#include "sim/pty_radio.h"
#include "sim/radio_emulator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace zq;

// Every question is answered OK, so no confirmation can stop a transfer waiting for a user;
// messages go to stderr, so the reason for a failed read shows beside the figures.
class PrintingPrompter final : public editor::Prompter {
  public:
    bool askOkCancel(const QString&, const QString&) override { return true; }
    void tell(const QString& text, const QString&, editor::MessageIcon) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
};

// Records when a widget was painted.
class PaintClock final : public QObject {
  public:
    // The timer is held by reference and must outlive the clock; main declares it first. Each
    // entry is milliseconds since that timer started, in the order the paints arrived.
    explicit PaintClock(QElapsedTimer& timer) : timer_(timer) {}
    std::vector<qint64> paintedAtMs;

  protected:
    // Only paint events are stamped; the base filter returns false, so the paint still reaches the
    // widget and really happens.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) paintedAtMs.push_back(timer_.elapsed());
        return QObject::eventFilter(watched, event);
    }

  private:
    QElapsedTimer& timer_;
};

// Runs the event loop until it has nothing left to do.
void settle() {
    // Posted events, such as those from show() or update(), are delivered first, so the single
    // processEvents pass that follows sees their results.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Each call builds a new main window through the splash's callback; the unique_ptr destroys it on
// return, so no round reuses an earlier window. nsecsElapsed() divided by 1e6 gives milliseconds,
// e.g. 12,345,678 ns gives 12.3 ms.
double startUpMs(const app::MainWindowSetup& setup) {
    std::unique_ptr<app::MainWindow> window;
    app::SplashWindow splash([&] {
        window = std::make_unique<app::MainWindow>(setup);
        window->show();
    });
    // The splash is shown and settled before the timer starts, so its own appearance is not
    // counted in the start-up figure.
    splash.show();
    settle();
    QElapsedTimer timer;
    timer.start();
    splash.timeUp();
    settle();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// ru_maxrss is the peak of the whole process so far, start-up rounds included; on Linux it is in
// KiB, which main divides by 1024 for megabytes.
long peakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    // Offscreen is chosen only when the variable is unset or empty. It must be set before
    // QApplication, which picks its platform when it is built.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    int rounds = 5;
    const QStringList args = QCoreApplication::arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--rounds"));
    // Index 0 is the program, so a match must be at 1 or later and have a value after it. A value
    // that is not a number reads as 0 and is raised to 1: "--rounds x" gives 1, "--rounds 7" gives
    // 7.
    if (at > 0 && at + 1 < args.size()) rounds = std::max(1, args.at(at + 1).toInt());

    QTemporaryDir folder;
    link::RealClock radioClock;
    sim::RadioEmulator radio(sim::demoImage());
    // The emulator is served over a pseudo-terminal whose link is made at linkPath by open(); a
    // non-empty answer is the reason it failed.
    sim::PtyRadio pty(radio, radioClock);
    const QString linkPath = folder.filePath(QStringLiteral("radio"));
    if (const QString error = pty.open(linkPath); !error.isEmpty()) {
        std::fprintf(stderr, "window_bench: %s\n", qPrintable(error));
        return 1;
    }
    // The server thread runs until requestStop(); it is joined before the report is printed.
    std::thread server([&] { pty.run(); });
    QFile ports(folder.filePath(QStringLiteral("ports.conf")));
    if (!ports.open(QIODevice::WriteOnly)) return 1;
    // COM1 is mapped to the link in the settings folder the setup names, so the window's COM1
    // reaches the emulator.
    ports.write(QStringLiteral("COM1=%1\n").arg(linkPath).toUtf8());
    ports.close();

    PrintingPrompter prompter;
    app::QtWindowDialogs dialogs;
    const app::MainWindowSetup setup{
        prompter, dialogs, {folder.path(), folder.path()}, {}, folder.path()};

    std::vector<double> startUps;
    // After sorting, front is the least, back the greatest and size/2 the median: index 2 of 5
    // rounds, the upper middle for an even count.
    for (int i = 0; i < rounds; ++i) startUps.push_back(startUpMs(setup));
    std::sort(startUps.begin(), startUps.end());

    // The read uses its own window, built after the timed rounds, so their windows play no part in
    // it.
    app::MainWindow window(setup);
    window.show();
    settle();
    QElapsedTimer timer;
    timer.start();
    PaintClock paints(timer);
    // The channel list's frame, always on screen, stands for the window.
    auto* frame = window.findChild<QWidget*>(QStringLiteral("Frame5"));
    frame->installEventFilter(&paints);
    QTimer repaint;
    // update() only schedules a paint. Paints therefore arrive during the read only if
    // readFromRadio() lets the event loop run while it waits; otherwise the whole read is one gap.
    QObject::connect(&repaint, &QTimer::timeout, frame, [frame] { frame->update(); });
    repaint.start(10);
    const qint64 readStart = timer.elapsed();
    const bool read = window.readFromRadio() == transfer::TransferResult::Success;
    const qint64 readEnd = timer.elapsed();
    repaint.stop();
    // The first gap counts from readStart, paints outside the read are skipped, and the last gap
    // runs to readEnd. For a read from 0 to 100 ms with paints at 10, 30 and 95, the gaps are 10,
    // 20, 65 and 5, so the longest is 65.
    qint64 longestGap = 0;
    qint64 previous = readStart;
    for (qint64 t : paints.paintedAtMs) {
        if (t < readStart || t > readEnd) continue;
        // With ZQ_BENCH_GAPS set, each gap over 50 ms is printed with its start, counted from the
        // beginning of the read.
        if (t - previous > 50 && qEnvironmentVariableIsSet("ZQ_BENCH_GAPS"))
            std::fprintf(stderr, "gap %lld ms at %lld ms\n", static_cast<long long>(t - previous),
                         static_cast<long long>(previous - readStart));
        longestGap = std::max(longestGap, t - previous);
        previous = t;
    }
    longestGap = std::max(longestGap, readEnd - previous);

    // The server must be stopped and joined before main returns; destroying a joinable std::thread
    // ends the program.
    pty.requestStop();
    server.join();

    std::printf(
        "start-up, timer to idle main window: least %.1f ms, median %.1f ms, greatest "
        "%.1f ms (%d rounds; goal <= 150 ms)\n",
        startUps.front(), startUps[startUps.size() / 2], startUps.back(), rounds);
    // The span is in milliseconds; dividing by 1000 prints seconds.
    std::printf("read of the demo radio from the window: %s in %.1f s\n",
                read ? "succeeded" : "FAILED", static_cast<double>(readEnd - readStart) / 1000);
    std::printf("longest gap between repaints during the read: %lld ms (goal <= 50 ms)\n",
                static_cast<long long>(longestGap));
    std::printf("peak resident memory: %.1f MB (goal <= 80 MB)\n",
                static_cast<double>(peakResidentKiB()) / 1024);
    // Only the read's success sets the exit status; the time and memory goals are printed, not
    // checked.
    return read ? 0 : 1;
}
