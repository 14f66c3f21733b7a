// SPDX-License-Identifier: GPL-3.0-or-later
// Whole files written on a disk that fails at each step: a write cut short is continued, one
// interrupted is asked again, and any failure says why, removes the temporary file and leaves
// whatever was at the path exactly as it was.
#include "storage/whole_file.h"
#include "tests/support/failing_disk.h"
#include "tests/support/file_mode.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace zq::storage {

// A problem in a failure message: its reason.
void PrintTo(FileProblem problem, std::ostream* os) {
    *os << (problem == FileProblem::None ? std::string("none")
                                         : FileResult(problem, {}).reason().toStdString());
}

namespace {

using test_support::DiskFault;
using test_support::FailingDisk;
using test_support::modeOf;
using test_support::readAll;
using test_support::TempFolder;
using test_support::writeAll;

struct Case {
    DiskFault fault;
    FileProblem problem;  // None: written in full all the same
    int systemError;
};

const Case kCases[] = {
    {{.name = "one byte a write", .bytesPerWrite = 1}, FileProblem::None, 0},
    {{.name = "writes interrupted by a signal", .interruptedWrites = 3}, FileProblem::None, 0},
    {{.name = "a write that takes nothing", .emptyWrites = 1}, FileProblem::InputOutput, EIO},
    {{.name = "the disk full after 5 bytes", .bytesUntilFull = 5, .writeError = ENOSPC},
     FileProblem::DiskFull,
     ENOSPC},
    {{.name = "the quota used up at once", .writeError = EDQUOT}, FileProblem::DiskFull, EDQUOT},
    {{.name = "fsync fails", .fsyncError = EIO}, FileProblem::InputOutput, EIO},
    {{.name = "close fails", .closeError = EIO}, FileProblem::InputOutput, EIO},
    {{.name = "the move refused", .renameError = EACCES, .linkError = EACCES},
     FileProblem::NotPermitted,
     EACCES},
    {{.name = "the move across file systems", .renameError = EXDEV, .linkError = EXDEV},
     FileProblem::Other,
     EXDEV},
};

// A payload longer than one write of a few bytes, with every byte value.
QByteArray payload() {
    QByteArray bytes;
    for (int i = 0; i < 1000; ++i) bytes.append(static_cast<char>(i % 256));
    return bytes;
}

void expectOutcome(const Case& c, const FileResult& result, const QString& path) {
    EXPECT_EQ(result.problem(), c.problem) << result.reason().toStdString();
    EXPECT_EQ(result.systemError(), c.systemError);
    if (!result.ok()) {
        EXPECT_EQ(result.path(), path);
        EXPECT_FALSE(result.reason().isEmpty());
    }
}

TEST(WholeFileFaults, ReplacingAFile) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.fault.name);
        TempFolder folder;
        const QString path = folder.file("a.conf");
        ASSERT_TRUE(writeAll(path, "earlier"));
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
        const FailingDisk disk(c.fault);

        const FileResult result = replaceFile(path, payload(), {.calls = &disk});

        expectOutcome(c, result, path);
        EXPECT_EQ(readAll(path), result.ok() ? payload() : QByteArray("earlier"));
        EXPECT_EQ(modeOf(path), 0640u);
        EXPECT_EQ(folder.entries(), QStringList{"a.conf"});
    }
}

TEST(WholeFileFaults, CreatingANewFile) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.fault.name);
        TempFolder folder;
        const QString path = folder.file("new.txt");
        const FailingDisk disk(c.fault);

        const FileResult result =
            createNewFile(path, payload(), {.readOnlyMark = true, .calls = &disk});

        expectOutcome(c, result, path);
        if (result.ok()) {
            EXPECT_EQ(readAll(path), payload());
            EXPECT_EQ(modeOf(path) & 0222, 0u);
            EXPECT_EQ(folder.entries(), QStringList{"new.txt"});
        } else {
            EXPECT_EQ(folder.entries(), QStringList{});
        }
    }
}

// A write cut short is continued where it stopped, not taken for the whole.
TEST(WholeFileFaults, EveryByteOfAShortWriteIsAskedAgain) {
    TempFolder folder;
    const FailingDisk disk({.bytesPerWrite = 1});
    ASSERT_TRUE(replaceFile(folder.file("a"), payload(), {.calls = &disk}).ok());
    EXPECT_EQ(disk.writes(), payload().size());
}

}  // namespace
}  // namespace zq::storage
