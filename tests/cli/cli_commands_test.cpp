// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_folders.h"
#include "files/configuration_file.h"
#include "tests/cli/captured_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QCoreApplication>

#include <initializer_list>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using namespace zq::cli;
using zq::test_support::kOpenFailed;
using zq::test_support::readAll;

namespace {

using Outcome = zq::test_support::CapturedRun;

// Runs the command line with a default-constructed CommandEnvironment. Tests that need a settings
// folder, an input stream or another standard output call runCaptured directly.
Outcome run(const QStringList& arguments) {
    return zq::test_support::runCaptured(arguments);
}

// Pastes the name after ZQ_GOLDEN_DIR, a macro the build must define. For "new.zml" the result is
// that folder followed by "/new.zml". Nothing checks here that the file exists.
QString golden(const char* name) {
    return QStringLiteral(ZQ_GOLDEN_DIR "/") + name;
}

// Each test gets a fresh TempFolder through CommandLineTest, so files written by one test never
// meet another's. path(name) resolves inside that folder.
class CliTest : public zq::test_support::CommandLineTest {};

}  // namespace

// Each case checks only that a fragment appears in the stream, not the whole text. An empty
// fragment always matches, and that is how "nothing expected on this stream" is spelled.
TEST_F(CliTest, UsageErrors) {
    struct Case {
        QStringList arguments;
        ExitCode code;
        const char* inOut;
        const char* inErr;
    };
    // Help requests succeed and print to standard output, while malformed calls return Usage with
    // text on standard error. The print cases show which argument is named: a trailing --pdf with
    // no file is itself unexpected, and an extra file before --pdf is the one reported.
    const Case cases[] = {
        {{"--help"}, ExitCode::Success, "print FILE.zml --pdf OUT.pdf", ""},
        {{"help"}, ExitCode::Success, "show FILE.zml", ""},
        {{"new", "--help"}, ExitCode::Success, "Usage: zq572ctl new FILE.zml", ""},
        {{}, ExitCode::Usage, "", "Usage: zq572ctl [--lang zh|en] COMMAND"},
        {{"frobnicate"}, ExitCode::Usage, "", "unknown command 'frobnicate'"},
        {{"new"}, ExitCode::Usage, "", "Usage: zq572ctl new FILE.zml"},
        {{"new", "a.zml", "b.zml"}, ExitCode::Usage, "", "expects one file name"},
        {{"show"}, ExitCode::Usage, "", "Usage: zq572ctl show"},
        {{"show", "--verbose"}, ExitCode::Usage, "", "expects one file name"},
        {{"diff", "a.zml"}, ExitCode::Usage, "", "Usage: zq572ctl diff A.zml B.zml"},
        {{"diff", "a.zml", "b.zml", "c.zml"}, ExitCode::Usage, "", "expects two file names"},
        {{"diff", "a.zml", "--all"}, ExitCode::Usage, "", "expects two file names"},
        {{"print", "a.zml"}, ExitCode::Usage, "", "--pdf OUT.pdf"},
        {{"print", "a.zml", "--pdf"}, ExitCode::Usage, "", "unexpected argument '--pdf'"},
        {{"print", "a.zml", "b.zml", "--pdf", "c.pdf"},
         ExitCode::Usage,
         "",
         "unexpected argument 'b.zml'"},
    };
    for (const Case& c : cases) {
        const Outcome r = run(c.arguments);
        // Joining the arguments with spaces lets a failure show the command line. For the empty
        // case the name is empty.
        const std::string name = c.arguments.join(' ').toStdString();
        EXPECT_EQ(r.code, c.code) << name;
        EXPECT_TRUE(r.out.contains(c.inOut)) << name << "\n" << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(c.inErr)) << name << "\n" << r.err.toStdString();
        // A successful run must leave standard error empty. A failing run may print anything to
        // standard output beyond the fragment check.
        if (c.code == ExitCode::Success) {
            EXPECT_TRUE(r.err.isEmpty()) << name;
        }
    }
}

TEST_F(CliTest, NewWritesTheTemplate) {
    const QString file = path("template.zml");
    // The template goes to the named file with nothing on either stream. Its bytes must equal the
    // reference new.zml exactly.
    const Outcome r = run({"new", file});
    EXPECT_EQ(r.code, ExitCode::Success);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.isEmpty());
    EXPECT_EQ(readAll(file), readAll(golden("new.zml")));

    // The saved file is read-only: a second new under the same name, even with --force, fails
    // and says so.
    const Outcome again = run({"new", "--force", file});
    EXPECT_EQ(again.code, ExitCode::Failure);
    // The expected error is three lines: the save message, the reason, then the path in native
    // separators, so it ends in backslashes on Windows.
    EXPECT_EQ(again.err, QString::fromUtf8("文件保存失败!\n文件是只读的\n") +
                             QDir::toNativeSeparators(file) + u'\n');
    // A parent folder that does not exist is also a failure; only the exit code is checked for it.
    EXPECT_EQ(run({"new", path("no/folder/x.zml")}).code, ExitCode::Failure);
}

// A template never replaces a file by accident: whatever is at the name (a writable
// configuration, a dangling link) is left alone unless --force is given.
TEST_F(CliTest, NewLeavesAnExistingFileAloneUnlessForced) {
    const QString file = path("customer.zml");
    // A real configuration is put at the name so the refusal can be shown to leave its bytes
    // untouched.
    const QByteArray customer = readAll(golden("all_kinds.zml"));
    ASSERT_TRUE(zq::test_support::writeAll(file, customer));
    const Outcome refused = run({"new", file});
    EXPECT_EQ(refused.code, ExitCode::Failure);
    // arg fills %1 with the native path. The message ends in a newline and names --force as the
    // way to replace the file.
    EXPECT_EQ(refused.err, QStringLiteral("zq572ctl new: %1 already exists; nothing was written "
                                          "(--force replaces it)\n")
                               .arg(QDir::toNativeSeparators(file)));
    EXPECT_EQ(readAll(file), customer);

    // Here --force follows the file name, so the option is accepted on either side of it.
    const Outcome forced = run({"new", file, "--force"});
    EXPECT_EQ(forced.code, ExitCode::Success) << forced.err.toStdString();
    EXPECT_EQ(readAll(file), readAll(golden("new.zml")));

#ifndef Q_OS_WIN
    // A symlink to a missing file must be refused. The exists check on nowhere.zml shows that new
    // did not create the target through the link.
    const QString dangling = path("dangling.zml");
    ASSERT_TRUE(QFile::link(path("nowhere.zml"), dangling));
    EXPECT_EQ(run({"new", dangling}).code, ExitCode::Failure);
    EXPECT_FALSE(QFileInfo::exists(path("nowhere.zml")));
#endif
}

#ifndef Q_OS_WIN
// Output to "-" that standard output does not take (a full disk, /dev/full) is a failure that
// says so, with why, in the words the other file errors use.
TEST_F(CliTest, StandardOutputThatTakesNothingIsTold) {
    const QString allKinds = golden("all_kinds.zml");
    // Each command writes to "-" while standard output is /dev/full, whose writes fail for lack of
    // space. The reason in the expected message is the same text the other file errors use.
    const struct Case {
        QStringList arguments;
        const char* command;
    } cases[] = {
        {{"new", "-"}, "new"},
        {{"export-csv", allKinds, "-"}, "export-csv"},
        {{"print", allKinds, "--pdf", "-"}, "print"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        QFile full(QStringLiteral("/dev/full"));
        // Unbuffered, so writes reach the device during the run and fail there.
        ASSERT_TRUE(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        CommandEnvironment environment;
        // Only standard output is replaced; the captured error stream still collects the message.
        environment.standardOutput = &full;
        const Outcome r = zq::test_support::runCaptured(c.arguments, environment);
        EXPECT_EQ(r.code, ExitCode::Failure);
        EXPECT_EQ(r.err, QStringLiteral("zq572ctl %1: cannot write standard output: %2\n")
                             .arg(QLatin1String(c.command), QString::fromUtf8("磁盘已满")));
    }
}
#endif

TEST_F(CliTest, ShowPrintsSettingsAndBothChannelViews) {
    // The lines are compared whole, so each expected string carries its column padding. "CH16"
    // standing alone as a line shows that an empty channel still gets its row.
    const Outcome r = run({"show", golden("all_kinds.zml")});
    ASSERT_EQ(r.code, ExitCode::Success) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty());
    const QStringList lines = r.out.split('\n');
    for (const char* expected :
         {"频段：          450-470MHz", "选扫描信道：    CH02 CH07", "优先扫描信道：  CH07",
          "扫描方式：      时间控制方式", "FIX：           True", "信道参数",
          "信道  接收频率MHz  发射频率MHz  接收亚音  发射亚音  繁忙锁定  尾音去除",
          "CH02  456.00000                 67.0      OFF       Yes       No",
          "CH05  460.00000    460.00000    OFF       测试      No        No", "测试信道参数",
          "CH04  452.50000    453.50000    100.0     D025I     Yes       No",  // completed
          "CH16"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                 << r.out.toStdString();
}

TEST_F(CliTest, RejectedFileExitsWithFive) {
    // path("") names the temp folder itself, so both a missing file and a folder are tried, by
    // show and by print alike. Each gives status 5, the open-failed line, the path and the reason,
    // and nothing on standard output.
    for (const auto& [file, reason] :
         {std::pair{path("missing.zml"), "文件不存在"}, std::pair{path(""), "是文件夹"}}) {
        for (const QStringList& arguments :
             {QStringList{"show", file}, QStringList{"print", file, "--pdf", path("r.pdf")}}) {
            const Outcome r = run(arguments);
            EXPECT_EQ(r.code, ExitCode::FileRejected) << arguments.join(' ').toStdString();
            EXPECT_EQ(r.err, kOpenFailed + '\n' + QDir::toNativeSeparators(file) + ": " +
                                 QString::fromUtf8(reason) + '\n');
            EXPECT_TRUE(r.out.isEmpty());
        }
    }
    // The print that was rejected for its input must not have created its PDF.
    EXPECT_FALSE(QFileInfo::exists(path("r.pdf")));
}

namespace {

// A copy of the golden file with some of its quoted items replaced, byte for byte.
QByteArray editedGolden(std::initializer_list<std::pair<QByteArray, QByteArray>> edits) {
    QByteArray bytes = readAll(golden("all_kinds.zml"));
    for (const auto& [from, to] : edits) {
        // Each searched item must be present in the original, so a reference file that changes
        // shape fails here instead of quietly yielding an unchanged copy. QByteArray::replace
        // changes every occurrence, not only the first.
        EXPECT_TRUE(bytes.contains(from)) << from.toStdString();
        bytes.replace(from, to);
    }
    return bytes;
}

}  // namespace

TEST_F(CliTest, DiffPrintsOneLinePerDifference) {
    const QString original = golden("all_kinds.zml");
    // The reader's short frequency form and a Reserved field a file happens to hold are not
    // differences a user could see.
    const QString same = path("same.zml");
    // The first edit pads a frequency with spaces instead of zeros. The second replaces four zero
    // bytes quoted before "455.125"; QByteArrayLiteral keeps them, where a plain const char* would
    // stop at the first zero.
    ASSERT_TRUE(zq::test_support::writeAll(
        same,
        editedGolden({{"\"455.12500\"", "\"455.125  \""},
                      {QByteArrayLiteral("\"\0\0\0\0\"\r\n\"455.125"), "\"abcd\"\r\n\"455.125"}})));
    const QString changed = path("changed.zml");
    // Three visible edits give three output lines below, each naming the field and then A's and
    // B's values.
    ASSERT_TRUE(
        zq::test_support::writeAll(changed, editedGolden({{"\"Narrow\"", "\"Wide\""},
                                                          {"\"D754I\"", "\"OFF  \""},
                                                          {"\"453.50000\"", "\"453.51250\""}})));

    // Equal files give status 0 and no output at all.
    const Outcome equal = run({"diff", original, same});
    EXPECT_EQ(equal.code, ExitCode::Success);
    EXPECT_TRUE(equal.out.isEmpty()) << equal.out.toStdString();
    EXPECT_TRUE(equal.err.isEmpty()) << equal.err.toStdString();

    const Outcome different = run({"diff", original, changed});
    // Different is status 1 (see ExitCodes). For these edits the lines come as settings, channels,
    // then test channels.
    EXPECT_EQ(different.code, ExitCode::Different);
    EXPECT_EQ(different.out, QString::fromUtf8("段宽: A Narrow, B Wide\n"
                                               "CH04 发射亚音: A D754I, B OFF\n"
                                               "测试CH04 发射频率MHz: A 453.50000, B 453.51250\n"));
    EXPECT_TRUE(different.err.isEmpty()) << different.err.toStdString();

    // Either file rejected: the usual message, the file's name and why, status 5 -- never taken
    // for 1.
    for (const QStringList& files :
         {QStringList{path("missing.zml"), original}, QStringList{original, path("missing.zml")}}) {
        // The missing file is reported the same way whether it is A or B.
        const Outcome rejected = run(QStringList{"diff"} + files);
        EXPECT_EQ(rejected.code, ExitCode::FileRejected);
        EXPECT_EQ(rejected.err, kOpenFailed + '\n' + QDir::toNativeSeparators(path("missing.zml")) +
                                    QString::fromUtf8(": 文件不存在\n"));
        EXPECT_TRUE(rejected.out.isEmpty());
    }
}

TEST_F(CliTest, PrintWritesAPdf) {
    const QString pdf = path("report.pdf");
    const Outcome r = run({"print", golden("all_kinds.zml"), "--pdf", pdf});
    EXPECT_EQ(r.code, ExitCode::Success) << r.err.toStdString();
    // Only the leading magic bytes are checked, not the document's content.
    EXPECT_TRUE(readAll(pdf).startsWith("%PDF"));

    // Options may come before the input file. The output path under /proc cannot be created, so
    // only the "cannot write" fragment is checked.
    const Outcome bad = run({"print", "--pdf", "/proc/no/r.pdf", golden("all_kinds.zml")});
    EXPECT_EQ(bad.code, ExitCode::Failure);
    EXPECT_TRUE(bad.err.contains("cannot write")) << bad.err.toStdString();

    // Why, with the file's name; nothing half-written is left.
    const QString noFolder = path("no/r.pdf");
    const Outcome missing = run({"print", golden("all_kinds.zml"), "--pdf", noFolder});
    EXPECT_EQ(missing.code, ExitCode::Failure);
    EXPECT_EQ(missing.err, "zq572ctl print: cannot write " + QDir::toNativeSeparators(noFolder) +
                               QString::fromUtf8(": 文件夹不存在\n"));
    // A folder at the output name is refused with the folder reason. The final listing shows that
    // no partial or temporary file stayed beside report.pdf.
    ASSERT_TRUE(QDir().mkpath(path("folder.pdf")));
    const Outcome folder = run({"print", golden("all_kinds.zml"), "--pdf", path("folder.pdf")});
    EXPECT_EQ(folder.code, ExitCode::Failure);
    EXPECT_TRUE(folder.err.endsWith(QString::fromUtf8(": 是文件夹\n"))) << folder.err.toStdString();
    EXPECT_EQ(QDir(path("")).entryList(QDir::Files), QStringList{"report.pdf"});
}

// The numbers are the interface scripts see. Different shares 1 with Failure, and ValuesUnwritable
// shares 5 with FileRejected, so telling those apart takes standard error.
TEST(ExitCodes, AreStable) {
    EXPECT_EQ(toInt(ExitCode::Success), 0);
    EXPECT_EQ(toInt(ExitCode::Failure), 1);
    EXPECT_EQ(toInt(ExitCode::Different), 1);
    EXPECT_EQ(toInt(ExitCode::Usage), 2);
    EXPECT_EQ(toInt(ExitCode::NoRadio), 3);
    EXPECT_EQ(toInt(ExitCode::AckMissing), 4);
    EXPECT_EQ(toInt(ExitCode::FileRejected), 5);
    EXPECT_EQ(toInt(ExitCode::ScanSettingsInvalid), 6);
    EXPECT_EQ(toInt(ExitCode::ValuesUnwritable), 5);
}

// A file of the model line alone is a configuration without channels: written, it would empty
// the radio. Without --allow-empty it is refused before any port is looked at, unless a person
// says yes; with it (or a yes) the write goes on to the port, here one where no radio answers.
TEST_F(CliTest, AFileWithoutChannelsIsWrittenOnlyWhenAllowed) {
    const QString modelOnly = path("model-only.zml");
    ASSERT_TRUE(zq::test_support::writeAll(modelOnly, "\"ZQ-572\"\r\n"));
    // The port path names nothing, so any write that passes the empty check ends in NoRadio. That
    // status is how a case that went on to the port is told from one refused with
    // ValuesUnwritable.
    const QString port = path("no-such-port");
    struct Case {
        const char* name;
        QStringList extra;
        const char* answer;  // typed at the question; null: no one to ask
        ExitCode code;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"refused", {}, nullptr, ExitCode::ValuesUnwritable},
             {"allowed", {"--allow-empty"}, nullptr, ExitCode::NoRadio},
             {"answered yes", {}, "y\n", ExitCode::NoRadio},
             {"answered no", {}, "n\n", ExitCode::ValuesUnwritable},
             {"no answer", {}, "", ExitCode::ValuesUnwritable},
         }) {
        SCOPED_TRACE(c.name);
        // When answer is null, no input stream is passed, so no question can be put. An empty
        // string is a stream that ends at once, and it counts as no.
        QString typed = QString::fromLatin1(c.answer ? c.answer : "");
        QTextStream input(&typed);
        const Outcome r = zq::test_support::runCaptured(
            QStringList{"write", "--port", port, modelOnly} + c.extra,
            {path("settings"), path("data"), c.answer ? &input : nullptr});
        EXPECT_EQ(r.code, c.code) << r.err.toStdString();
        // The warning that every channel would be cleared appears exactly when an input stream
        // exists. With --allow-empty and no stream it is not printed.
        EXPECT_EQ(r.err.contains(QString::fromUtf8("写频后对讲机中的所有信道都会被清空")),
                  c.answer != nullptr)
            << r.err.toStdString();
    }
    // A file with channels is never asked about.
    const Outcome r =
        zq::test_support::runCaptured({"write", "--port", port, golden("writable.zml")},
                                      {path("settings"), path("data"), nullptr});
    EXPECT_EQ(r.code, ExitCode::NoRadio) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("--allow-empty"));
}

#ifndef Q_OS_WIN
namespace {

// Sets environment variables for as long as it lives, then puts back what was there.
class EnvironmentFor {
  public:
    // Records each variable's previous value and whether it was set, because an unset variable and
    // an empty one differ. Names are kept as raw pointers, so they must outlive the object; string
    // literals do.
    explicit EnvironmentFor(std::initializer_list<std::pair<const char*, QByteArray>> values) {
        for (const auto& [name, value] : values) {
            saved_.emplace_back(name, qgetenv(name), qEnvironmentVariableIsSet(name));
            qputenv(name, value);
        }
    }
    // Puts back each saved value, or unsets what was unset before, so later cases and tests see
    // the environment as it was.
    ~EnvironmentFor() {
        for (const auto& [name, value, set] : saved_) {
            if (set)
                qputenv(name, value);
            else
                qunsetenv(name);
        }
    }
    // A copy would restore the same variables a second time when it is destroyed.
    EnvironmentFor(const EnvironmentFor&) = delete;
    EnvironmentFor& operator=(const EnvironmentFor&) = delete;

  private:
    std::vector<std::tuple<const char*, QByteArray, bool>> saved_;
};

}  // namespace

// The folders zq572ctl takes from the environment follow the XDG rules: a relative
// XDG_DATA_HOME or XDG_CONFIG_HOME is ignored for the one under HOME, and a relative HOME gives
// no folder at all (no history, told), never one below the working folder.
TEST_F(CliTest, RelativeFoldersInTheEnvironmentAreIgnored) {
    // The application name is the folder appended under each base directory.
    const QString app = QCoreApplication::applicationName();
    const QString home = path("home");
    // Relative XDG values fall back to HOME/.local/share and HOME/.config. Absolute ones are used
    // with the app name appended. A relative HOME yields no folder whatever the XDG values are.
    const struct Case {
        QByteArray xdgData, xdgConfig, home;
        QString data, config;  // empty: none
    } cases[] = {
        {"data", "config", home.toUtf8(), home + "/.local/share/" + app, home + "/.config/" + app},
        {path("d").toUtf8(), path("c").toUtf8(), home.toUtf8(), path("d") + "/" + app,
         path("c") + "/" + app},
        {"", "", "relative/home", {}, {}},
        {"data", "config", "relative/home", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdgData.toStdString() + " " + c.home.toStdString());
        const EnvironmentFor environment{
            {"XDG_DATA_HOME", c.xdgData}, {"XDG_CONFIG_HOME", c.xdgConfig}, {"HOME", c.home}};
        QString out;
        QTextStream stream(&out);
        // dataFolderOf takes a context here only for its streams, and both streams point at one
        // throwaway string.
        const CommandContext context{{}, stream, stream};
        EXPECT_EQ(dataFolderOf(context), c.data);
        EXPECT_EQ(settingsFoldersOf({}).fallback, c.config);
        // The history command shows the effect: with no data folder it fails, and its message
        // names HOME.
        const Outcome history = run({"history"});
        if (c.data.isEmpty()) {
            EXPECT_EQ(history.code, ExitCode::Failure);
            EXPECT_TRUE(history.err.startsWith("zq572ctl: no history is kept (") &&
                        history.err.contains("HOME"))
                << history.err.toStdString();
        } else {
            EXPECT_EQ(history.code, ExitCode::Success) << history.err.toStdString();
        }
    }
}
#endif

#ifndef Q_OS_WIN
// COMn through a ports.conf that is not used (here a link, which is never followed) stands for
// the default device: the tool says so before anything is sent.
TEST_F(CliTest, ARefusedPortMapIsToldBeforeAComPortIsUsed) {
    // The settings folder must exist before the link can be placed in it.
    ASSERT_TRUE(QDir().mkpath(path("settings")));
    ASSERT_TRUE(zq::test_support::writeAll(path("elsewhere.conf"), "COM1=/dev/ttyS9\n"));
    // ports.conf is a link to a file that would map COM1. Links are not followed, so COM1 falls
    // back to the default device, where no radio answers, hence NoRadio.
    ASSERT_TRUE(QFile::link(path("elsewhere.conf"), path("settings/ports.conf")));
    const Outcome r = zq::test_support::runCaptured(
        {"read", "--port", "COM1", "--out", path("r.zml")}, {path("settings"), path("data")});
    EXPECT_EQ(r.code, ExitCode::NoRadio);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("zq572ctl: ports.conf not read, the defaults "
                                                "apply: %1: ")
                                     .arg(path("settings/ports.conf"))))
        << r.err.toStdString();
    // The notice must appear exactly once in the error output.
    EXPECT_EQ(r.err.count(QStringLiteral("ports.conf not read")), 1) << r.err.toStdString();
}
#endif
