// SPDX-License-Identifier: GPL-3.0-or-later
// The three programs as a shell user meets them: --version and --help (the window's without a
// display, as manual pages are made on a build machine), "-" in a pipe, and bash completion
// that knows every command and option the programs' help lists.
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <set>

#include <gtest/gtest.h>

namespace {

using zq::test_support::TempFolder;

// A status of -1 means the program did not start, did not finish in time, or did not exit
// normally; out and err are then empty.
struct ProgramRun {
    QByteArray out;
    QString err;
    int status = -1;
};

// Standard input is written in full and then closed, so a program reading "-" sees the end of its
// input and can finish.
ProgramRun runProgram(
    const QString& program, const QStringList& arguments, const QByteArray& input = {},
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
    const QString& folder = {}) {
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty()) process.setWorkingDirectory(folder);
    process.start(program, arguments);
    // Both waits give up with a default ProgramRun, whose status of -1 fails every check expecting
    // 0.
    if (!process.waitForStarted(10000)) return {};
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000)) return {};
    // A crash has no meaningful exit code, so it is reported as -1 rather than whatever exitCode()
    // holds.
    return {process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError()),
            process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1};
}

// No display of any kind, and no platform chosen for Qt.
QProcessEnvironment withoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

const struct Program {
    const char* name;
    const char* path;
} kPrograms[] = {
    {"zq572", ZQ572_PROGRAM},
    {"zq572ctl", ZQ572CTL_PROGRAM},
    {"zq572-sim", ZQ572_SIM_PROGRAM},
};

// The golden folder holds the reference files, such as all_kinds.zml, that the pipe and output
// tests feed the control program.
const QString kGolden = QStringLiteral(ZQ_GOLDEN_DIR);

TEST(ProgramManners, VersionAndHelpWithoutADisplay) {
    for (const Program& program : kPrograms) {
        SCOPED_TRACE(program.name);
        const QString path = QString::fromUtf8(program.path);
        for (const char* option : {"--version", "-V"}) {
            const ProgramRun run =
                runProgram(path, {QString::fromLatin1(option)}, {}, withoutDisplay());
            EXPECT_EQ(run.status, 0) << run.err.toStdString();
            // The whole output must be exactly the program's name, one space, the build's version
            // and a newline, with nothing else before or after it.
            EXPECT_EQ(run.out, QByteArray(program.name) + ' ' + ZQ_VERSION + '\n');
        }
        // What help2man reads: a usage line naming the program, then options with long names,
        // each with a description.
        const ProgramRun help = runProgram(path, {"--help"}, {}, withoutDisplay());
        EXPECT_EQ(help.status, 0) << help.err.toStdString();
        const QString text = QString::fromUtf8(help.out);
        EXPECT_TRUE(text.startsWith(QStringLiteral("Usage: %1 ").arg(program.name)))
            << text.toStdString();
        for (const char* option : {"--help", "--version"}) {
            // This matches a line indented by two spaces that holds the option followed by a space
            // and then some non-space text, so "  -h, --help  display this help" passes but a bare
            // "  --help" does not.
            const QRegularExpression described(QStringLiteral("^  .*%1 .*\\S").arg(option),
                                               QRegularExpression::MultilineOption);
            EXPECT_TRUE(text.contains(described)) << option << '\n' << text.toStdString();
        }
    }
}

TEST(ProgramManners, StandardInputAndOutputInAPipe) {
    TempFolder folder;
    const QString ctl = QStringLiteral(ZQ572CTL_PROGRAM);
    // The file written by name is the reference: "new -" must put the same bytes on standard
    // output.
    ASSERT_EQ(runProgram(ctl, {"new", folder.file("new.zml")}).status, 0);
    const ProgramRun created = runProgram(ctl, {"new", "-"});
    EXPECT_EQ(created.status, 0) << created.err.toStdString();
    EXPECT_EQ(created.out, folder.read("new.zml"));  // CR LF and GBK untouched

    const QString allKinds = kGolden + "/all_kinds.zml";
    // "show -" reads the file from standard input and must print exactly what "show" prints when
    // it is given the file's name.
    const ProgramRun fromInput =
        runProgram(ctl, {"show", "-"}, zq::test_support::readAll(allKinds));
    EXPECT_EQ(fromInput.status, 0) << fromInput.err.toStdString();
    EXPECT_EQ(fromInput.out, runProgram(ctl, {"show", allKinds}).out);

    ASSERT_EQ(runProgram(ctl, {"export-csv", allKinds, folder.file("plan.csv")}).status, 0);
    // With both the input and the output given as "-", the CSV reaches standard output byte for
    // byte as the named file received it.
    const ProgramRun plan =
        runProgram(ctl, {"export-csv", "-", "-"}, zq::test_support::readAll(allKinds));
    EXPECT_EQ(plan.status, 0) << plan.err.toStdString();
    EXPECT_EQ(plan.out, folder.read("plan.csv"));
}

// A password piped in from an endless input is refused after its first kilobyte, at once and
// without holding the rest; nothing is written.
TEST(ProgramManners, AnEndlessPasswordIsRefusedNotHeld) {
    TempFolder folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // HOME and both XDG folders point into the temporary folder, so anything the command would
    // store lands there, where the search below looks for it.
    environment.insert(QStringLiteral("HOME"), folder.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.file(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.file(QStringLiteral("data")));
    QProcess process;
    process.setProcessEnvironment(environment);
    // /dev/zero never ends, so only a limit on the password's length lets the command finish
    // within the wait below.
    process.setStandardInputFile(QStringLiteral("/dev/zero"));
    process.start(QStringLiteral(ZQ572CTL_PROGRAM), {"service-password"});
    ASSERT_TRUE(process.waitForStarted(10000));
    const bool finished = process.waitForFinished(10000);
    // The process is killed before the assertion, so a command that hangs does not outlive the
    // test.
    if (!finished) process.kill();
    ASSERT_TRUE(finished);
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(err.contains("the password is longer than 1024 bytes; nothing changed"))
        << err.toStdString();
    // The search goes down through every subfolder, and QDir::System also lists entries that are
    // not regular files, so a service-login.conf of any kind anywhere is found.
    QDirIterator written(folder.path(), {"service-login.conf"}, QDir::Files | QDir::System,
                         QDirIterator::Subdirectories);
    // gtest streams the message only when the expectation fails, so next() is called only when a
    // file was found, and the message then names it.
    EXPECT_FALSE(written.hasNext()) << written.next().toStdString();
}

#ifndef Q_OS_WIN
// Whatever zq572ctl puts on standard output is only out once standard output took it: on a full
// disk (/dev/full) the command fails and says so, never exit 1 without a word, never 0.
TEST(ProgramManners, AStandardOutputThatTakesNothingIsTold) {
    const QString ctl = QStringLiteral(ZQ572CTL_PROGRAM);
    const QString allKinds = kGolden + "/all_kinds.zml";
    const QStringList commands[] = {
        {"new", "-"},
        {"show", allKinds},
        {"export-csv", allKinds, "-"},
        {"print", allKinds, "--pdf", "-"},
        {"--lang", "en", "new", "-"},
    };
    for (const QStringList& arguments : commands) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QProcess process;
        process.setProcessEnvironment(withoutDisplay());
        // Every write to /dev/full fails because the disk is full, so no output can reach it.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(ctl, arguments);
        ASSERT_TRUE(process.waitForFinished(30000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        EXPECT_EQ(process.exitCode(), 1) << err.toStdString();
        // The reason may come in Chinese or in English depending on the language in use; the
        // "--lang en" case checks that the English one is produced.
        EXPECT_TRUE(err.contains(QStringLiteral("cannot write standard output: ")) &&
                    (err.contains(QString::fromUtf8("磁盘已满")) ||
                     err.contains(QStringLiteral("the disk is full"))))
            << err.toStdString();
    }
}
#endif

// ---- Bash completion ---------------------------------------------------------------------

const QString kCompletion = QStringLiteral(ZQ_COMPLETION_SCRIPT);

// What the completion function of a program offers for the words typed, the last one being
// completed; run in `folder`.
std::set<QString> completions(const char* function, const QStringList& words,
                              const QString& folder = QDir::currentPath()) {
    // The script sources the completion file, shifts away its path, takes the function's name, and
    // makes the remaining words COMP_WORDS, completing the last one. For {"zq572ctl", "sh"}, $# is
    // 2, so COMP_CWORD is 1.
    const QString script = QStringLiteral(
        "source \"$1\" || exit 1; shift; function=$1; shift; COMP_WORDS=(\"$@\"); "
        "COMP_CWORD=$(($# - 1)); COMPREPLY=(); \"$function\"; printf '%s\\n' \"${COMPREPLY[@]}\"");
    // The "bash" after the script becomes $0, so the completion file's path is $1, as the script
    // expects.
    const ProgramRun run = runProgram(
        QStringLiteral("bash"),
        QStringList{"-c", script, "bash", kCompletion, QString::fromLatin1(function)} + words, {},
        QProcessEnvironment::systemEnvironment(), folder);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // Any output on standard error, such as a bash warning from the completion file, fails the
    // check even when the exit status is 0.
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    std::set<QString> offered;
    // printf with an empty COMPREPLY still prints one empty line; skipping empty parts turns that
    // into an empty set, which the "ports" case expects.
    for (const QString& line : QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts))
        offered.insert(line);
    return offered;
}

// Sets make the comparisons ignore order and duplicates in what bash offers.
std::set<QString> setOf(const QStringList& words) {
    return {words.begin(), words.end()};
}

TEST(BashCompletion, OffersWhatEachPlaceTakes) {
    TempFolder folder;
    // The files are empty because only their names matter. B.ZML is expected wherever a.zml is, so
    // the .zml match ignores case, and the folder sub is offered wherever a path is completed.
    for (const char* name : {"a.zml", "B.ZML", "plan.csv", "notes.txt"}) folder.write(name, "");
    ASSERT_TRUE(QDir(folder.path()).mkdir("sub"));

    const struct {
        const char* function;
        QStringList words;
        QStringList offered;
    } cases[] = {
        {"_zq572ctl", {"zq572ctl", "sh"}, {"show"}},
        {"_zq572ctl", {"zq572ctl", "--lang", ""}, {"zh", "en"}},
        {"_zq572ctl", {"zq572ctl", "--lang", "en", "show", ""}, {"a.zml", "B.ZML", "sub"}},
        {"_zq572ctl", {"zq572ctl", "diff", "a.zml", ""}, {"a.zml", "B.ZML", "sub"}},
        {"_zq572ctl", {"zq572ctl", "export-csv", "a.zml", ""}, {"plan.csv", "sub"}},
        {"_zq572ctl", {"zq572ctl", "import-csv", ""}, {"plan.csv", "sub"}},
        {"_zq572ctl", {"zq572ctl", "import-csv", "plan.csv", ""}, {"a.zml", "B.ZML", "sub"}},
        {"_zq572ctl", {"zq572ctl", "read", "--out", ""}, {"a.zml", "B.ZML", "sub"}},
        {"_zq572ctl", {"zq572ctl", "read", "--out-dir", ""}, {"sub"}},
        {"_zq572ctl", {"zq572ctl", "write", "--port", "=", "COM1", ""}, {"a.zml", "B.ZML", "sub"}},
        {"_zq572ctl", {"zq572ctl", "write", "--v"}, {"--verify"}},
        {"_zq572ctl", {"zq572ctl", "ports", ""}, {}},
        {"_zq572", {"zq572", ""}, {"a.zml", "B.ZML", "sub"}},
        {"_zq572", {"zq572", "--settings-folder", ""}, {"sub"}},
        {"_zq572_sim", {"zq572-sim", "--st"}, {"--stop-after"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.join(' ').toStdString());
        EXPECT_EQ(completions(c.function, c.words, folder.path()), setOf(c.offered));
    }

    // --port: the cable's devices that are there, and the COM names ports.conf maps.
    QStringList ports{"COM1", "COM2", "COM3", "COM4"};
    // The expected devices are whatever exists on this machine under these patterns, so the case
    // holds both with a cable plugged in and without one.
    for (const auto& [where, pattern] : {std::pair{"/dev", "ttyUSB*"}, std::pair{"/dev", "ttyACM*"},
                                         std::pair{"/dev/serial/by-id", "*"}})
        for (const QString& name : QDir(where).entryList(
                 {pattern}, QDir::System | QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
            ports.append(QDir(where).filePath(name));
    EXPECT_EQ(completions("_zq572ctl", {"zq572ctl", "read", "--port", ""}), setOf(ports));
}

// The completion cannot fall behind the programs: every command and option their help lists is
// offered where it goes.
TEST(BashCompletion, KnowsEveryCommandAndOptionOfTheHelp) {
    // The lookbehind keeps "--" from matching inside a longer word or after another hyphen;
    // [a-z-]* takes the whole name, so "--out-dir" is found as one option, not as "--out".
    const QRegularExpression longOption(QStringLiteral("(?<![\\w-])--[a-z][a-z-]*"));
    const auto optionsIn = [&](const QString& text) {
        QStringList found;
        for (const QRegularExpressionMatch& match : longOption.globalMatch(text))
            found.append(match.captured());
        found.removeDuplicates();
        return found;
    };
    // Only inclusion is checked, so the completion may offer more than the help lists.
    const auto expectOffered = [](const std::set<QString>& offered, const QStringList& wanted) {
        for (const QString& word : wanted)
            EXPECT_TRUE(offered.count(word)) << "not offered: " << word.toStdString();
    };

    const QString ctl = QStringLiteral(ZQ572CTL_PROGRAM);
    const QString help = QString::fromUtf8(runProgram(ctl, {"--help"}).out);
    // The text after the first "Commands:" heading lists the commands; the part before it, section
    // 0, holds the global options used below.
    const QString commandsPart = help.section(QStringLiteral("\nCommands:\n"), 1);
    ASSERT_FALSE(commandsPart.isEmpty()) << help.toStdString();
    QStringList commands;
    // A command is a lowercase word indented by exactly two spaces, at the start of a line.
    for (const QRegularExpressionMatch& match :
         QRegularExpression(QStringLiteral("^  ([a-z][a-z-]*)"),
                            QRegularExpression::MultilineOption)
             .globalMatch(commandsPart))
        commands.append(match.captured(1));
    // A floor of ten catches a help layout that the pattern no longer reads, which would otherwise
    // check almost nothing.
    ASSERT_GE(commands.size(), 10);
    expectOffered(completions("_zq572ctl", {"zq572ctl", ""}), commands);
    expectOffered(
        completions("_zq572ctl", {"zq572ctl", "-"}),
        optionsIn(help.section(QStringLiteral("\nCommands:\n"), 0, 0)) + QStringList{"-h", "-V"});
    for (const QString& command : commands) {
        SCOPED_TRACE(command.toStdString());
        const QString usage = QString::fromUtf8(runProgram(ctl, {command, "--help"}).out);
        EXPECT_TRUE(usage.startsWith("Usage: zq572ctl " + command)) << usage.toStdString();
        // Each command's own help lists its options, and all of them must be offered after the
        // command when "--" is being completed.
        expectOffered(completions("_zq572ctl", {"zq572ctl", command, "--"}), optionsIn(usage));
    }

    for (const auto& [program, function] :
         {std::pair{ZQ572_PROGRAM, "_zq572"}, std::pair{ZQ572_SIM_PROGRAM, "_zq572_sim"}}) {
        SCOPED_TRACE(program);
        const QString text = QString::fromUtf8(
            runProgram(QString::fromUtf8(program), {"--help"}, {}, withoutDisplay()).out);
        const QStringList options = optionsIn(text);
        ASSERT_GE(options.size(), 3) << text.toStdString();
        // The first word only stands for the program's name; the word being completed is "-",
        // after which every long option in the help, -h and -V must be offered.
        expectOffered(completions(function, {"x", "-"}), options + QStringList{"-h", "-V"});
    }
}

}  // namespace
