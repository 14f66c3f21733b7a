// SPDX-License-Identifier: GPL-3.0-or-later
// Times zq572ctl writing one radio alone and then a fleet of radios at once, each radio a
// zq572-sim process on a pseudo-terminal of its own, so that only the utility's own time is
// counted: the wall time of the fleet against one radio's, and the utility's CPU time per radio
// as a share of the wall time. Each round writes one radio, then the fleet; the summary gives the
// least, median and greatest figure over the rounds.
//
//     build/bench/fleet_bench [--radios N] [--rounds N]

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

extern char** environ;

namespace {

using SteadyClock = std::chrono::steady_clock;

struct Run {
    int status = -1;
    double wallS = 0;
    double cpuS = 0;  // user and system time of the utility's process
};

double seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

// Runs a program to its end, its output dropped, with its own wall and CPU time.
Run runTimed(const QStringList& command) {
    std::vector<QByteArray> arguments;
    for (const QString& part : command) arguments.push_back(part.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Run run;
    const auto start = SteadyClock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        rusage usage{};
        int status = 0;
        wait4(pid, &status, 0, &usage);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.cpuS = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    }
    run.wallS = std::chrono::duration<double>(SteadyClock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

struct Spread {
    double least, median, greatest;
};

Spread spread(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2], values.back()};
}

void printRow(const char* name, const Spread& s, const char* unit, double scale, int decimals) {
    std::printf("| %s | %.*f–%.*f–%.*f%s |\n", name, decimals, s.least * scale, decimals,
                s.median * scale, decimals, s.greatest * scale, unit);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(
        QStringLiteral("Times zq572ctl writing one radio and a fleet of emulated radios."));
    options.addHelpOption();
    const QCommandLineOption radiosOption(QStringLiteral("radios"),
                                          QStringLiteral("Radios in the fleet (8)."),
                                          QStringLiteral("N"), QStringLiteral("8"));
    const QCommandLineOption roundsOption(QStringLiteral("rounds"),
                                          QStringLiteral("Rounds of one radio and the fleet (3)."),
                                          QStringLiteral("N"), QStringLiteral("3"));
    options.addOption(radiosOption);
    options.addOption(roundsOption);
    options.process(app);
    const int radios = options.value(radiosOption).toInt();
    const int rounds = options.value(roundsOption).toInt();
    if (radios < 1 || rounds < 1) {
        std::fprintf(stderr, "--radios and --rounds want whole numbers of at least 1\n");
        return 2;
    }

    // The utility keeps its settings and history in folders of the bench's own.
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
    const QString ctl = QStringLiteral(ZQ572CTL_PROGRAM);
    const QString file = dir.filePath(QStringLiteral("fleet.zml"));
    if (runTimed({ctl, QStringLiteral("new"), file}).status != 0) {
        std::fprintf(stderr, "zq572ctl new failed\n");
        return 1;
    }

    std::vector<std::unique_ptr<QProcess>> sims;
    QStringList ports;
    for (int i = 0; i < radios; ++i) {
        const QString link = dir.filePath(QStringLiteral("radio%1").arg(i + 1));
        sims.push_back(std::make_unique<QProcess>());
        sims.back()->start(QStringLiteral(ZQ572_SIM_PROGRAM), {QStringLiteral("--link"), link});
        ports.append(link);
    }
    for (const QString& port : ports) {
        for (int tries = 0; !QFile::exists(port) && tries < 100; ++tries) QThread::msleep(50);
        if (!QFile::exists(port)) {
            std::fprintf(stderr, "the emulator on %s did not come up\n", qPrintable(port));
            return 1;
        }
    }

    QStringList single{ctl, QStringLiteral("write"), QStringLiteral("--port"), ports.front(), file};
    QStringList fleet{ctl, QStringLiteral("write")};
    for (const QString& port : ports) fleet << QStringLiteral("--port") << port;
    fleet << file;

    std::vector<double> singleWall, singleCpu, fleetWall, fleetCpu, ratio;
    for (int round = 0; round < rounds; ++round) {
        const Run one = runTimed(single);
        const Run all = runTimed(fleet);
        if (one.status != 0 || all.status != 0) {
            std::fprintf(stderr, "a write failed (exit %d alone, %d as a fleet)\n", one.status,
                         all.status);
            return 1;
        }
        singleWall.push_back(one.wallS);
        singleCpu.push_back(one.cpuS / one.wallS);
        fleetWall.push_back(all.wallS);
        fleetCpu.push_back(all.cpuS / all.wallS / radios);
        ratio.push_back(all.wallS / one.wallS);
        std::fprintf(stderr, "round %d: one radio %.3f s, %d radios %.3f s\n", round + 1, one.wallS,
                     radios, all.wallS);
    }

    std::printf("%d rounds (least–median–greatest):\n\n", rounds);
    std::printf("| figure | measured |\n|---|---|\n");
    printRow("one radio: wall", spread(singleWall), " s", 1, 3);
    printRow("one radio: CPU of zq572ctl", spread(singleCpu), " % of wall", 100, 2);
    std::printf("| %d radios: wall | %.3f–%.3f–%.3f s |\n", radios, spread(fleetWall).least,
                spread(fleetWall).median, spread(fleetWall).greatest);
    printRow("fleet wall / one radio's", spread(ratio), "", 1, 4);
    std::printf("| %d radios: CPU of zq572ctl per radio | %.2f–%.2f–%.2f %% of wall |\n", radios,
                spread(fleetCpu).least * 100, spread(fleetCpu).median * 100,
                spread(fleetCpu).greatest * 100);

    for (auto& sim : sims) {
        sim->terminate();
        sim->waitForFinished(3000);
    }
    // The goals: a fleet takes no longer than 1.05 times one radio, and no radio costs more
    // than 1 % of a core.
    const bool met = spread(ratio).median <= 1.05 && spread(fleetCpu).median <= 0.01;
    std::printf("\ngoals (median): wall <= 1.05 x one radio, CPU <= 1 %% of wall per radio: %s\n",
                met ? "met" : "NOT met");
    return met ? 0 : 1;
}
