// SPDX-License-Identifier: GPL-3.0-or-later
// zq572ctl service-password: the new password reaches the login file as a hash only.
#include "service/service_credentials.h"
#include "tests/cli/captured_run.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace zq::cli {
namespace {

using Outcome = zq::test_support::CapturedRun;

// Runs the "service-password" command with the given arguments. The same folder goes in both
// settings slots of runCaptured, and a QTextStream over typed is standard input. typed is taken by
// value, so the stream reads a local copy that lives until runCaptured returns.
Outcome servicePassword(const QString& settings, const QStringList& args, QString typed) {
    QTextStream input(&typed);
    return zq::test_support::runCaptured(QStringList{"service-password"} + args,
                                         {settings, settings, &input});
}

// With no --user the password is set for the user name Zemlo. The checks read the file back
// through ServiceCredentials::loadOrCreate instead of parsing its text.
TEST(ServicePasswordCommand, SetsANewPasswordAndNeverShowsIt) {
    test_support::TempFolder folder;
    const QString file = folder.file(service::kCredentialsFileName.toString());
    const Outcome run = servicePassword(folder.path(), {}, QStringLiteral("N3w pass\n"));
    ASSERT_EQ(run.code, ExitCode::Success) << run.err.toStdString();
    const service::ServiceCredentials c = service::ServiceCredentials::loadOrCreate(file);
    EXPECT_TRUE(c.accepts(QStringLiteral("Zemlo"), QStringLiteral("N3w pass")));
    // After the change, a password other than the one just typed must be refused.
    EXPECT_FALSE(c.accepts(QStringLiteral("Zemlo"), QStringLiteral("80716")));
    // Standard output, standard error and the raw file bytes are each searched for part of the
    // password, so it may be neither echoed nor stored as plain text.
    for (const QString& seen : {run.out, run.err, QString::fromUtf8(folder.read(file))})
        EXPECT_FALSE(seen.contains(QStringLiteral("N3w"))) << seen.toStdString();

    // Another user name, when asked for.
    ASSERT_EQ(servicePassword(folder.path(), {"--user", "tech"}, QStringLiteral("x1\n")).code,
              ExitCode::Success);
    // --user stores a password under that name, and accepts takes the plain char strings for it.
    EXPECT_TRUE(service::ServiceCredentials::loadOrCreate(file).accepts("tech", "x1"));

    // The longest name and the longest password taken; the password's limit is in bytes.
    const QString longestName(service::kUserNameLimit, u'n');
    // The password is one character shorter than the limit but exactly the limit in bytes, because
    // é takes two bytes in UTF-8. This checks that the limit is measured in UTF-8 bytes and that a
    // password right at it is taken.
    const QString longest = QString(service::kPasswordLimitBytes - 2, u'p') + u'\u00e9';
    ASSERT_EQ(longest.toUtf8().size(), service::kPasswordLimitBytes);
    ASSERT_EQ(servicePassword(folder.path(), {"--user", longestName}, longest + u'\n').code,
              ExitCode::Success);
    EXPECT_TRUE(service::ServiceCredentials::loadOrCreate(file).accepts(longestName, longest));
}

TEST(ServicePasswordCommand, NoPasswordOrAWrongArgumentChangesNothing) {
    test_support::TempFolder folder;
    const QString file = folder.file(service::kCredentialsFileName.toString());
    // A first password gives the file a known content that every refused case below must leave
    // byte for byte.
    ASSERT_EQ(servicePassword(folder.path(), {}, QStringLiteral("first\n")).code,
              ExitCode::Success);
    const QByteArray before = test_support::readAll(file);
    struct Case {
        const char* name;
        QStringList args;
        QString typed;
        ExitCode code;
    };
    // Usage is expected for argument and user-name errors, and Failure for a missing, empty or
    // oversized password. The too-long password is kPasswordLimitBytes / 2 two-byte characters
    // plus one ASCII byte, which is one byte over an even limit. The megabyte line is 4 << 20 =
    // 4,194,304 characters.
    const std::vector<Case> cases{
        {"nothing typed", {}, QString(), ExitCode::Failure},
        {"an empty line", {}, QStringLiteral("\n"), ExitCode::Failure},
        {"an unknown option", {"--force"}, QStringLiteral("x\n"), ExitCode::Usage},
        {"--user without a name", {"--user"}, QStringLiteral("x\n"), ExitCode::Usage},
        // Refused, never cut to the limit: a password one byte too long, and a line of megabytes.
        {"a password one byte too long",
         {},
         QString(service::kPasswordLimitBytes / 2, u'\u00e9') + u'x' + u'\n',
         ExitCode::Failure},
        {"a line of megabytes", {}, QString(4 << 20, u'x') + u'\n', ExitCode::Failure},
        // A name the login window cannot hold or show would lock everyone out.
        {"a name with a line end",
         {"--user", "tech\nnician"},
         QStringLiteral("x\n"),
         ExitCode::Usage},
        {"a name with a tab", {"--user", "tech\t"}, QStringLiteral("x\n"), ExitCode::Usage},
        {"a name with a carriage return",
         {"--user", "te\rch"},
         QStringLiteral("x\n"),
         ExitCode::Usage},
        {"a name with a blank in front",
         {"--user", " tech"},
         QStringLiteral("x\n"),
         ExitCode::Usage},
        {"a name one character too long",
         {"--user", QString(service::kUserNameLimit + 1, u'n')},
         QStringLiteral("x\n"),
         ExitCode::Usage},
        {"a name of 70,000 characters",
         {"--user", QString(70000, u'n')},
         QStringLiteral("x\n"),
         ExitCode::Usage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = servicePassword(folder.path(), c.args, c.typed);
        EXPECT_EQ(run.code, c.code);
        // Failures must say "nothing changed" on standard error; usage errors are exempt from that
        // message.
        EXPECT_TRUE(run.err.contains("nothing changed") || c.code == ExitCode::Usage)
            << run.err.toStdString();
        // Each refused run is compared with the bytes read after the first password, so the file
        // content must be untouched by every case.
        EXPECT_EQ(test_support::readAll(file), before);
    }
}

// A damaged login file is said to be damaged, and a new password replaces it.
TEST(ServicePasswordCommand, ADamagedLoginFileIsToldAndReplaced) {
    test_support::TempFolder folder;
    const QString file = folder.file(service::kCredentialsFileName.toString());
    // The file names a user, but its hash line is not a usable hash, so the command must report
    // the file as damaged and then overwrite it.
    folder.write(service::kCredentialsFileName.toString(), "user=Zemlo\nhash=12\n");
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const Outcome run = servicePassword(folder.path(), {}, QStringLiteral("fresh\n"));
    ASSERT_EQ(run.code, ExitCode::Success) << run.err.toStdString();
    // The damage warning goes to standard error and names the file with native separators, while
    // the exit code is still Success because the new password replaces the content.
    EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(file) + " is damaged"))
        << run.err.toStdString();
    EXPECT_TRUE(service::ServiceCredentials::loadOrCreate(file).accepts("Zemlo", "fresh"));
}

// Without a settings folder nothing is written anywhere, the working folder least of all, and
// the tool says why each folder cannot be used.
TEST(ServicePasswordCommand, AnUnusableSettingsFolderIsToldAndNothingIsWritten) {
    test_support::TempFolder folder;
    folder.write("blocker", "a file where the folder should be");
    const QString before = QDir::currentPath();
    // The working folder is the temp folder while the command runs, so any file written there by
    // mistake would show in the listing at the end. It is restored before the checks, so a failed
    // expectation does not leave the process in the temp folder.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const Outcome run =
        servicePassword(folder.file("blocker/settings"), {}, QStringLiteral("secret\n"));
    ASSERT_TRUE(QDir::setCurrent(before));
    EXPECT_EQ(run.code, ExitCode::Failure);
    // Standard error must carry the Chinese message for an unusable settings folder, and must name
    // blocker as the path in the way.
    EXPECT_TRUE(run.err.contains(QString::fromUtf8("设置文件夹无法使用"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(folder.file("blocker"))))
        << run.err.toStdString();
    // Only blocker may remain in the temp folder: no credentials file and no settings folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"blocker"});
}

}  // namespace
}  // namespace zq::cli
