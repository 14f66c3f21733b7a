// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own settings file: what Qt's settings wrote is read, other lines are kept, and a
// link is never written through.
#include "link/tool_settings.h"
#include "tests/support/temp_folder.h"

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

namespace zq::link {
namespace {

using test_support::TempFolder;

TEST(ToolSettings, VerifyAfterWriteRoundTripsAndKeepsOtherLines) {
    TempFolder folder;
    const QString path = folder.file("zq572.conf");
    EXPECT_FALSE(readVerifyAfterWrite(path));
    ASSERT_TRUE(writeVerifyAfterWrite(path, true).ok());
    EXPECT_TRUE(readVerifyAfterWrite(path));
    // The same file Qt's settings read, so a setting chosen before this file was ours stays.
    EXPECT_TRUE(QSettings(path, QSettings::IniFormat).value("verifyAfterWrite").toBool());

    folder.write("zq572.conf",
                 "; mine\n[General]\nother=1\nverifyAfterWrite=true\n[More]\n"
                 "verifyAfterWrite=false\n");
    EXPECT_TRUE(readVerifyAfterWrite(path));
    ASSERT_TRUE(writeVerifyAfterWrite(path, false).ok());
    EXPECT_EQ(folder.read("zq572.conf"), QByteArray("; mine\n[General]\nother=1\n"
                                                    "verifyAfterWrite=false\n[More]\n"
                                                    "verifyAfterWrite=false\n"));
    folder.write("zq572.conf", "[More]\nx=1\n");
    ASSERT_TRUE(writeVerifyAfterWrite(path, true).ok());
    EXPECT_EQ(folder.read("zq572.conf"),
              QByteArray("[More]\nx=1\n[General]\nverifyAfterWrite=true\n"));
    EXPECT_TRUE(readVerifyAfterWrite(path));
}

TEST(ToolSettings, ALinkIsNeitherReadNorWrittenThrough) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "QFile::link makes a shortcut on Windows, not a link";
#endif
    TempFolder folder;
    folder.write("elsewhere", "[General]\nverifyAfterWrite=true\n");
    const QString path = folder.file("zq572.conf");
    ASSERT_TRUE(QFile::link(folder.file("elsewhere"), path));
    EXPECT_FALSE(readVerifyAfterWrite(path));
    EXPECT_EQ(writeVerifyAfterWrite(path, false).problem(), storage::FileProblem::SymbolicLink);
    EXPECT_EQ(folder.read("elsewhere"), QByteArray("[General]\nverifyAfterWrite=true\n"));
}

}  // namespace
}  // namespace zq::link
