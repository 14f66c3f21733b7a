// SPDX-License-Identifier: GPL-3.0-or-later
// zq572ctl started as a program and stopped by Ctrl+C or SIGTERM, against the emulator on a
// pseudo-terminal: a write is not left half-done by a single signal, a read stops at once, the
// port and its lock file are let go, and a password prompt gives the terminal its echo back.
#include "link/port_link.h"
#include "sim/radio_emulator.h"
#include "tests/support/radio_on_pty.h"
#include "tests/support/temp_folder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>
#include <csignal>

#include <functional>

namespace zq::e2e {
namespace {

using test_support::TempFolder;

const QString kGolden = QStringLiteral(ZQ_GOLDEN_DIR);

// Waits (handling nothing but the tool's output) until `done` holds; false after `ms`.
bool waitUntil(QProcess& tool, int ms, const std::function<bool()>& done) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done()) {
        if (elapsed.elapsed() > ms || tool.state() == QProcess::NotRunning) return done();
        tool.waitForReadyRead(20);
    }
    return true;
}

class CliSignals : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(radio.start(device()), QString()); }

    QString device() const { return folder.file(QStringLiteral("radio")); }
    QString tracePath() const { return folder.file(QStringLiteral("tool.trace")); }

    // The tool with its settings and history in the test's folder.
    void start(const QStringList& arguments) {
        useTestFolders();
        tool.start(QStringLiteral(ZQ572CTL_PROGRAM), arguments);
        ASSERT_TRUE(tool.waitForStarted(5000));
    }
    void useTestFolders() {
        QFile::remove(tracePath());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), folder.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           folder.file(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.file(QStringLiteral("data")));
        tool.setProcessEnvironment(environment);
    }
    // The tool with its standard output into `reader`, a shell command; the tool's own status.
    void startPiped(const QStringList& arguments, const QString& reader) {
        useTestFolders();
        tool.start(
            QStringLiteral("bash"),
            QStringList{"-c",
                        QStringLiteral("\"$0\" \"$@\" | %1; exit ${PIPESTATUS[0]}").arg(reader),
                        QStringLiteral(ZQ572CTL_PROGRAM)} +
                arguments);
        ASSERT_TRUE(tool.waitForStarted(5000));
    }
    // The tool has sent a byte of this frame (its trace is written as it goes).
    bool traceShows(const char* frameStart) const {
        return test_support::readAll(tracePath()).contains(frameStart);
    }
    void signal(int number) const { ::kill(static_cast<pid_t>(tool.processId()), number); }
    QString err() {
        errText += QString::fromUtf8(tool.readAllStandardError());
        return errText;
    }
    // The device free again: neither the serial port class's lock file nor the lock on the
    // device itself is left, so another open succeeds.
    void expectPortLetGo() {
        const QString real = QFileInfo(device()).canonicalFilePath();
        QString lockName = real.mid(5);
        lockName.replace(u'/', u'_');
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/run/lock/LCK..") + lockName));
        link::PortLink again;
        again.setDevice(device());
        EXPECT_TRUE(again.open()) << again.lastError().toStdString();
    }

    TempFolder folder;
    test_support::RadioOnPty radio;
    QProcess tool;
    QString errText;
};

// One signal while the blocks are written: said, and the write goes on to its end.
TEST_F(CliSignals, OneSignalDuringAWriteIsToldAndTheWriteGoesOn) {
    start({"write", "--port", device(), kGolden + "/writable.zml", "--trace", tracePath()});
    ASSERT_TRUE(waitUntil(tool, 10000, [&] { return traceShows("> 57"); }));
    signal(SIGINT);
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), 0) << err().toStdString();
    EXPECT_TRUE(
        err().contains("stopping now would leave the radio half-written; the write goes on"))
        << err().toStdString();
    radio.stop();
    EXPECT_EQ(radio.emulator().blocksThisSession(), 73);
}

// A second signal stops the write, says the radio must be written again, and the program ends
// by that signal with its port let go.
TEST_F(CliSignals, ASecondSignalStopsTheWriteAndSaysTheRadioMustBeWrittenAgain) {
    // A closed terminal (SIGHUP) and Ctrl+\ (SIGQUIT) as Ctrl+C and SIGTERM.
    const std::vector<std::pair<int, const char*>> stops{
        {SIGINT, "Ctrl+C"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}, {SIGQUIT, "SIGQUIT"}};
    for (const auto& [number, name] : stops) {
        SCOPED_TRACE(name);
        errText.clear();
        // A radio left in the middle of a frame takes the next write's handshake for the rest
        // of that frame until it resynchronises, after a pause of a second; a technician never
        // starts the next write sooner.
        if (number != SIGINT) QThread::msleep(sim::RadioEmulator::kFrameGapMs + 200);
        start({"write", "--port", device(), kGolden + "/writable.zml", "--trace", tracePath()});
        ASSERT_TRUE(waitUntil(tool, 10000, [&] { return traceShows("> 57"); }))
            << err().toStdString();
        signal(number);
        ASSERT_TRUE(waitUntil(tool, 5000, [&] { return err().contains("the write goes on"); }))
            << err().toStdString();
        signal(number);
        ASSERT_TRUE(tool.waitForFinished(5000));
        EXPECT_EQ(tool.exitStatus(), QProcess::CrashExit);  // ended by the signal
        EXPECT_EQ(tool.exitCode(), number);
        EXPECT_TRUE(err().contains(QStringLiteral("stopped by %1 in the middle of the write: the "
                                                  "radio now holds a partial configuration and "
                                                  "must be written again")
                                       .arg(QLatin1String(name))))
            << err().toStdString();
        EXPECT_FALSE(err().contains(QString::fromUtf8("连接错误"))) << err().toStdString();
        expectPortLetGo();
    }
    radio.stop();
    EXPECT_LT(radio.emulator().blocksThisSession(), 73);
}

// The reader of the trace going away (SIGPIPE) neither kills the tool nor stops the write: the
// radio is written to its end, and the lost trace is told with a failure status. A read's
// output to a pipe that closed is told by name.
TEST_F(CliSignals, AClosedPipeIsToldAndTheWriteGoesOnToItsEnd) {
#ifdef __SANITIZE_THREAD__
    // ThreadSanitizer stops the shell pipeline this test starts ("starting new threads after
    // multi-threaded fork is not supported"); pipes and signals are tested by the other builds.
    GTEST_SKIP() << "a shell pipeline under ThreadSanitizer";
#endif
    // The reader takes the first lines of the trace, the handshake's, and goes.
    startPiped({"write", "--port", device(), kGolden + "/writable.zml", "--trace", "-"},
               QStringLiteral("head -c 100 >/dev/null"));
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), 1) << err().toStdString();
    EXPECT_TRUE(
        err().contains("zq572ctl write: the radio was written, but the trace standard "
                       "output is incomplete: "))
        << err().toStdString();
    radio.stop();
    EXPECT_EQ(radio.emulator().blocksThisSession(), 73);

    test_support::RadioOnPty second;
    const QString other = folder.file(QStringLiteral("other"));
    ASSERT_EQ(second.start(other), QString());
    errText.clear();
    // A reader gone long before the read ends.
    startPiped({"read", "--port", other, "--out", "-"}, QStringLiteral("true"));
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), 1) << err().toStdString();
    EXPECT_TRUE(err().contains("zq572ctl read: cannot write standard output"))
        << err().toStdString();
}

// A read is stopped by the first signal, at once; nothing is saved.
TEST_F(CliSignals, ASignalStopsAReadAtOnce) {
    const QString out = folder.file(QStringLiteral("read.zml"));
    start({"read", "--port", device(), "--out", out, "--trace", tracePath()});
    ASSERT_TRUE(waitUntil(tool, 10000, [&] { return traceShows("> 52"); }));
    QElapsedTimer elapsed;
    elapsed.start();
    signal(SIGINT);
    ASSERT_TRUE(tool.waitForFinished(5000));
    EXPECT_LT(elapsed.elapsed(), 1000);
    EXPECT_EQ(tool.exitStatus(), QProcess::CrashExit);
    EXPECT_TRUE(err().contains("stopped by Ctrl+C")) << err().toStdString();
    EXPECT_FALSE(QFileInfo::exists(out));
    expectPortLetGo();
}

// A fleet: its write goes on after one signal and stops at the second, its read stops at the
// first; every radio's port is let go.
TEST_F(CliSignals, AFleetStopsAsOneRadioDoes) {
    test_support::RadioOnPty second;
    const QString other = folder.file(QStringLiteral("other"));
    ASSERT_EQ(second.start(other), QString());
    const QString firstTrace = folder.file(QStringLiteral("tool-radio.trace"));
    struct Case {
        QStringList arguments;
        int signalCount;
        const char* told;
    };
    const std::vector<Case> cases{
        {{"write", kGolden + "/writable.zml"}, 2, "must be written again"},
        {{"read", "--out-dir", folder.file(QStringLiteral("out"))}, 1, "nothing was saved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front().toStdString());
        errText.clear();
        QFile::remove(firstTrace);
        start(QStringList{c.arguments.front(), "--port", device(), "--port", other, "--trace",
                          tracePath()} +
              c.arguments.mid(1));
        ASSERT_TRUE(waitUntil(tool, 10000, [&] {
            return test_support::readAll(firstTrace).contains(c.signalCount == 2 ? "> 57" : "> 52");
        }));
        signal(SIGINT);
        if (c.signalCount == 2) {
            ASSERT_TRUE(waitUntil(tool, 5000, [&] { return err().contains("go on"); }))
                << err().toStdString();
            signal(SIGINT);
        }
        ASSERT_TRUE(tool.waitForFinished(5000));
        EXPECT_EQ(tool.exitStatus(), QProcess::CrashExit);
        EXPECT_TRUE(err().contains(QLatin1String(c.told))) << err().toStdString();
        expectPortLetGo();
        link::PortLink again;
        again.setDevice(other);
        EXPECT_TRUE(again.open()) << again.lastError().toStdString();
    }
}

// Any signal that ends the password prompt (Ctrl+C, SIGTERM, a closed terminal, Ctrl+\): the
// terminal shows what is typed again.
TEST_F(CliSignals, ASignalAtThePasswordPromptGivesTheEchoBack) {
    for (const int number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(number);
        errText.clear();
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master, 0);
        ASSERT_EQ(::grantpt(master), 0);
        ASSERT_EQ(::unlockpt(master), 0);
        const QString terminal = QString::fromLocal8Bit(::ptsname(master));
        const int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
        ASSERT_GE(slave, 0);
        termios mode{};
        ASSERT_EQ(::tcgetattr(slave, &mode), 0);
        ASSERT_NE(mode.c_lflag & ECHO, 0u);

        tool.setStandardInputFile(terminal);
        start({"service-password"});
        ASSERT_TRUE(waitUntil(tool, 10000, [&] { return err().contains("password for"); }))
            << err().toStdString();
        // The prompt is out; the echo goes off just after it.
        ASSERT_TRUE(waitUntil(tool, 5000, [&] {
            ::tcgetattr(slave, &mode);
            return (mode.c_lflag & ECHO) == 0;
        }));
        signal(number);
        ASSERT_TRUE(tool.waitForFinished(5000));
        EXPECT_EQ(tool.exitStatus(), QProcess::CrashExit);
        ASSERT_EQ(::tcgetattr(slave, &mode), 0);
        EXPECT_NE(mode.c_lflag & ECHO, 0u);
        EXPECT_EQ(tool.exitCode(), number);
        EXPECT_TRUE(err().contains("nothing changed")) << err().toStdString();
        ::close(slave);
        ::close(master);
        tool.setStandardInputFile(QString());
    }
}

}  // namespace
}  // namespace zq::e2e
