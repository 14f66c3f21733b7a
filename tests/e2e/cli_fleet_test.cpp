// SPDX-License-Identifier: GPL-3.0-or-later
// zq572ctl's read and write on several radios at once, each emulator on a pseudo-terminal of its
// own, one of them misbehaving: the others are not held up, the table says which radio failed,
// and the exit status is that failure's.
#include "cli/command_table.h"
#include "e2e_support.h"
#include "editor/form_state.h"
#include "files/configuration_file.h"
#include "tests/support/radio_on_pty.h"
#include "tests/support/recording_prompter.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <array>

using namespace zq;
using namespace zq::e2e;

namespace {

struct FleetCase {
    const char* name;
    bool write;   // else read
    int failing;  // the radio (0..2) that misbehaves
    sim::RadioFaults faults;
    cli::ExitCode status;
    QString failure;  // its line in the table
};

void PrintTo(const FleetCase& c, std::ostream* os) {
    *os << c.name;
}

class CliFleet : public ::testing::TestWithParam<FleetCase> {
  protected:
    // Three radios whose devices share a name ("radio"), so that every file a fleet writes per
    // radio must be told apart by more than the device's name.
    void startRadios(int failing, const sim::RadioFaults& faults) {
        for (int i = 0; i < 3; ++i) {
            const QString folderName = QStringLiteral("r%1").arg(i + 1);
            ASSERT_TRUE(QDir(folder.path()).mkpath(folderName));
            ports.append(folder.file(folderName + QStringLiteral("/radio")));
            if (i == failing) radios[i].emulator().setFaults(faults);
            ASSERT_EQ(radios[i].start(ports.back()), "");
        }
    }

    TempFolder folder;
    std::array<test_support::RadioOnPty, 3> radios;
    QStringList ports;
};

QStringList lines(const QString& text) {
    return text.split(u'\n', Qt::SkipEmptyParts);
}

TEST_P(CliFleet, EveryRadioEndsOnItsOwnAndTheFirstFailureGivesTheStatus) {
    const FleetCase& c = GetParam();
    startRadios(c.failing, c.faults);
    QStringList arguments{c.write ? "write" : "read"};
    for (const QString& port : ports) arguments << "--port" << port;
    const QString outDir = folder.file("out");
    if (c.write)
        arguments << "--verify" << QStringLiteral(ZQ_GOLDEN_DIR "/writable.zml") << "--trace"
                  << folder.file("fleet.trace");
    else
        arguments << "--out-dir" << outDir;

    QString out;
    QString err;
    QTextStream o(&out);
    QTextStream e(&err);
    EXPECT_EQ(cli::runCommandLine(arguments, o, e, {folder.path(), folder.path()}), c.status)
        << err.toStdString();
    o.flush();

    // A header, then each radio in port order with its own result.
    const QStringList table = lines(out);
    ASSERT_EQ(table.size(), 4) << out.toStdString();
    for (int i = 0; i < 3; ++i) {
        const QString& row = table[i + 1];
        EXPECT_TRUE(row.startsWith(ports[i])) << row.toStdString();
        if (i == c.failing)
            EXPECT_TRUE(row.contains(c.failure)) << row.toStdString();
        else if (c.write)
            EXPECT_TRUE(row.contains(QStringLiteral("written and verified"))) << row.toStdString();
        else
            EXPECT_TRUE(row.contains(QStringLiteral("read into"))) << row.toStdString();
    }

    // Each radio kept its own files: no two share a name, even though the devices' names do and
    // they all started in the same second.
    const QStringList kept = QDir(folder.file("history")).entryList({"*.zml"}, QDir::Files);
    EXPECT_EQ(kept.size(), c.write ? 3 : 2) << kept.join(' ').toStdString();
    // A read keeps the radio's memory beside each file.
    EXPECT_EQ(QDir(folder.file("history")).entryList({"*.memory.txt"}, QDir::Files).size(),
              c.write ? 0 : 2);
    if (c.write) {
        EXPECT_EQ(QDir(folder.path()).entryList({"fleet-*.trace"}, QDir::Files).size(), 3);
        return;
    }
    for (int i = 0; i < 3; ++i) {
        const QString read = QStringLiteral("%1/radio-%2.zml").arg(outDir).arg(i + 1);
        if (i == c.failing) {
            EXPECT_FALSE(QFile::exists(read));
            continue;
        }
        test_support::RecordingPrompter prompter;
        editor::FormState form(prompter);
        EXPECT_EQ(files::openConfiguration(form, read), files::OpenResult::Opened);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ThreeRadios, CliFleet,
    ::testing::Values(FleetCase{"WriteOneRefusesABlock",
                                true,
                                1,
                                {.nakAtBlock = 20},
                                cli::ExitCode::AckMissing,
                                QStringLiteral("连接错误,请重试! "
                                               "对讲机中现在只有写入了一部分"
                                               "的配置，请重新写频。")},
                      FleetCase{"WriteOneStopsAnsweringMidWrite",
                                true,
                                0,
                                {.stopAfterBlock = 30},
                                cli::ExitCode::AckMissing,
                                QStringLiteral("连接错误,请重试! "
                                               "对讲机中现在只有写入了一部分"
                                               "的配置，请重新写频。")},
                      // Written to the end; only the verify's read-back
                      // broke off.
                      FleetCase{"WriteOneBreaksOffInTheReadBack",
                                true,
                                2,
                                {.shortAtBlock = 3},
                                cli::ExitCode::VerifyIncomplete,
                                QStringLiteral("写频已完成，但写频后校验没有读完。")},
                      FleetCase{"ReadOneSwitchedOff",
                                false,
                                2,
                                {.silent = true},
                                cli::ExitCode::NoRadio,
                                QStringLiteral("未连接对讲机!")}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
