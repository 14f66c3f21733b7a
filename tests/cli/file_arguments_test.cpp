// SPDX-License-Identifier: GPL-3.0-or-later
// File names on zq572ctl's command line: a file that cannot be opened is named with the reason,
// and "-" stands for standard input or output wherever a command reads or writes a whole file.
#include "tests/cli/captured_run.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

using namespace zq::cli;
using zq::test_support::kOpenFailed;
using zq::test_support::readAll;
using zq::test_support::writeAll;

namespace {

using Outcome = zq::test_support::CapturedRun;

// ZQ_GOLDEN_DIR is a string literal, so each golden file path is built by joining a name to it.
const QString kGolden = QStringLiteral(ZQ_GOLDEN_DIR);

// A command line with standard input holding `input`; what went to standard output as bytes.
struct StreamRun {
    // Exit code and the text written to the two message streams.
    Outcome outcome;
    // Bytes written to the standardOutput buffer: the file contents a command sends to "-", kept
    // apart from outcome.out.
    QByteArray output;
};

// Both buffers live only for this call; the input is copied into a local array so the read buffer
// has an array it can point at, and the output array is returned by value.
StreamRun runWithStreams(const QStringList& arguments, const QByteArray& input = {}) {
    QByteArray in = input;
    QBuffer inBuffer(&in);
    inBuffer.open(QIODevice::ReadOnly);
    QByteArray out;
    QBuffer outBuffer(&out);
    outBuffer.open(QIODevice::WriteOnly);
    // Unlike the CSV fixture, no settings or data folders are given here; only the two streams are
    // set.
    CommandEnvironment environment;
    environment.standardInput = &inBuffer;
    environment.standardOutput = &outBuffer;
    const Outcome outcome = zq::test_support::runCaptured(arguments, environment);
    return {outcome, out};
}

class FileArgumentsTest : public zq::test_support::CommandLineTest {};

// Each command that opens a configuration says, after the window's message, which file and why.
TEST_F(FileArgumentsTest, ARejectedFileIsNamedWithTheReason) {
    // A folder whose name looks like a configuration file.
    ASSERT_TRUE(QDir().mkpath(path("folder.zml")));
    ASSERT_TRUE(writeAll(path("plan.zml"), "Location,Frequency\r\n1,462.5625\r\n"));
    ASSERT_TRUE(writeAll(path("binary.zml"),
                         QByteArray::fromHex("7f454c4602010100000000") + QByteArray(300, '\0')));
    ASSERT_TRUE(writeAll(path("empty.zml"), ""));
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {
        {"missing.zml", "文件不存在"},
        {"folder.zml", "是文件夹"},
        {"plan.zml", "不是对讲机配置文件（第 1 行）"},
        {"binary.zml", "不是对讲机配置文件（第 1 行）"},
        {"empty.zml", "文件是空的"},
    };
    // Every file is tried with every command that opens a configuration. Each must give
    // FileRejected, the kOpenFailed line, then the file and its reason, and nothing on standard
    // output.
    for (const auto& c : cases) {
        const QString file = path(QString::fromLatin1(c.file));
        const QString told = kOpenFailed + '\n' + QDir::toNativeSeparators(file) + ": " +
                             QString::fromUtf8(c.reason);
        for (const QStringList& arguments :
             {QStringList{"show", file}, QStringList{"diff", file, kGolden + "/new.zml"},
              QStringList{"export-csv", file, path("out.csv")},
              QStringList{"print", file, "--pdf", path("out.pdf")},
              QStringList{"import-csv", path("unused.csv"), file},
              QStringList{"write", "--port", path("no-radio"), file}}) {
            SCOPED_TRACE(arguments.join(' ').toStdString());
            if (arguments.front() == QLatin1String("import-csv") &&
                QString::fromLatin1(c.file) == QLatin1String("missing.zml"))
                continue;  // a missing configuration is a new one there
            // No environment is passed, so runCaptured uses its default.
            const Outcome run = zq::test_support::runCaptured(arguments);
            EXPECT_EQ(run.code, ExitCode::FileRejected);
            EXPECT_EQ(run.err, told + '\n');
            EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        }
    }
    // No rejected command may leave its output file behind.
    EXPECT_FALSE(QFileInfo::exists(path("out.csv")));
    EXPECT_FALSE(QFileInfo::exists(path("out.pdf")));
}

// Root reads any file, so the case needs an ordinary user.
TEST_F(FileArgumentsTest, AnUnreadableFileIsNamedWithTheReason) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows' read-only mark does not stop reading";
#else
    if (::geteuid() == 0) GTEST_SKIP() << "root reads files whatever their permissions";
#endif
    const QString file = path("locked.zml");
    ASSERT_TRUE(QFile::copy(kGolden + "/all_kinds.zml", file));
    // Removes every permission so that the open fails on reading.
    ASSERT_TRUE(QFile::setPermissions(file, {}));
    const Outcome run = zq::test_support::runCaptured({"show", file});
    // Permissions are restored before the checks, so that the fixture's folder can still be
    // cleaned up whatever the outcome.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(run.code, ExitCode::FileRejected);
    // The skip above leaves only non-Windows systems here, so the path needs no conversion to
    // native separators.
    EXPECT_EQ(run.err, kOpenFailed + '\n' + file + QString::fromUtf8(": 没有权限\n"));
}

TEST_F(FileArgumentsTest, StandardInputStandsInForAConfiguration) {
    const QByteArray allKinds = readAll(kGolden + "/all_kinds.zml");
    const Outcome fromFile = zq::test_support::runCaptured({"show", kGolden + "/all_kinds.zml"});
    const StreamRun fromInput = runWithStreams({"show", "-"}, allKinds);
    EXPECT_EQ(fromInput.outcome.code, ExitCode::Success) << fromInput.outcome.err.toStdString();
    // The same bytes read from "-" must print exactly what the file prints.
    EXPECT_EQ(fromInput.outcome.out, fromFile.out);

    // Identical contents give Success and no output; different contents give Different.
    const StreamRun same = runWithStreams({"diff", "-", kGolden + "/all_kinds.zml"}, allKinds);
    EXPECT_EQ(same.outcome.code, ExitCode::Success) << same.outcome.err.toStdString();
    EXPECT_TRUE(same.outcome.out.isEmpty());
    EXPECT_EQ(runWithStreams({"diff", kGolden + "/new.zml", "-"}, allKinds).outcome.code,
              ExitCode::Different);
    // Standard input can stand for only one of the two sides, so "-" twice is a usage error.
    EXPECT_EQ(runWithStreams({"diff", "-", "-"}, allKinds).outcome.code, ExitCode::Usage);

    const StreamRun wrong = runWithStreams({"show", "-"}, "hello\n");
    EXPECT_EQ(wrong.outcome.code, ExitCode::FileRejected);
    // Messages name "standard input" where a file name would go.
    EXPECT_EQ(wrong.outcome.err,
              kOpenFailed + QString::fromUtf8("\nstandard input: 不是对讲机配置文件（第 1 行）\n"));
    const StreamRun nothing = runWithStreams({"show", "-"});
    EXPECT_EQ(nothing.outcome.err,
              kOpenFailed + QString::fromUtf8("\nstandard input: 文件是空的\n"));
    // As much as a file may hold, and no more.
    const StreamRun huge = runWithStreams({"show", "-"}, allKinds + QByteArray(1024 * 1024, ' '));
    EXPECT_EQ(huge.outcome.err, kOpenFailed + QString::fromUtf8("\nstandard input: 文件太大\n"));
}

TEST_F(FileArgumentsTest, StandardOutputTakesTheBytesOfAFile) {
    // A file made the usual way, to compare against the bytes sent to standard output.
    ASSERT_EQ(zq::test_support::runCaptured({"new", path("new.zml")}).code, ExitCode::Success);
    const StreamRun created = runWithStreams({"new", "-"});
    EXPECT_EQ(created.outcome.code, ExitCode::Success) << created.outcome.err.toStdString();
    EXPECT_EQ(created.output, readAll(path("new.zml")));
    EXPECT_TRUE(created.outcome.out.isEmpty());
    // "-" must not create a file of that name.
    EXPECT_FALSE(QFileInfo::exists(path("-")));

    // The plan is the output; the count goes to the messages.
    const QString allKinds = kGolden + "/all_kinds.zml";
    ASSERT_EQ(zq::test_support::runCaptured({"export-csv", allKinds, path("plan.csv")}).code,
              ExitCode::Success);
    // The CSV bytes go to standard output, so the count message moves from standard output to
    // standard error.
    const StreamRun exported = runWithStreams({"export-csv", allKinds, "-"});
    EXPECT_EQ(exported.outcome.code, ExitCode::Success) << exported.outcome.err.toStdString();
    EXPECT_EQ(exported.output, readAll(path("plan.csv")));
    EXPECT_TRUE(exported.outcome.out.isEmpty());
    EXPECT_TRUE(exported.outcome.err.endsWith(" written to standard output\n"))
        << exported.outcome.err.toStdString();
    // The count stands on the last line, after the warning for CH05's tone "测试".
    EXPECT_EQ(exported.outcome.err.section(u'\n', -2, -2).section(' ', 0, 0),
              zq::test_support::runCaptured({"export-csv", allKinds, path("again.csv")})
                  .out.section(' ', 0, 0));

    // Both ends at once: a configuration in, a plan out.
    const StreamRun piped = runWithStreams({"export-csv", "-", "-"}, readAll(allKinds));
    EXPECT_EQ(piped.output, readAll(path("plan.csv")));

    // The PDF goes to standard output, so its bytes must begin with the PDF header and end with
    // the end-of-file marker.
    const StreamRun pdf = runWithStreams({"print", "-", "--pdf", "-"}, readAll(allKinds));
    EXPECT_EQ(pdf.outcome.code, ExitCode::Success) << pdf.outcome.err.toStdString();
    EXPECT_TRUE(pdf.output.startsWith("%PDF")) << pdf.output.left(16).toStdString();
    EXPECT_TRUE(pdf.output.trimmed().endsWith("%%EOF"));
}

TEST_F(FileArgumentsTest, AChannelPlanComesOnStandardInput) {
    const QString file = path("radio.zml");
    ASSERT_EQ(
        zq::test_support::runCaptured({"export-csv", kGolden + "/all_kinds.zml", path("plan.csv")})
            .code,
        ExitCode::Success);
    // The target does not exist, so the plan read from standard input creates it.
    const StreamRun imported = runWithStreams({"import-csv", "-", file}, readAll(path("plan.csv")));
    EXPECT_EQ(imported.outcome.code, ExitCode::Success) << imported.outcome.err.toStdString();
    EXPECT_TRUE(imported.outcome.out.contains(" of standard input imported into "))
        << imported.outcome.out.toStdString();
    // Importing the same plan from a named file into another new file must give identical bytes.
    ASSERT_EQ(
        zq::test_support::runCaptured({"import-csv", path("plan.csv"), path("named.zml")}).code,
        ExitCode::Success);
    EXPECT_EQ(readAll(file), readAll(path("named.zml")));

    // A refused plan names standard input and its line; the configuration stays as it was.
    const QByteArray before = readAll(file);
    // Location 17 is outside 1..16, so the import fails and the file is left as it was.
    const StreamRun refused =
        runWithStreams({"import-csv", "-", file}, "Location,Frequency\n17,446.0\n");
    EXPECT_EQ(refused.outcome.code, ExitCode::Failure);
    EXPECT_TRUE(refused.outcome.err.startsWith("standard input"))
        << refused.outcome.err.toStdString();
    EXPECT_EQ(readAll(file), before);
}

// A file a command changes in place, or a folder, cannot be a stream: said before anything is
// read or written.
TEST_F(FileArgumentsTest, AStreamIsRefusedWhereAFileIsChangedInPlace) {
    const QString plan = path("plan.csv");
    ASSERT_EQ(zq::test_support::runCaptured({"export-csv", kGolden + "/all_kinds.zml", plan}).code,
              ExitCode::Success);
    const struct {
        QStringList arguments;
        const char* says;
    } cases[] = {
        {{"import-csv", plan, "-"}, "changed in place"},
        {{"read", "--port", path("no-radio"), "--out-dir", "-"}, "--out-dir takes a folder"},
        {{"read", "--port", path("no-radio"), "--out", "-", "--trace", "-"}, "cannot both go"},
        {{"write", "--port", path("a"), "--port", path("b"), "--trace", "-",
          kGolden + "/writable.zml"},
         "a trace file each"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // The plan's bytes are offered on standard input in every case, yet nothing may be read or
        // written: the usage error comes first.
        const StreamRun run = runWithStreams(c.arguments, readAll(plan));
        EXPECT_EQ(run.outcome.code, ExitCode::Usage);
        EXPECT_TRUE(run.outcome.err.contains(QLatin1String(c.says)))
            << run.outcome.err.toStdString();
        EXPECT_TRUE(run.output.isEmpty());
    }
    // Neither the test folder nor the current directory may gain a file named "-".
    EXPECT_FALSE(QFileInfo::exists(path("-")));
    EXPECT_FALSE(QFileInfo::exists("-"));
}

// A configuration that came on standard input leaves nobody there to confirm emptying a radio.
TEST_F(FileArgumentsTest, AnEmptyConfigurationOnStandardInputNeedsAllowEmpty) {
    // "new" with "-" gives the bytes of an empty configuration.
    const StreamRun created = runWithStreams({"new", "-"});
    // A "y" is ready on the answer stream, and the write must still refuse.
    QTextStream yes(QByteArrayLiteral("y\n"));
    QByteArray in = created.output;
    QBuffer inBuffer(&in);
    inBuffer.open(QIODevice::ReadOnly);
    CommandEnvironment environment;
    // input carries answers to prompts, while standardInput carries the configuration named "-".
    environment.input = &yes;
    environment.standardInput = &inBuffer;
    const Outcome run =
        zq::test_support::runCaptured({"write", "--port", path("no-radio"), "-"}, environment);
    // Even with that answer ready, the empty configuration is refused with ValuesUnwritable and a
    // message about standard input.
    EXPECT_EQ(run.code, ExitCode::ValuesUnwritable);
    EXPECT_TRUE(run.err.contains("standard input holds no channel")) << run.err.toStdString();
}

}  // namespace
