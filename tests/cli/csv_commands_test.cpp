// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/form_state.h"
#include "files/configuration_file.h"
#include "files/history.h"
#include "model/configuration_diff.h"
#include "model/number_text.h"
#include "tests/cli/captured_run.h"
#include "tests/support/recording_prompter.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace zq::cli;
using zq::test_support::readAll;
using zq::test_support::writeAll;

namespace {

using Outcome = zq::test_support::CapturedRun;

// Header row of the channel-plan CSV, ending in CRLF; plan() puts it before every row set it
// builds, and the export test checks that a written plan begins with exactly this text.
const QString kHeader = QStringLiteral(
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE,BusyLock,"
    "TailElimination\r\n");

// The caller's rows go after the header unchanged, so each row must carry its own CRLF; the result
// is UTF-8 bytes ready for writeAll.
QByteArray plan(const QString& rows) {
    return (kHeader + rows).toUtf8();
}

// Builds one CSV row for `location` with the frequency text placed as given, plus fixed tone, mode
// and step columns, empty Skip and Power, BusyLock 1 and TailElimination 0. For example, row(2,
// "412.000000") gives "2,,412.000000,,0.000000,..." and ends in ",1,0\r\n"; the BusyLock 1 is what
// a later check reads back as "Yes".
QString row(int location, const char* mhz) {
    return QStringLiteral(
               "%1,,%2,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,,1,0\r\n")
        .arg(location)
        .arg(QLatin1String(mhz));
}

// Loads a file through files::openConfiguration with a recording prompter and returns the loaded
// configuration. A failed open is recorded as a test failure naming the path, but the function
// still returns whatever the form state holds.
zq::model::RadioConfiguration opened(const QString& path) {
    zq::test_support::RecordingPrompter prompter;
    zq::editor::FormState state(prompter);
    EXPECT_EQ(zq::files::openConfiguration(state, path), zq::files::OpenResult::Opened)
        << path.toStdString();
    return state.configuration();
}

// Keeps only differences whose record lies in 1..16, the working channels, and describes each with
// the labels A and B. Differences in any other record are dropped, so a new file's other settings
// cannot make the comparison fail.
std::vector<QString> workingChannelDifferences(const QString& a, const QString& b) {
    std::vector<QString> found;
    for (const auto& difference : zq::model::differences(opened(a), opened(b)))
        if (difference.record >= 1 && difference.record <= 16)
            found.push_back(zq::model::describe(difference, u"A", u"B"));
    return found;
}

// True only when none of the owner, group or other write bits is set.
bool isMarkedReadOnly(const QString& path) {
    return (QFileInfo(path).permissions() &
            (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther)) == 0;
}

class CsvCommandsTest : public zq::test_support::CommandLineTest {
  protected:
    // Every run gets settings and data folders under the fixture's path(), so the commands read
    // and write only there.
    Outcome run(const QStringList& arguments) {
        return zq::test_support::runCaptured(arguments, {path("settings"), path("data")});
    }
    // A file's name as the tool's messages give it: with the system's own separators.
    QString shown(const QString& name) const { return native(path(name)); }
    static QString native(const QString& file) { return QDir::toNativeSeparators(file); }
};

}  // namespace

// Each case names the exit code and a piece of text that standard output and standard error must
// each contain; an empty expectation always passes, because every string contains the empty
// string.
TEST_F(CsvCommandsTest, UsageErrors) {
    struct Case {
        QStringList arguments;
        ExitCode code;
        const char* inOut;
        const char* inErr;
    };
    const Case cases[] = {
        {{"--help"}, ExitCode::Success, "export-csv FILE.zml OUT.csv", ""},
        {{"--help"}, ExitCode::Success, "import-csv IN.csv FILE.zml [--renumber]", ""},
        {{"export-csv"}, ExitCode::Usage, "", "Usage: zq572ctl export-csv FILE.zml OUT.csv"},
        {{"export-csv", "a.zml"}, ExitCode::Usage, "", "expects a configuration file and a CSV"},
        {{"export-csv", "a.zml", "b.csv", "c"}, ExitCode::Usage, "", "expects a configuration"},
        {{"export-csv", "a.zml", "--utf16"}, ExitCode::Usage, "", "expects a configuration"},
        {{"import-csv", "a.csv"},
         ExitCode::Usage,
         "",
         "Usage: zq572ctl import-csv IN.csv FILE.zml"},
        {{"import-csv", "-a.csv", "b.zml"}, ExitCode::Usage, "", "expects a CSV file and a"},
    };
    for (const Case& c : cases) {
        const Outcome r = run(c.arguments);
        // The joined arguments name the failing case in each expectation's message.
        const std::string name = c.arguments.join(' ').toStdString();
        EXPECT_EQ(r.code, c.code) << name;
        EXPECT_TRUE(r.out.contains(c.inOut)) << name << "\n" << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(c.inErr)) << name << "\n" << r.err.toStdString();
    }
}

TEST_F(CsvCommandsTest, ExportThenImportIntoANewFile) {
    // ZQ_GOLDEN_DIR is a string literal, so the file name is joined to it at compile time.
    const QString golden = QStringLiteral(ZQ_GOLDEN_DIR "/all_kinds.zml");
    const Outcome exported = run({"export-csv", golden, path("plan.csv")});
    ASSERT_EQ(exported.code, ExitCode::Success) << exported.err.toStdString();
    // The count 7 comes from the golden file. Its name is shown as given, with native separators
    // only.
    EXPECT_EQ(exported.out,
              "7 channels of " + native(golden) + " written to " + shown("plan.csv") + "\n");
    // CH05's transmit tone "测试" is no tone the plan can give: it goes as none, and says so.
    const QString warning = QString::fromUtf8(
        "zq572ctl export-csv: warning: CH05 发射亚音“测试”无法识别，导出为 OFF\n");
    EXPECT_EQ(exported.err, warning);
    // Export to "-" writes the plan into the QBuffer given as standardOutput, not into a file
    // named "-".
    QByteArray onOutput;
    QBuffer output(&onOutput);
    output.open(QIODevice::WriteOnly);
    CommandEnvironment environment{path("settings"), path("data")};
    environment.standardOutput = &output;
    const Outcome toOutput =
        zq::test_support::runCaptured({"export-csv", golden, "-"}, environment);
    EXPECT_EQ(toOutput.code, ExitCode::Success);
    // Only the start is checked, because when the plan goes to standard output the count message
    // joins standard error after the warning.
    EXPECT_TRUE(toOutput.err.startsWith(warning)) << toOutput.err.toStdString();
    const QString csv = QString::fromUtf8(readAll(path("plan.csv")));
    EXPECT_TRUE(csv.startsWith(kHeader));
    // Pins the exact text of channel 4's row between CRLFs, so a change in how any of its columns
    // is formatted shows up here.
    EXPECT_TRUE(csv.contains(
        "\r\n4,,458.006250,+,1.000000,Cross,88.5,88.5,754,RN,023,DTCS->DTCS,NFM,6.25,S,"
        "5.0W,,,,,,1,1\r\n"))
        << csv.toStdString();

    // A new file takes the band that holds the plan. The text "测试", which the radio holds as
    // no tone, comes back as OFF; the receive-only CH02 has no transmit tone once the editor
    // has confirmed it, as when typed.
    const Outcome imported = run({"import-csv", path("plan.csv"), path("new.zml")});
    // The target does not exist yet, so the import creates it.
    ASSERT_EQ(imported.code, ExitCode::Success) << imported.err.toStdString();
    EXPECT_EQ(imported.out,
              "7 channels of " + shown("plan.csv") + " imported into " + shown("new.zml") + "\n");
    EXPECT_TRUE(imported.err.isEmpty());
    // These two channels are the only working-channel differences expected after the round trip;
    // any other lost field would appear as a third entry.
    EXPECT_EQ(
        workingChannelDifferences(golden, path("new.zml")),
        (std::vector<QString>{"CH02 发射亚音: A OFF, B (空)", "CH05 发射亚音: A 测试, B OFF"}));
    // The band is chosen from the plan's frequencies, since a new file has none of its own.
    EXPECT_EQ(opened(path("new.zml")).settings.band, "450-470MHz");
    // The file is left read-only after the save, just like the file the next test creates with
    // "new".
    EXPECT_TRUE(isMarkedReadOnly(path("new.zml")));
}

TEST_F(CsvCommandsTest, ImportIntoAnExistingFileKeepsWhatNoRowNames) {
    const QString file = path("radio.zml");
    // "new" creates an empty configuration to import into.
    ASSERT_EQ(run({"new", file}).code, ExitCode::Success);
    ASSERT_TRUE(writeAll(path("first.csv"), plan(row(1, "401.000000") + row(2, "402.000000"))));
    ASSERT_TRUE(writeAll(path("second.csv"), plan(row(2, "412.000000"))));

    // The file is marked read-only by its save; the import is told to change it all the same.
    EXPECT_EQ(run({"import-csv", path("first.csv"), file}).code, ExitCode::Success);
    // The second plan names only Location 2, so CH01 must keep 401 MHz from the first import while
    // CH02 takes 412 MHz.
    const Outcome second = run({"import-csv", path("second.csv"), file});
    EXPECT_EQ(second.code, ExitCode::Success) << second.err.toStdString();
    EXPECT_EQ(second.out,
              "1 channel of " + shown("second.csv") + " imported into " + native(file) + "\n");
    EXPECT_TRUE(isMarkedReadOnly(file));

    const zq::model::RadioConfiguration config = opened(file);
    // channels is indexed by Location, so channels[1] is CH01; the field text is trimmed before
    // comparing, and it reads back with five decimals.
    EXPECT_EQ(config.channels[1].field(zq::model::Field::RxFrequency).trimmed(), "401.00000");
    EXPECT_EQ(config.channels[2].field(zq::model::Field::RxFrequency).trimmed(), "412.00000");
    EXPECT_EQ(config.channels[2].field(zq::model::Field::BusyLock), "Yes");
    // Both frequencies, 401 and 412 MHz, fall in the 400-420MHz band, which the import picks.
    EXPECT_EQ(config.settings.band, "400-420MHz");
}

TEST_F(CsvCommandsTest, ProblemsAreListedAndNothingIsWritten) {
    const QString file = path("radio.zml");
    ASSERT_EQ(run({"new", file}).code, ExitCode::Success);
    const QByteArray before = readAll(file);
    ASSERT_TRUE(writeAll(path("bad.csv"), plan(row(1, "446.000000") + row(2, "402.000000") +
                                               row(17, "403.000000"))));

    const QString refused = QString::fromUtf8("请注意，接受频率值不在频段内？");
    const QString refusedTx = QString::fromUtf8("请注意，发射频率值不在频段内？");
    const QString bad = path("bad.csv");
    // An existing target and an absent one must give the same refusal: the errors are the same,
    // nothing is written, and the absent file is not created.
    for (const QString& target : {file, path("absent.zml")}) {
        const Outcome r = run({"import-csv", bad, target});
        EXPECT_EQ(r.code, ExitCode::Failure);
        // All problems are listed in one pass, each as "file:line: message", followed by a single
        // hint about --renumber.
        EXPECT_EQ(r.err, native(bad) + ":2: " + refused + "\n" + native(bad) + ":2: " + refusedTx +
                             "\n" + native(bad) +
                             ":4: " + QString::fromUtf8("Location“17”不是工作信道（1 到 16）") +
                             "\nzq572ctl import-csv: --renumber puts the rows in file order into "
                             "CH01..CH16\n");
        EXPECT_TRUE(r.out.isEmpty());
    }
    EXPECT_EQ(readAll(file), before);
    EXPECT_FALSE(QFileInfo::exists(path("absent.zml")));

    // A missing CSV is reported with the file name and a plain Failure, not FileRejected.
    const Outcome missing = run({"import-csv", path("missing.csv"), file});
    EXPECT_EQ(missing.code, ExitCode::Failure);
    EXPECT_EQ(missing.err, shown("missing.csv") + QString::fromUtf8(": 文件不存在\n"));

    // Not a configuration file: rejected as Open rejects it.
    const Outcome rejected = run({"import-csv", bad, bad});
    EXPECT_EQ(rejected.code, ExitCode::FileRejected);
    EXPECT_EQ(rejected.err, QString::fromUtf8("对讲机文件打开失败!\n") + native(bad) +
                                QString::fromUtf8(": 不是对讲机配置文件（第 1 行）\n"));
    // Exporting from a CSV is rejected like any open, but a destination in the non-existent folder
    // "no" gives Failure instead.
    EXPECT_EQ(run({"export-csv", bad, path("out.csv")}).code, ExitCode::FileRejected);
    EXPECT_EQ(run({"export-csv", file, path("no/out.csv")}).code, ExitCode::Failure);
}

TEST_F(CsvCommandsTest, AFileKeptInTheHistoryIsNeverChanged) {
    // historyFolder derives the history folder from the data folder that run() passes to each
    // command.
    const QString history = zq::files::historyFolder(path("data"));
    ASSERT_TRUE(QDir().mkpath(history));
    const QString kept = QDir(history).filePath("20261213-140501-read-ttyUSB0.zml");
    ASSERT_EQ(run({"new", kept}).code, ExitCode::Success);
    const QByteArray before = readAll(kept);
    ASSERT_TRUE(writeAll(path("plan.csv"), plan(row(1, "401.000000"))));

    // The refusal depends on where the file lies, not on its contents; the bytes must stay exactly
    // as "new" wrote them.
    const Outcome r = run({"import-csv", path("plan.csv"), kept});
    EXPECT_EQ(r.code, ExitCode::Failure);
    EXPECT_TRUE(r.err.contains("is kept in the history and never changed")) << r.err.toStdString();
    EXPECT_EQ(readAll(kept), before);
}

// A plan that starts at Location 0 is refused with a hint; --renumber takes its rows in file
// order, and a frequency moved onto the raster is told as a warning line while the import goes on.
TEST_F(CsvCommandsTest, RenumberAndRasterWarnings) {
    // This header lacks BusyLock and TailElimination and uses LF line endings, and the import
    // still accepts it.
    const QString csv = path("zero.csv");
    ASSERT_TRUE(writeAll(
        csv, QByteArray("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                        "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,"
                        "RPT1CALL,RPT2CALL,DVCODE\n"
                        "0,,463.553000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.50,,"
                        "5.0W,,,,,\n"
                        "1,,463.600000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.50,S,"
                        "1W,,,,,\n")));
    const QString file = path("new.zml");

    const Outcome refused = run({"import-csv", csv, file});
    EXPECT_EQ(refused.code, ExitCode::Failure);
    EXPECT_EQ(refused.err, native(csv) +
                               ":2: " + QString::fromUtf8("Location“0”不是工作信道（1 到 16）") +
                               "\nzq572ctl import-csv: --renumber puts the rows in file order "
                               "into CH01..CH16\n");
    EXPECT_FALSE(QFileInfo::exists(file));

    // With --renumber the rows go into CH01 and CH02 in file order, whatever their Location
    // values.
    const Outcome taken = run({"import-csv", "--renumber", csv, file});
    ASSERT_EQ(taken.code, ExitCode::Success) << taken.err.toStdString();
    // The only output on standard error is the warning: it gives the line, the frequency as
    // written and the frequency stored, and the import still succeeds.
    EXPECT_EQ(taken.err, native(csv) + QString::fromUtf8(":2: 463.553 → 463.555\n"));
    EXPECT_EQ(taken.out, "2 channels of " + native(csv) + " imported into " + native(file) + "\n");
    const zq::model::RadioConfiguration config = opened(file);
    // The first row, Location 0, is now CH01, and it holds the moved frequency.
    EXPECT_EQ(zq::model::displayFrequency(config.channels[1].field(zq::model::Field::RxFrequency)),
              "463.55500");
    EXPECT_EQ(zq::model::displayFrequency(config.channels[2].field(zq::model::Field::RxFrequency)),
              "463.60000");
    // Both rows use NFM, which sets the Narrow bandwidth.
    EXPECT_EQ(config.settings.bandwidth, "Narrow");
    // Scanning is on; the first row's empty Skip keeps CH01 in the scan list, while the second
    // row's "S" leaves CH02 out.
    EXPECT_TRUE(config.settings.scanEnabled);
    EXPECT_TRUE(config.settings.scanList[0]);
    EXPECT_FALSE(config.settings.scanList[1]);
}
