// SPDX-License-Identifier: GPL-3.0-or-later
// Reads, and writes with verify, started from the window the way a user starts them (a toolbar
// button pressed while the event loop runs, every pause of the transfer a wait with a nested
// event loop that repaints the window), against zq572-sim at normal priority while busy processes
// load every core. Each transfer ends one of three ways:
//  - exact: a read shows what the radio holds; a write is verified without a difference;
//  - protocol error: "未连接对讲机!" or "连接错误,请重试!", nothing else, a read changing nothing;
//  - wrong: anything else (a read showing other data than the radio holds, a verify reporting a
//    difference the radio does not have, another message).
// A write that ended with a protocol error is written again, uncounted, before the read that
// follows it, so that the read knows what the radio holds.
//
//     QT_QPA_PLATFORM=offscreen build/bench/window_load_bench [--rounds N] [--busy N]
//                                                            [--keep DIR]

#include "app/main_window.h"
#include "app/window_dialogs.h"
#include "editor/form_state.h"
#include "files/configuration_file.h"
#include "model/configuration_diff.h"
#include "transfer/transfer_observer.h"
#include "transfer/write_to_radio.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QToolBar>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <cstdio>
#include <deque>
#include <optional>
#include <vector>

namespace {

using namespace zq;

// The window's messages, kept instead of shown.
class KeepingPrompter final : public editor::Prompter {
  public:
    bool askOkCancel(const QString&, const QString&) override { return true; }
    void tell(const QString& text, const QString&, editor::MessageIcon) override {
        told.append(text);
    }
    QStringList told;
};

// Files to open are answered from a queue; nothing else is asked in this run.
class QueuedDialogs final : public app::WindowDialogs {
  public:
    std::optional<QString> openFileName(const QString&, const QString&) override {
        if (paths.empty()) return std::nullopt;
        const QString path = paths.front();
        paths.pop_front();
        return path;
    }
    std::optional<QString> saveFileName(const QString&, const QString&) override { return {}; }
    bool setUpPrinter(QPrinter&) override { return false; }
    void runModal(QDialog&) override {}
    bool showFolder(const QString&) override { return true; }
    std::deque<QString> paths;
};

// Processes that keep the cores busy at normal priority, made before any thread of this one.
std::vector<pid_t> startBusyProcesses(int count) {
    std::vector<pid_t> pids;
    for (int i = 0; i < count; ++i) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            volatile unsigned long spin = 0;
            for (;;) spin = spin + 1;
        }
        if (pid > 0) pids.push_back(pid);
    }
    return pids;
}

void stopBusyProcesses(const std::vector<pid_t>& pids) {
    for (const pid_t pid : pids) ::kill(pid, SIGKILL);
    for (const pid_t pid : pids) ::waitpid(pid, nullptr, 0);
}

// Two configurations that differ in every kind of block, written in turn.
QString saveConfiguration(const QString& path, bool variant) {
    editor::SilentPrompter quiet;
    editor::FormState form(quiet);
    form.resetConfiguration();
    struct Channel {
        int row;
        const char* rx;
        const char* tx;
        const char* tone;
    };
    const std::vector<Channel> channels =
        variant ? std::vector<Channel>{{1, "401.0125", "406.0125", "88.5"},
                                       {4, "419.5", "419.5", "D023N"},
                                       {9, "405", "", "OFF"}}
                : std::vector<Channel>{{2, "410.125", "410.125", "67.0"},
                                       {5, "402.5", "412.5", "D754I"},
                                       {16, "400.00625", "400.00625", "250.3"}};
    for (const Channel& c : channels) {
        form.selectRow(c.row);
        form.setEntryText(editor::Entry::RxFrequency, QString::fromLatin1(c.rx));
        form.setEntryText(editor::Entry::TxFrequency, QString::fromLatin1(c.tx));
        form.setEntryText(editor::Entry::RxTone, QString::fromLatin1(c.tone));
        form.confirmChannel();
    }
    form.showTestChannels();
    form.selectRow(variant ? 3 : 12);
    form.setEntryText(editor::Entry::RxFrequency, variant ? "415" : "418.75");
    form.confirmChannel();
    form.showWorkingChannels();
    if (variant) {
        form.setCheck(editor::SettingCheck::ScanEnabled, true);
        form.setScanListBox(0, true);
        form.setScanListBox(3, true);
        form.setCheck(editor::SettingCheck::Beep, false);
    }
    form.pickComboItem(editor::SettingCombo::Bandwidth, variant ? 1 : 0);
    files::saveConfiguration(form, path);
    return path;
}

enum class Ending { Exact, ProtocolError, Wrong };

const char* endingName(Ending e) {
    switch (e) {
        case Ending::Exact:
            return "exact";
        case Ending::ProtocolError:
            return "protocol error";
        case Ending::Wrong:
            return "WRONG";
    }
    return "";
}

bool isProtocolError(const QStringList& told) {
    return told.size() == 1 && (told.front() == transfer::kNoRadioText ||
                                told.front() == transfer::kConnectionErrorText);
}

class LoadRun {
  public:
    LoadRun(app::MainWindow& window, KeepingPrompter& prompter)
        : window_(window), prompter_(prompter) {
        for (QAction* action : window.findChild<QToolBar*>()->actions())
            buttons_.insert(action->data().toString(), action);
    }

    // Presses a toolbar button from inside the event loop, as a click does, and returns when
    // the transfer it started has ended.
    QStringList press(const QString& key) {
        prompter_.told.clear();
        QEventLoop loop;
        QTimer::singleShot(0, &window_, [&] {
            buttons_.value(key)->trigger();
            loop.quit();
        });
        loop.exec();
        return prompter_.told;
    }

    Ending write() {
        const QStringList told = press(QStringLiteral("A5"));
        const QString passed = QString::fromUtf8("写频后校验通过：对讲机中的数据与写入的一致。");
        if (told == QStringList{passed}) return Ending::Exact;
        if (isProtocolError(told)) return Ending::ProtocolError;
        report(told);
        return Ending::Wrong;
    }

    Ending read(const model::RadioConfiguration& inRadio) {
        editor::FormState expected = window_.form();
        expected.applyRadioReplies(transfer::expectedReadBack(inRadio));
        const model::RadioConfiguration before = window_.form().configuration();
        const QStringList told = press(QStringLiteral("A4"));
        const model::RadioConfiguration shown = window_.form().configuration();
        if (told.isEmpty() && shown == expected.configuration()) return Ending::Exact;
        if (isProtocolError(told) && shown == before) return Ending::ProtocolError;
        QStringList lines = told;
        for (const model::ConfigurationDifference& d :
             model::differences(expected.configuration(), shown))
            lines << model::describe(d, QStringLiteral("in the radio"), QStringLiteral("shown"));
        report(lines);
        return Ending::Wrong;
    }

  private:
    static void report(const QStringList& told) {
        for (const QString& line : told) std::fprintf(stderr, "  %s\n", qPrintable(line));
    }

    app::MainWindow& window_;
    KeepingPrompter& prompter_;
    QHash<QString, QAction*> buttons_;
};

struct Counts {
    int exact = 0;
    int protocolError = 0;
    int wrong = 0;
    void add(Ending e) {
        (e == Ending::Exact ? exact : e == Ending::ProtocolError ? protocolError : wrong)++;
    }
};

}  // namespace

int main(int argc, char** argv) {
    // The busy processes are forked before this process has threads of its own.
    int busy = 3;
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--busy") busy = std::max(0, QByteArray(argv[i + 1]).toInt());
    const std::vector<pid_t> busyPids = startBusyProcesses(busy);

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption roundsOption(QStringLiteral("rounds"),
                                          QStringLiteral("reads and writes each"),
                                          QStringLiteral("N"), QStringLiteral("20"));
    const QCommandLineOption busyOption(QStringLiteral("busy"), QStringLiteral("busy processes"),
                                        QStringLiteral("N"), QStringLiteral("3"));
    const QCommandLineOption repaintOption(
        QStringLiteral("repaint-ms"),
        QStringLiteral("asks the window to repaint this often, 0 for never (default 40)"),
        QStringLiteral("MS"), QStringLiteral("40"));
    const QCommandLineOption keepOption(QStringLiteral("keep"),
                                        QStringLiteral("keep the emulator's trace and files here"),
                                        QStringLiteral("DIR"));
    parser.addOptions({roundsOption, busyOption, repaintOption, keepOption});
    parser.addHelpOption();
    parser.process(application);
    const int rounds = std::max(1, parser.value(roundsOption).toInt());

    QTemporaryDir temporary;
    const QString folder = parser.isSet(keepOption) ? parser.value(keepOption) : temporary.path();
    QDir().mkpath(folder);
    const QString radioPath = QDir(folder).filePath(QStringLiteral("radio"));
    const QString tracePath = QDir(folder).filePath(QStringLiteral("radio-trace.txt"));

    QProcess sim;
    sim.setProgram(QStringLiteral(ZQ572_SIM_PROGRAM));
    sim.setArguments({QStringLiteral("--demo"), QStringLiteral("--link"), radioPath,
                      QStringLiteral("--trace"), tracePath});
    sim.setProcessChannelMode(QProcess::ForwardedChannels);
    sim.start();
    QElapsedTimer started;
    started.start();
    while (!QFileInfo(radioPath).isSymLink() && started.elapsed() < 5000) QThread::msleep(20);
    if (!QFileInfo(radioPath).isSymLink()) {
        std::fprintf(stderr, "window_load_bench: zq572-sim did not start\n");
        stopBusyProcesses(busyPids);
        return 1;
    }

    QFile ports(QDir(folder).filePath(QStringLiteral("ports.conf")));
    if (!ports.open(QIODevice::WriteOnly)) return 1;
    ports.write(QStringLiteral("COM1=%1\n").arg(radioPath).toUtf8());
    ports.close();

    KeepingPrompter prompter;
    QueuedDialogs dialogs;
    const app::MainWindowSetup setup{prompter, dialogs, {folder, folder}, {}, folder};
    app::MainWindow window(setup);
    window.setVerifyAfterWrite(true);
    window.show();
    // Something on screen changes all the time, as a clock or another window would make it.
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, &window, [&window] { window.update(); });
    if (const int every = parser.value(repaintOption).toInt(); every > 0) repaint.start(every);

    const QString configurations[] = {
        saveConfiguration(QDir(folder).filePath(QStringLiteral("a.zml")), false),
        saveConfiguration(QDir(folder).filePath(QStringLiteral("b.zml")), true)};

    LoadRun run(window, prompter);
    Counts reads;
    Counts writes;
    int rewrites = 0;
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < rounds; ++round) {
        dialogs.paths.push_back(configurations[round % 2]);
        window.openFile();
        const model::RadioConfiguration written = window.form().configuration();
        Ending w = run.write();
        writes.add(w);
        std::printf("round %2d: write %s", round + 1, endingName(w));
        while (w != Ending::Exact && rewrites < 5 * rounds) {
            ++rewrites;
            w = run.write();
        }
        const Ending r = run.read(written);
        reads.add(r);
        std::printf(", read %s\n", endingName(r));
        std::fflush(stdout);
    }
    const double minutes = static_cast<double>(timer.elapsed()) / 60000.0;

    sim.terminate();
    sim.waitForFinished(3000);
    stopBusyProcesses(busyPids);

    std::printf("\n%d busy processes on %ld cores, %.1f min\n", busy,
                ::sysconf(_SC_NPROCESSORS_ONLN), minutes);
    std::printf("| transfers | exact | protocol error | wrong |\n|---|---|---|---|\n");
    std::printf("| %d reads | %d | %d | %d |\n", rounds, reads.exact, reads.protocolError,
                reads.wrong);
    std::printf("| %d writes with verify | %d | %d | %d |\n", rounds, writes.exact,
                writes.protocolError, writes.wrong);
    std::printf("uncounted writes again after a protocol error: %d; port errors: %d%s%s\n",
                rewrites, window.link().portErrorCount(),
                window.link().lastError().isEmpty() ? "" : ", last: ",
                qPrintable(window.link().lastError()));
    return reads.wrong + writes.wrong == 0 ? 0 : 1;
}
