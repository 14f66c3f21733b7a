// SPDX-License-Identifier: GPL-3.0-or-later
// Small files read whole: limits, links, pipes and devices refused at once, never waited on.
#include "storage/small_file.h"
#include "tests/support/temp_folder.h"

#include <QElapsedTimer>
#include <QFile>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace zq::storage {
namespace {

using test_support::TempFolder;
using test_support::writeAll;

// The limit includes its own size: ten bytes read under a limit of 10, and a limit of 9 gives
// TooLarge. An empty file is not an error and gives empty bytes; an absent one gives Missing.
TEST(SmallFile, ReadsUpToTheLimitAndRefusesMore) {
    TempFolder folder;
    ASSERT_TRUE(writeAll(folder.file("ten"), "0123456789"));
    EXPECT_EQ(readSmallFile(folder.file("ten"), 10).bytes, QByteArray("0123456789"));
    EXPECT_EQ(readSmallFile(folder.file("ten"), 9).result.problem(), FileProblem::TooLarge);
    ASSERT_TRUE(writeAll(folder.file("empty"), {}));
    const SmallFile empty = readSmallFile(folder.file("empty"), 10);
    EXPECT_TRUE(empty.result.ok());
    EXPECT_TRUE(empty.bytes.isEmpty());
    EXPECT_EQ(readSmallFile(folder.file("none"), 10).result.problem(), FileProblem::Missing);
}

TEST(SmallFile, WhatIsNotARegularFileIsRefusedAtOnce) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.file("pipe")).constData(), 0600), 0);
    // A link to a device: with links followed it is judged by its target's type.
    ASSERT_TRUE(QFile::link("/dev/zero", folder.file("zeros")));
    ASSERT_TRUE(writeAll(folder.file("target"), "x"));
    ASSERT_TRUE(QFile::link(folder.file("target"), folder.file("link")));
    struct Case {
        QString path;
        Links links;
        FileProblem problem;
    };
    // With Links::Refuse the link itself is refused as SymbolicLink, even when its target is a
    // device; under Follow, the zeros link gives NotRegularFile.
    const Case cases[] = {
        {folder.file("pipe"), Links::Follow, FileProblem::NotRegularFile},
        {"/dev/zero", Links::Follow, FileProblem::NotRegularFile},
        {folder.file("zeros"), Links::Follow, FileProblem::NotRegularFile},
        {folder.path(), Links::Follow, FileProblem::Folder},
        {folder.file("link"), Links::Refuse, FileProblem::SymbolicLink},
        {folder.file("zeros"), Links::Refuse, FileProblem::SymbolicLink},
    };
    // One timer covers every case, so none of them may wait, the pipe above all.
    QElapsedTimer timer;
    timer.start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(readSmallFile(c.path, 1024 * 1024, c.links).result.problem(), c.problem);
    }
    // A pipe without a writer would have held a blocking open for good.
    EXPECT_LT(timer.elapsed(), 5000);
    // Under Follow an ordinary link is read through to its target's bytes.
    EXPECT_EQ(readSmallFile(folder.file("link"), 10, Links::Follow).bytes, QByteArray("x"));
}

// privateToUser is about who may change the file: 0600 and 0644 count as private, while group
// write (0620), other write (0602) or both (0666) do not.
TEST(SmallFile, TellsWhetherOthersMayChangeIt) {
    TempFolder folder;
    ASSERT_TRUE(writeAll(folder.file("f"), "x"));
    const QByteArray name = QFile::encodeName(folder.file("f"));
    ASSERT_EQ(::chmod(name.constData(), 0600), 0);
    EXPECT_TRUE(readSmallFile(folder.file("f"), 10).privateToUser);
    ASSERT_EQ(::chmod(name.constData(), 0644), 0);
    EXPECT_TRUE(readSmallFile(folder.file("f"), 10).privateToUser);
    for (const mode_t mode : {0620, 0602, 0666}) {
        ASSERT_EQ(::chmod(name.constData(), mode), 0);
        EXPECT_FALSE(readSmallFile(folder.file("f"), 10).privateToUser) << mode;
    }
}

}  // namespace
}  // namespace zq::storage
