// SPDX-License-Identifier: GPL-3.0-or-later
// Whole files written in one step: what is replaced, what is refused, the permission bits, and
// that nothing is ever written through a link.
#include "storage/whole_file.h"
#include "tests/support/file_mode.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

#include <gtest/gtest.h>

namespace zq::storage {
namespace {

using test_support::modeOf;
using test_support::readAll;
using test_support::TempFolder;
using test_support::writeAll;

// The old content is longer than the new, so a replacement that left part of the old file would
// show its tail. The read must give exactly "new", the hand-set mode must survive, and no other
// entry may be left in the folder.
TEST(WholeFile, ReplacesKeepingThePermissionBits) {
    TempFolder folder;
    const QString path = folder.file("a.conf");
    ASSERT_TRUE(writeAll(path, "old, longer than the new"));
    // Setting 0640 by hand lets the mode check below tell bits kept from the old file from bits
    // newly given to a fresh one.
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
    // The old file starts open to everyone (0666). A secret replacement must narrow it to 0600
    // rather than keep the old bits, as the plain replacement above does.
    ASSERT_EQ(::chmod(QFile::encodeName(secret).constData(), 0666), 0);
    EXPECT_TRUE(replaceFile(secret, "hash", {.secret = true}).ok());
    EXPECT_EQ(modeOf(secret), 0600u);
    EXPECT_TRUE(createNewFile(folder.file("new-login"), "hash", {.secret = true}).ok());
    EXPECT_EQ(modeOf(folder.file("new-login")), 0600u);

    const QString marked = folder.file("a.zml");
    EXPECT_TRUE(replaceFile(marked, "first", {.readOnlyMark = true}).ok());
    // Masking with 0222 keeps only the three write bits (owner, group, others); all must be clear,
    // whatever the read bits are.
    EXPECT_EQ(modeOf(marked) & 0222, 0u);
    // The mark is the file's own: replacing it as a whole needs no lifting of it.
    EXPECT_TRUE(replaceFile(marked, "second", {.readOnlyMark = true}).ok());
    // Reading back "second" shows the content changed although the file had no write bit before
    // this call.
    EXPECT_EQ(readAll(marked), QByteArray("second"));
    EXPECT_EQ(modeOf(marked) & 0222, 0u);
}

TEST(WholeFile, LinksAreRefusedUnlessFollowed) {
    TempFolder folder;
    ASSERT_TRUE(writeAll(folder.file("target"), "target's own"));
    // "nowhere" is never created, so "dangling" is a link that points at nothing.
    ASSERT_TRUE(QFile::link(folder.file("target"), folder.file("link")));
    ASSERT_TRUE(QFile::link(folder.file("nowhere"), folder.file("dangling")));

    // With the default link handling, a live link and a dangling one are both refused as links.
    // For createNewFile, a link of either kind already takes the name, so it counts as existing.
    EXPECT_EQ(replaceFile(folder.file("link"), "x").problem(), FileProblem::SymbolicLink);
    EXPECT_EQ(replaceFile(folder.file("dangling"), "x").problem(), FileProblem::SymbolicLink);
    EXPECT_EQ(createNewFile(folder.file("dangling"), "x").problem(), FileProblem::Exists);
    EXPECT_EQ(createNewFile(folder.file("link"), "x").problem(), FileProblem::Exists);
    // The target's bytes, and the absence of "nowhere", show that no refused call wrote through a
    // link or made the file a dangling link names.
    EXPECT_EQ(readAll(folder.file("target")), QByteArray("target's own"));
    EXPECT_FALSE(QFileInfo::exists(folder.file("nowhere")));
    EXPECT_TRUE(QFileInfo(folder.file("link")).isSymLink());

    // A document the user linked to: its target is replaced and the link stays.
    EXPECT_TRUE(replaceFile(folder.file("link"), "new", {.links = Links::Follow}).ok());
    // With Links::Follow the target gets the new bytes, while the link itself stays a link rather
    // than turning into a regular file.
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
    // Each path fails a different check: a missing parent, a parent that is a regular file (also
    // FolderMissing), the folder itself, a device file, and the empty path, which counts as
    // Missing.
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
        // The reported path is the caller's own, not a resolved or temporary one.
        EXPECT_EQ(result.path(), c.path);
        EXPECT_FALSE(result.reason().isEmpty());
    }
    // createNewFile never overwrites: an existing name gives Exists and "kept" keeps its bytes.
    EXPECT_EQ(createNewFile(folder.file("kept"), "new").problem(), FileProblem::Exists);
    EXPECT_EQ(readAll(folder.file("kept")), QByteArray("kept"));
    EXPECT_EQ(folder.entries(), (QStringList{"a file", "kept"}));
}

TEST(WholeFile, MakesFoldersAndSaysWhichCannotBeMade) {
    TempFolder folder;
    // Every missing level of a/b/c is made, and a second call on the existing folder still
    // succeeds.
    EXPECT_TRUE(makeFolder(folder.file("a/b/c")).ok());
    EXPECT_TRUE(QFileInfo(folder.file("a/b/c")).isDir());
    EXPECT_TRUE(makeFolder(folder.file("a/b/c")).ok());
    ASSERT_TRUE(writeAll(folder.file("plain"), "x"));
    // When a level of the path is a regular file, the result names that blocking level, "plain",
    // not the full path asked for.
    const FileResult blocked = makeFolder(folder.file("plain/sub"));
    EXPECT_EQ(blocked.problem(), FileProblem::FolderMissing);
    EXPECT_EQ(blocked.path(), folder.file("plain"));
}

// A writer killed while it wrote (SIGKILL, a power cut) leaves its temporary file behind; the
// next write into that folder, by either kind of writer, removes such files of ours once they
// are over an hour old, and nothing else.
TEST(WholeFile, TemporaryFilesLeftByKilledWritersGoAtTheNextWrite) {
    enum class Kind { File, Link, Folder };
    const struct Case {
        const char* name;
        Kind kind;
        // Age in seconds before now: 2 * 3600 = 7200 is past the one-hour limit, and 50 * 60 =
        // 3000 falls short of it, so only the former may be removed.
        int ageSeconds;
        bool otherOwner;
        bool removed;
    } cases[] = {
        {".a.conf.0a1b2c3d.tmp", Kind::File, 2 * 3600, false, true},
        {".history.zml.zzzzzzzz.tmp", Kind::File, 25 * 3600, false, true},
        {".a.conf.0a1b2c3d.tmp.bak", Kind::File, 2 * 3600, false, false},  // not our name
        {".a.conf.0A1B2C3D.tmp", Kind::File, 2 * 3600, false, false},      // not our letters
        {".a.conf.0a1b2c3.tmp", Kind::File, 2 * 3600, false, false},       // one letter short
        {"a.conf.0a1b2c3d.tmp", Kind::File, 2 * 3600, false, false},       // not hidden
        {"..0a1b2c3d.tmp", Kind::File, 2 * 3600, false, false},            // names no file
        {".b.conf.0a1b2c3d.tmp", Kind::File, 50 * 60, false, false},       // maybe still written
        {".c.conf.0a1b2c3d.tmp", Kind::Link, 2 * 3600, false, false},
        {".d.conf.0a1b2c3d.tmp", Kind::Folder, 2 * 3600, false, false},
        {".e.conf.0a1b2c3d.tmp", Kind::File, 2 * 3600, true, false},  // another user's
    };
    // Each writer runs in a fresh folder, since the cleanup is expected of either kind of writer.
    for (const bool newFile : {false, true}) {
        SCOPED_TRACE(newFile ? "createNewFile" : "replaceFile");
        TempFolder folder;
        // "target" is what the Link case points at, and it must keep its bytes, showing the
        // cleanup never acts through a link.
        ASSERT_TRUE(writeAll(folder.file("target"), "kept"));
        for (const Case& c : cases) {
            const QString path = folder.file(QString::fromLatin1(c.name));
            const QByteArray name = QFile::encodeName(path);
            switch (c.kind) {
                case Kind::File:
                    ASSERT_TRUE(writeAll(path, "left behind"));
                    break;
                case Kind::Link:
                    ASSERT_TRUE(QFile::link(folder.file("target"), path));
                    break;
                case Kind::Folder:
                    ASSERT_TRUE(QDir().mkdir(path));
                    break;
            }
            if (c.otherOwner) {
                // Only root can give a file away.
                if (::geteuid() != 0) continue;
                ASSERT_EQ(::lchown(name.constData(), 65534, 65534), 0);
            }
            // Access and modification times are both set back by the case's age.
            // AT_SYMLINK_NOFOLLOW ages the link itself, not "target".
            const timespec past{::time(nullptr) - c.ageSeconds, 0};
            const timespec times[2] = {past, past};
            ASSERT_EQ(::utimensat(AT_FDCWD, name.constData(), times, AT_SYMLINK_NOFOLLOW), 0);
        }
        const QString written = folder.file("written.conf");
        // The write goes to another name, so any removal comes from the cleanup, not from
        // replacing a candidate.
        EXPECT_TRUE((newFile ? createNewFile(written, "new") : replaceFile(written, "new")).ok());
        for (const Case& c : cases) {
            if (c.otherOwner && ::geteuid() != 0) continue;
            const QFileInfo info(folder.file(QString::fromLatin1(c.name)));
            // A name counts as removed only if neither a file nor a link remains; isSymLink is
            // checked because exists follows a link and says false for a dangling one.
            EXPECT_EQ(!info.exists() && !info.isSymLink(), c.removed) << c.name;
        }
        // The link's target survives the cleanup with its content intact.
        EXPECT_EQ(readAll(folder.file("target")), QByteArray("kept"));
        EXPECT_EQ(readAll(written), QByteArray("new"));
    }
}

}  // namespace
}  // namespace zq::storage
