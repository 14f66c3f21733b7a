// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/read_only_file.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace zq::files;
using zq::test_support::readAll;
using zq::test_support::writeAll;

namespace {

// Any of the three write bits; a permission set ANDed with this mask is 0 only when nobody may
// write the file.
constexpr QFileDevice::Permissions kAnyWrite =
    QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

}  // namespace

// A fresh write must hold the bytes, keep the owner's read bit, clear every write bit, and be seen
// as read-only by isReadOnlyTarget.
TEST(ReadOnlyFile, WritesThenMarksReadOnly) {
    const zq::test_support::TempFolder folder;
    const QString path = folder.file("a.zml");
    EXPECT_EQ(writeReadOnlyFile(path, "first"), WriteOutcome::Written);
    EXPECT_EQ(readAll(path), QByteArray("first"));
    EXPECT_EQ(QFile::permissions(path) & kAnyWrite, 0);
    EXPECT_TRUE(QFile::permissions(path) & QFileDevice::ReadOwner);
    EXPECT_TRUE(isReadOnlyTarget(path));
}

// The old content is longer than the new, so reading back exactly "new" shows no tail of the old
// bytes survives the replacement.
TEST(ReadOnlyFile, ReplacesAWritableFile) {
    const zq::test_support::TempFolder folder;
    const QString path = folder.file("a.zml");
    ASSERT_TRUE(writeAll(path, "old content, longer than the new"));
    EXPECT_EQ(writeReadOnlyFile(path, "new"), WriteOutcome::Written);
    EXPECT_EQ(readAll(path), QByteArray("new"));
}

// The entry list includes hidden files, so it also shows the refused write left no temporary file
// beside a.zml.
TEST(ReadOnlyFile, NeverReplacesAReadOnlyFile) {
    const zq::test_support::TempFolder folder;
    const QString path = folder.file("a.zml");
    ASSERT_EQ(writeReadOnlyFile(path, "first"), WriteOutcome::Written);
    // Even a process that may write anything (root) leaves the marked file alone.
    EXPECT_EQ(writeReadOnlyFile(path, "second"), WriteOutcome::TargetReadOnly);
    EXPECT_EQ(readAll(path), QByteArray("first"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.zml"});
}

// Each target either cannot be made (Failed) or is not a regular file to write (TargetReadOnly);
// afterwards the folder must hold no entry at all, hidden ones included.
TEST(ReadOnlyFile, FailuresLeaveNothingBehind) {
    const zq::test_support::TempFolder folder;
    struct Case {
        QString path;
        WriteOutcome outcome;
    };
    const Case cases[] = {
        {folder.file("missing/a.zml"), WriteOutcome::Failed},      // bad path
        {folder.path(), WriteOutcome::TargetReadOnly},             // a folder
        {"/dev/null", WriteOutcome::TargetReadOnly},               // a device: never replaced
        {"/proc/zq-cannot-be-created.zml", WriteOutcome::Failed},  // no permission, even as root
        {"", WriteOutcome::Failed},
    };
    // The path is printed with each mismatch, so a failing case shows which target it was.
    for (const Case& c : cases)
        EXPECT_EQ(writeReadOnlyFile(c.path, "x"), c.outcome) << c.path.toStdString();
    EXPECT_TRUE(QDir(folder.path())
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());
}

// replaceReadOnlyFile overrides the read-only mark, still leaves no write bit after writing, and
// also creates a file that did not exist; folders and devices stay refused.
TEST(ReadOnlyFile, ReplacesAMarkedFileWhenToldTo) {
    const zq::test_support::TempFolder folder;
    const QString path = folder.file("a.zml");
    ASSERT_EQ(writeReadOnlyFile(path, "first"), WriteOutcome::Written);
    EXPECT_EQ(replaceReadOnlyFile(path, "second"), WriteOutcome::Written);
    EXPECT_EQ(readAll(path), QByteArray("second"));
    EXPECT_EQ(QFile::permissions(path) & kAnyWrite, 0);
    EXPECT_EQ(replaceReadOnlyFile(folder.file("b.zml"), "new"), WriteOutcome::Written);
    EXPECT_TRUE(isReadOnlyTarget(folder.file("b.zml")));
    // Still never anything but a regular file.
    EXPECT_EQ(replaceReadOnlyFile(folder.path(), "x"), WriteOutcome::TargetReadOnly);
    EXPECT_EQ(replaceReadOnlyFile("/dev/null", "x"), WriteOutcome::TargetReadOnly);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"a.zml", "b.zml"}));
}
