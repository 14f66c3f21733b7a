// SPDX-License-Identifier: GPL-3.0-or-later
// zq572-sim: a ZQ-572 radio on a pseudo-terminal (on Windows: a COM port), for trying the
// utility without hardware.

#include "link/real_clock.h"
#include "link/trace_file.h"
#include "sim/demo_radio.h"
#include "sim/radio_emulator.h"
#include "sim/radio_image.h"
#include "sim/sim_options.h"
#include "zq572_version.h"

#ifdef Q_OS_WIN
#include "sim/com_port_radio.h"
#else
#include "sim/pty_radio.h"
#endif

#include <QCoreApplication>
#include <QTextStream>

#include <csignal>
#include <memory>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace {

#ifdef Q_OS_WIN
// The one radio of this process, for the console handler; requestStop() only sets a flag.
zq::sim::ComPortRadio* runningRadio = nullptr;

// Returning TRUE marks the console event as handled, so no further handler runs, including the
// default one that would end the process at once. run() then returns normally and main still saves
// the image and finishes the trace.
BOOL WINAPI stopOnConsoleEvent(DWORD) {
    if (runningRadio) runningRadio->requestStop();
    return TRUE;
}

// The handler only acts while runningRadio is set, so it must be installed after the port is open
// and runningRadio points at it.
void installStopHandlers() {
    SetConsoleCtrlHandler(stopOnConsoleEvent, TRUE);
}
#else
// The one radio of this process, for the signal handler; requestStop() only writes to a pipe.
zq::sim::PtyRadio* runningRadio = nullptr;

// Only calls requestStop(), which writes one byte to a non-blocking pipe; write() is
// async-signal-safe, so this can run in any interrupted context.
extern "C" void stopOnSignal(int) {
    if (runningRadio) runningRadio->requestStop();
}

// sa_flags stays zero (no SA_RESTART), so a signal interrupts the poll() in run() with EINTR. The
// loop retries, sees the stop pipe readable and returns. Interrupt, termination and hang-up of the
// controlling terminal all stop the radio the same way.
void installStopHandlers() {
    struct sigaction action {};
    action.sa_handler = stopOnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}
#endif

}  // namespace

// Exit status is 0 after a requested stop, 1 when the image, port, terminal, save or trace fails,
// and 2 for a command-line mistake, which is printed together with the usage text.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    // mid(1) drops the program name, so the parser sees only the options.
    const auto parsed = zq::sim::parseSimOptions(app.arguments().mid(1));
    if (parsed.helpRequested) {
        out << zq::sim::simUsage();
        return 0;
    }
    if (parsed.versionRequested) {
        out << "zq572-sim " << zq::kProgramVersion << '\n';
        return 0;
    }
    if (!parsed.error.isEmpty()) {
        err << "zq572-sim: " << parsed.error << "\n\n" << zq::sim::simUsage();
        return 2;
    }
    const zq::sim::SimOptions& options = parsed.options;
#ifdef Q_OS_WIN
    // Windows has no pseudo-terminals, so a COM port is required and a link path is refused rather
    // than silently ignored.
    if (options.portName.isEmpty() || !options.linkPath.isEmpty()) {
        err << "zq572-sim: Windows has no pseudo-terminals; give the COM port to answer on with "
               "--port COMn\n\n"
            << zq::sim::simUsage();
        return 2;
    }
#endif

    // --image replaces the start image whole, so with --demo as well the loaded file wins.
    zq::sim::RadioImage image = options.demo ? zq::sim::demoImage() : zq::sim::defaultImage();
    if (!options.imagePath.isEmpty()) {
        const auto loaded = zq::sim::loadImage(options.imagePath);
        if (!loaded.image) {
            err << "zq572-sim: " << loaded.error << '\n';
            return 1;
        }
        image = *loaded.image;
    }
    // The emulator keeps its own copy of the image; what gets saved later is radio.image(), which
    // includes every block the utility wrote during the run.
    zq::sim::RadioEmulator radio(image, options.faults);

    zq::link::RealClock clock;
    // Never through a link; a trace that fills the disk is told when the radio stops.
    zq::link::TraceFile traceFile;
    zq::link::Trace* trace = nullptr;
    // With no trace path, trace stays null and the runner and schedule trace nothing.
    if (!options.tracePath.isEmpty()) {
        if (const zq::storage::FileResult made = traceFile.start(options.tracePath, clock);
            !made.ok()) {
            err << "zq572-sim: cannot write the trace "
                << zq::link::TraceFile::shownName(options.tracePath) << ": " << made.reason()
                << '\n';
            return 1;
        }
        trace = traceFile.trace();
    }

#ifdef Q_OS_WIN
    zq::sim::ComPortRadio port(radio, clock, trace);
    port.setReplyDelay(options.replyDelayMs);
    if (const QString error = port.open(options.portName); !error.isEmpty()) {
        err << "zq572-sim: " << error << '\n';
        return 1;
    }
    out << "zq572-sim: radio on " << options.portName << Qt::endl;

    // Cleared again before close(), so a stop request arriving late never reaches a closed port.
    runningRadio = &port;
    installStopHandlers();
    const bool clean = port.run();
    runningRadio = nullptr;
    port.close();

    // A port failure gives status 1, but the image is still saved below, so what was written
    // before the failure is kept.
    int status = clean ? 0 : 1;
    if (!clean) err << "zq572-sim: the port failed: " << port.lastError() << '\n';
#else
    zq::sim::PtyRadio pty(radio, clock, trace);
    pty.setReplyDelay(options.replyDelayMs);
    if (const QString error = pty.open(options.linkPath); !error.isEmpty()) {
        err << "zq572-sim: " << error << '\n';
        return 1;
    }
    out << "zq572-sim: radio on " << pty.devicePath();
    if (!options.linkPath.isEmpty()) out << " (link " << options.linkPath << ')';
    out << Qt::endl;

    runningRadio = &pty;
    installStopHandlers();
    const bool clean = pty.run();
    runningRadio = nullptr;
    pty.close();

    int status = clean ? 0 : 1;
    if (!clean) err << "zq572-sim: the terminal failed\n";
#endif
    // A failed save sets status 1 without hiding an earlier failure; both are reported.
    if (!options.savePath.isEmpty()) {
        if (const QString error = zq::sim::saveImage(radio.image(), options.savePath);
            !error.isEmpty()) {
            err << "zq572-sim: " << error << '\n';
            status = 1;
        }
    }
    // Finished only after the radio has stopped, so the trace holds every frame, and a write error
    // hit while tracing is reported here.
    if (trace) {
        if (const zq::storage::FileResult kept = traceFile.finish(); !kept.ok()) {
            err << "zq572-sim: the trace " << zq::link::TraceFile::shownName(options.tracePath)
                << " is incomplete: " << kept.reason() << '\n';
            status = 1;
        }
    }
    return status;
}
