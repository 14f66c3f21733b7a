// SPDX-License-Identifier: GPL-3.0-or-later
// The user's folders by the XDG Base Directory rules: a relative path in XDG_DATA_HOME,
// XDG_CONFIG_HOME or HOME is no path, so nothing of the user's lands in the working folder.
#include "storage/user_folders.h"

#include <gtest/gtest.h>

namespace zq::storage {
namespace {

TEST(UserFolders, RelativePathsInTheEnvironmentAreNoPaths) {
    const struct Case {
        const char* xdg;
        const char* home;
        const char* path;  // empty: no folder
        const char* problemHolds;
    } cases[] = {
        {"/x/data", "/home/a", "/x/data/zq572", ""},
        {"/x/data/", "/home/a", "/x/data/zq572", ""},
        {"", "/home/a", "/home/a/.local/share/zq572", ""},
        {"data", "/home/a", "/home/a/.local/share/zq572", ""},    // relative: ignored
        {"./data", "/home/a", "/home/a/.local/share/zq572", ""},  // relative: ignored
        {"/x/data", "home", "/x/data/zq572", ""},                 // HOME not needed
        {"", "home/a", "", "HOME（“home/a”）不是绝对路径"},       // no folder at all
        {"data", ".", "", "HOME（“.”）不是绝对路径"},
        {"", "", "", "HOME 没有设置"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xdg) + " | " + c.home);
        const UserFolder folder = xdgUserFolder(QString::fromUtf8(c.xdg), QString::fromUtf8(c.home),
                                                u".local/share", QStringLiteral("zq572"));
        EXPECT_EQ(folder.path, QString::fromUtf8(c.path));
        EXPECT_EQ(folder.problem.isEmpty(), folder.path.isEmpty() == false);
        EXPECT_TRUE(folder.problem.contains(QString::fromUtf8(c.problemHolds)))
            << folder.problem.toStdString();
    }
}

}  // namespace
}  // namespace zq::storage
