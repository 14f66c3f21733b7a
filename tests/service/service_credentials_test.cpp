// SPDX-License-Identifier: GPL-3.0-or-later
// The login file is trusted only as a private, regular file of this user's, read without
// following a link; everything else refuses every login and is left as it is.
#include "service/service_credentials.h"
#include "tests/support/temp_folder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

namespace zq::service {
namespace {

using test_support::readAll;
using test_support::TempFolder;
using test_support::writeAll;

#ifndef Q_OS_WIN
QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

mode_t modeOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(encoded(path).constData(), &st), 0);
    return st.st_mode & 07777;
}
#endif

// A good file of the default login, with its iterations set to `iterations`.
QByteArray withIterations(const QByteArray& good, long iterations) {
    return QString::fromLatin1(good)
        .replace(QRegularExpression("iterations=\\d+"),
                 QStringLiteral("iterations=%1").arg(iterations))
        .toLatin1();
}

// Modes, owners, links and pipes: what makes a file private where files have them. On Windows the
// file is private by the user's own folder.
#ifndef Q_OS_WIN
TEST(ServiceCredentialsFile, ANewFileIsPrivateFromTheStart) {
    TempFolder folder;
    const QString path = folder.file("service-login.conf");
    EXPECT_EQ(ServiceCredentials::loadOrCreate(path).source(), ServiceCredentials::Source::Created);
    EXPECT_EQ(modeOf(path), 0600u);
    EXPECT_EQ(ServiceCredentials::loadOrCreate(path).source(), ServiceCredentials::Source::Read);
}

TEST(ServiceCredentialsFile, LinksAreNeverFollowed) {
    TempFolder folder;
    const QString path = folder.file("service-login.conf");
    ASSERT_TRUE(writeAll(folder.file("elsewhere"), "someone else's file\n"));
    ASSERT_EQ(::chmod(encoded(folder.file("elsewhere")).constData(), 0644), 0);

    // A link to a file: refused like a damaged file; the password change does not write
    // through it either.
    ASSERT_TRUE(QFile::link(folder.file("elsewhere"), path));
    EXPECT_EQ(ServiceCredentials::loadOrCreate(path).source(), ServiceCredentials::Source::Damaged);
    QString error;
    EXPECT_FALSE(ServiceCredentials::make("Zemlo", "new").save(path, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readAll(folder.file("elsewhere")), QByteArray("someone else's file\n"));
    EXPECT_EQ(modeOf(folder.file("elsewhere")), 0644u);
    EXPECT_TRUE(QFileInfo(path).isSymLink());

    // A dangling link: no file with the default login is made at its target.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::link(folder.file("target"), path));
    const ServiceCredentials dangling = ServiceCredentials::loadOrCreate(path);
    EXPECT_EQ(dangling.source(), ServiceCredentials::Source::Damaged);
    EXPECT_FALSE(dangling.accepts("Zemlo", "80716"));
    EXPECT_FALSE(QFileInfo::exists(folder.file("target")));
}

TEST(ServiceCredentialsFile, FilesOthersMayChangeOrThatAreNoFilesAreRefused) {
    TempFolder folder;
    const QString path = folder.file("service-login.conf");
    ServiceCredentials::loadOrCreate(path);
    const QByteArray good = readAll(path);
    const QByteArray name = encoded(path);

    for (const mode_t mode : {0620, 0602, 0660, 0666}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(::chmod(name.constData(), mode), 0);
        EXPECT_EQ(ServiceCredentials::loadOrCreate(path).source(),
                  ServiceCredentials::Source::Damaged);
        EXPECT_EQ(readAll(path), good);
    }
    ASSERT_EQ(::chmod(name.constData(), 0600), 0);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(name.constData(), 65534, 65534), 0);
        EXPECT_EQ(ServiceCredentials::loadOrCreate(path).source(),
                  ServiceCredentials::Source::Damaged);
        ASSERT_EQ(::chown(name.constData(), 0, 0), 0);
    }
    EXPECT_EQ(ServiceCredentials::loadOrCreate(path).source(), ServiceCredentials::Source::Read);

    // A pipe (which a blocking open would wait on for good) and a runaway file.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_EQ(::mkfifo(name.constData(), 0600), 0);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(ServiceCredentials::loadOrCreate(path).source(), ServiceCredentials::Source::Damaged);
    EXPECT_LT(timer.elapsed(), 5000);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(writeAll(path, good + QByteArray(64 * 1024, '#')));
    ASSERT_EQ(::chmod(name.constData(), 0600), 0);
    EXPECT_EQ(ServiceCredentials::loadOrCreate(path).source(), ServiceCredentials::Source::Damaged);
}

// Iterations are bounded on both sides: too few is a weak hash, too many holds every login up.
#endif

TEST(ServiceCredentialsFile, IterationsAreBoundedFromAboveToo) {
    TempFolder folder;
    const QString path = folder.file("service-login.conf");
    ServiceCredentials::loadOrCreate(path);
    const QByteArray good = readAll(path);
    const std::pair<long, ServiceCredentials::Source> cases[] = {
        {999, ServiceCredentials::Source::Damaged},
        {1000, ServiceCredentials::Source::Read},
        {1000000, ServiceCredentials::Source::Read},
        {1000001, ServiceCredentials::Source::Damaged},
        {10000000, ServiceCredentials::Source::Damaged},
    };
    for (const auto& [iterations, source] : cases) {
        SCOPED_TRACE(iterations);
        ASSERT_TRUE(writeAll(path, withIterations(good, iterations)));
        EXPECT_EQ(ServiceCredentials::loadOrCreate(path).source(), source);
    }
}

}  // namespace
}  // namespace zq::service
