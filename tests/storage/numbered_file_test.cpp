// SPDX-License-Identifier: GPL-3.0-or-later
// A file kept once per event gets the first free name of its stem; a failure other than a
// taken name ends the search at once.
#include "storage/numbered_file.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace zq::storage {
namespace {

using test_support::readAll;
using test_support::TempFolder;
using test_support::writeAll;

QStringList allNumbers() {
    QStringList names{QStringLiteral("s.txt")};
    for (int n = 2; n <= 1000; ++n) names.append(QStringLiteral("s-%1.txt").arg(n));
    return names;
}

TEST(NumberedFile, TakesTheFirstFreeNameUpToTheLimit) {
    const struct {
        const char* name;
        QStringList taken;
        QStringList folders;  // taken by a folder
        FileProblem problem;
        QString path;  // the name made, or the one that failed
    } cases[] = {
        {"a free stem", {}, {}, FileProblem::None, "s.txt"},
        {"the stem taken", {"s.txt"}, {}, FileProblem::None, "s-2.txt"},
        {"a folder in the way", {"s.txt", "s-2.txt"}, {"s-3.txt"}, FileProblem::None, "s-4.txt"},
        {"a gap is used", {"s.txt", "s-3.txt"}, {}, FileProblem::None, "s-2.txt"},
        {"every number taken", allNumbers(), {}, FileProblem::Exists, "s-1000.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        for (const QString& name : c.taken) ASSERT_TRUE(writeAll(folder.file(name), "earlier"));
        for (const QString& name : c.folders) ASSERT_TRUE(QDir().mkpath(folder.file(name)));
        const NumberedFile made =
            createNumberedFile(folder.path(), QStringLiteral("s"), QStringLiteral(".txt"), "new");
        EXPECT_EQ(made.result.problem(), c.problem);
        EXPECT_EQ(made.path, folder.file(c.path));
        for (const QString& name : c.taken) EXPECT_EQ(readAll(folder.file(name)), "earlier");
        const bool madeOne = c.problem == FileProblem::None;
        if (madeOne) {
            EXPECT_EQ(readAll(made.path), "new");
        }
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(),
                  c.taken.size() + c.folders.size() + (madeOne ? 1 : 0));
    }
}

// A folder that is not there is not a taken name: the first name says why, and no other is tried.
TEST(NumberedFile, AnotherFailureEndsTheSearch) {
    TempFolder folder;
    const QString missing = folder.file("missing");
    const NumberedFile made =
        createNumberedFile(missing, QStringLiteral("s"), QStringLiteral(".txt"), "new");
    EXPECT_EQ(made.result.problem(), FileProblem::FolderMissing);
    EXPECT_EQ(made.path, QDir(missing).filePath("s.txt"));
    EXPECT_FALSE(QFileInfo::exists(missing));
}

}  // namespace
}  // namespace zq::storage
