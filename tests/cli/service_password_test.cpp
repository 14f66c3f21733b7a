// zq572ctl service-password: the new password reaches the login file as a hash only.
#include "cli/command_table.h"
#include "service/service_credentials.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace zq::cli {
namespace {

struct Outcome {
    ExitCode code;
    QString out;
    QString err;
};

Outcome servicePassword(const QString& settings, const QStringList& args, QString typed) {
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    QTextStream input(&typed);
    const ExitCode code = runCommandLine(QStringList{"service-password"} + args, outStream,
                                         errStream, {settings, settings, &input});
    outStream.flush();
    errStream.flush();
    return {code, out, err};
}

TEST(ServicePasswordCommand, SetsANewPasswordAndNeverShowsIt) {
    test_support::TempFolder folder;
    const QString file = folder.file(service::kCredentialsFileName.toString());
    const Outcome run = servicePassword(folder.path(), {}, QStringLiteral("N3w pass\n"));
    ASSERT_EQ(run.code, ExitCode::Success) << run.err.toStdString();
    const service::ServiceCredentials c = service::ServiceCredentials::loadOrCreate(file);
    EXPECT_TRUE(c.accepts(QStringLiteral("Zemlo"), QStringLiteral("N3w pass")));
    EXPECT_FALSE(c.accepts(QStringLiteral("Zemlo"), QStringLiteral("80716")));
    for (const QString& seen : {run.out, run.err, QString::fromUtf8(folder.read(file))})
        EXPECT_FALSE(seen.contains(QStringLiteral("N3w"))) << seen.toStdString();

    // Another user name, when asked for.
    ASSERT_EQ(servicePassword(folder.path(), {"--user", "tech"}, QStringLiteral("x1\n")).code,
              ExitCode::Success);
    EXPECT_TRUE(service::ServiceCredentials::loadOrCreate(file).accepts("tech", "x1"));
}

TEST(ServicePasswordCommand, NoPasswordOrAWrongArgumentChangesNothing) {
    test_support::TempFolder folder;
    const QString file = folder.file(service::kCredentialsFileName.toString());
    ASSERT_EQ(servicePassword(folder.path(), {}, QStringLiteral("first\n")).code,
              ExitCode::Success);
    const QByteArray before = test_support::readAll(file);
    struct Case {
        const char* name;
        QStringList args;
        QString typed;
        ExitCode code;
    };
    const std::vector<Case> cases{
        {"nothing typed", {}, QString(), ExitCode::Failure},
        {"an empty line", {}, QStringLiteral("\n"), ExitCode::Failure},
        {"an unknown option", {"--force"}, QStringLiteral("x\n"), ExitCode::Usage},
        {"--user without a name", {"--user"}, QStringLiteral("x\n"), ExitCode::Usage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(servicePassword(folder.path(), c.args, c.typed).code, c.code);
        EXPECT_EQ(test_support::readAll(file), before);
    }
}

}  // namespace
}  // namespace zq::cli
