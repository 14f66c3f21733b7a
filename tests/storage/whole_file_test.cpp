// SPDX-License-Identifier: GPL-3.0-or-later
// Whole files written in one step: what is replaced, what is refused, the permission bits, and
// that nothing is ever written through a link.
#include "storage/whole_file.h"
#include "tests/support/file_mode.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace zq::storage {
namespace {

using test_support::modeOf;
using test_support::readAll;
using test_support::TempFolder;
using test_support::writeAll;

TEST(WholeFile, ReplacesKeepingThePermissionBits) {
    TempFolder folder;
    const QString path = folder.file("a.conf");
    ASSERT_TRUE(writeAll(path, "old, longer than the new"));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    EXPECT_TRUE(replaceFile(path, "new").ok());
    EXPECT_EQ(readAll(path), QByteArray("new"));
    EXPECT_EQ(modeOf(path), 0640u);
    EXPECT_EQ(folder.entries(), QStringList{"a.conf"});
}

TEST(WholeFile, SecretsAndMarkedFiles) {
    TempFolder folder;
    const QString secret = folder.file("login");
    ASSERT_TRUE(writeAll(secret, "old"));
    ASSERT_EQ(::chmod(QFile::encodeName(secret).constData(), 0666), 0);
    EXPECT_TRUE(replaceFile(secret, "hash", {.secret = true}).ok());
    EXPECT_EQ(modeOf(secret), 0600u);
    EXPECT_TRUE(createNewFile(folder.file("new-login"), "hash", {.secret = true}).ok());
    EXPECT_EQ(modeOf(folder.file("new-login")), 0600u);

    const QString marked = folder.file("a.zml");
    EXPECT_TRUE(replaceFile(marked, "first", {.readOnlyMark = true}).ok());
    EXPECT_EQ(modeOf(marked) & 0222, 0u);
    // The mark is the file's own: replacing it as a whole needs no lifting of it.
    EXPECT_TRUE(replaceFile(marked, "second", {.readOnlyMark = true}).ok());
    EXPECT_EQ(readAll(marked), QByteArray("second"));
    EXPECT_EQ(modeOf(marked) & 0222, 0u);
}

TEST(WholeFile, LinksAreRefusedUnlessFollowed) {
    TempFolder folder;
    ASSERT_TRUE(writeAll(folder.file("target"), "target's own"));
    ASSERT_TRUE(QFile::link(folder.file("target"), folder.file("link")));
    ASSERT_TRUE(QFile::link(folder.file("nowhere"), folder.file("dangling")));

    EXPECT_EQ(replaceFile(folder.file("link"), "x").problem(), FileProblem::SymbolicLink);
    EXPECT_EQ(replaceFile(folder.file("dangling"), "x").problem(), FileProblem::SymbolicLink);
    EXPECT_EQ(createNewFile(folder.file("dangling"), "x").problem(), FileProblem::Exists);
    EXPECT_EQ(createNewFile(folder.file("link"), "x").problem(), FileProblem::Exists);
    EXPECT_EQ(readAll(folder.file("target")), QByteArray("target's own"));
    EXPECT_FALSE(QFileInfo::exists(folder.file("nowhere")));
    EXPECT_TRUE(QFileInfo(folder.file("link")).isSymLink());

    // A document the user linked to: its target is replaced and the link stays.
    EXPECT_TRUE(replaceFile(folder.file("link"), "new", {.links = Links::Follow}).ok());
    EXPECT_EQ(readAll(folder.file("target")), QByteArray("new"));
    EXPECT_TRUE(QFileInfo(folder.file("link")).isSymLink());
    EXPECT_EQ(folder.entries(), (QStringList{"dangling", "link", "target"}));
}

TEST(WholeFile, RefusalsSayWhyAndLeaveNothingBehind) {
    TempFolder folder;
    ASSERT_TRUE(writeAll(folder.file("a file"), "x"));
    ASSERT_TRUE(writeAll(folder.file("kept"), "kept"));
    struct Case {
        QString path;
        FileProblem problem;
    };
    const Case cases[] = {
        {folder.file("missing/a.conf"), FileProblem::FolderMissing},
        {folder.file("a file/a.conf"), FileProblem::FolderMissing},
        {folder.path(), FileProblem::Folder},
        {"/dev/null", FileProblem::NotRegularFile},
        {"", FileProblem::Missing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const FileResult result = replaceFile(c.path, "new");
        EXPECT_EQ(result.problem(), c.problem);
        EXPECT_EQ(result.path(), c.path);
        EXPECT_FALSE(result.reason().isEmpty());
    }
    EXPECT_EQ(createNewFile(folder.file("kept"), "new").problem(), FileProblem::Exists);
    EXPECT_EQ(readAll(folder.file("kept")), QByteArray("kept"));
    EXPECT_EQ(folder.entries(), (QStringList{"a file", "kept"}));
}

TEST(WholeFile, MakesFoldersAndSaysWhichCannotBeMade) {
    TempFolder folder;
    EXPECT_TRUE(makeFolder(folder.file("a/b/c")).ok());
    EXPECT_TRUE(QFileInfo(folder.file("a/b/c")).isDir());
    EXPECT_TRUE(makeFolder(folder.file("a/b/c")).ok());
    ASSERT_TRUE(writeAll(folder.file("plain"), "x"));
    const FileResult blocked = makeFolder(folder.file("plain/sub"));
    EXPECT_EQ(blocked.problem(), FileProblem::FolderMissing);
    EXPECT_EQ(blocked.path(), folder.file("plain"));
}

}  // namespace
}  // namespace zq::storage
