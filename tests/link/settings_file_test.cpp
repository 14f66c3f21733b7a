// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/settings_file.h"
#include "link/port_map.h"
#include "tests/support/temp_folder.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>

#include <QElapsedTimer>
#include <QFile>

#ifndef Q_OS_WIN
#include "tests/support/other_users_file.h"

#include <sys/stat.h>
#endif

#include <optional>

using namespace zq::link;
using zq::test_support::TempFolder;

TEST(SettingsFile, MissingFileIsCreatedEmpty) {
    TempFolder folder;
    // Opening the settings in an empty folder creates Zemlo.dat with no bytes, which reads as no
    // stored port.
    const SettingsFile file({folder.path(), {}});
    EXPECT_EQ(file.readPortNumber(), std::nullopt);
    EXPECT_TRUE(folder.exists("Zemlo.dat"));
    EXPECT_EQ(folder.read("Zemlo.dat"), QByteArray());
}

TEST(SettingsFile, ReadsALittleEndianSignedIntegerAtTheStart) {
    // Only the first two bytes count, read as a signed little-endian 16-bit number: 00 01 is 256,
    // FF FF is -1, and anything after those two bytes is ignored.
    const std::pair<QByteArray, std::optional<std::int16_t>> cases[] = {
        {QByteArray(), std::nullopt},    {QByteArray("\x03", 1), std::nullopt},
        {QByteArray("\x03\x00", 2), 3},  {QByteArray("\x02\x00\x07\x00", 4), 2},
        {QByteArray("\x07\x00", 2), 7},  {QByteArray("\x00\x01", 2), 256},
        {QByteArray("\xFF\xFF", 2), -1},
    };
    for (const auto& [bytes, value] : cases) {
        TempFolder folder;
        folder.write("Zemlo.dat", bytes);
        EXPECT_EQ(SettingsFile({folder.path(), {}}).readPortNumber(), value)
            << bytes.toHex().data();
    }
}

TEST(SettingsFile, WritesTheFirstTwoBytesAndKeepsTheRest) {
    TempFolder folder;
    const SettingsFile file({folder.path(), {}});
    // On an empty file the write produces exactly two bytes.
    EXPECT_TRUE(file.writePortNumber(2));
    EXPECT_EQ(folder.read("Zemlo.dat"), QByteArray("\x02\x00", 2));

    folder.write("Zemlo.dat", QByteArray("\x09\x00\xAA\xBB", 4));
    // On a longer file only the first two bytes change: -2 becomes FE FF and AA BB stays.
    EXPECT_TRUE(file.writePortNumber(-2));
    EXPECT_EQ(folder.read("Zemlo.dat"), QByteArray("\xFE\xFF\xAA\xBB", 4));
}

TEST(SettingsFile, FallsBackToTheUsersFolderWhenTheProgramFolderCannotBeWritten) {
    TempFolder folder;
    // A folder below a plain file cannot hold files, whoever runs the test.
    folder.write("program", "not a folder");
    // program/bin cannot be created because program is a plain file, so the user folder
    // config/zq572 is used.
    const SettingsFolders folders{folder.file("program/bin"), folder.file("config/zq572")};
    const SettingsFile file(folders);

    EXPECT_TRUE(file.writePortNumber(4));
    EXPECT_EQ(folder.read("config/zq572/Zemlo.dat"), QByteArray("\x04\x00", 2));
    EXPECT_EQ(file.readPortNumber(), 4);
    // locate() and siblingPath() both follow the folder actually chosen, so ports.conf sits beside
    // the Zemlo.dat in use.
    EXPECT_EQ(file.locate(), folder.file("config/zq572/Zemlo.dat"));
    EXPECT_EQ(file.siblingPath(u"ports.conf"), folder.file("config/zq572/ports.conf"));
}

TEST(SettingsFile, ProgramFolderWinsWhenItWorks) {
    TempFolder folder;
    QDir().mkpath(folder.file("config"));
    folder.write("config/Zemlo.dat", QByteArray("\x04\x00", 2));
    const SettingsFile file({folder.path(), folder.file("config")});
    // The user folder's stored 4 is not consulted once the program folder works.
    EXPECT_EQ(file.readPortNumber(), std::nullopt);  // the program folder's new, empty file
    EXPECT_EQ(file.locate(), folder.file("Zemlo.dat"));
}

TEST(SettingsFile, NeitherFolderUsable) {
    TempFolder folder;
    folder.write("blocker", "x");
    // Both folders lie under a plain file, so neither can hold the file and locate() is empty.
    const SettingsFile file({folder.file("blocker/a"), folder.file("blocker/b")});
    EXPECT_EQ(file.readPortNumber(), std::nullopt);
    EXPECT_FALSE(file.writePortNumber(1));
    EXPECT_EQ(file.locate(), QString());
}

// Never the working folder: a folder given as a relative path, or none at all, is not used, and
// what is wrong with each folder is said.
TEST(SettingsFile, NeverFallsBackToTheWorkingFolder) {
    TempFolder folder;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    // An empty program folder and a relative user folder: neither is used, so nothing resolves
    // against the working folder.
    const SettingsFile file({QString(), QStringLiteral("relative")});
    EXPECT_EQ(file.locate(), QString());
    EXPECT_EQ(file.siblingPath(u"ports.conf"), QString());
    EXPECT_FALSE(file.writePortNumber(2));
    EXPECT_EQ(file.readPortNumber(), std::nullopt);
    ASSERT_TRUE(QDir::setCurrent(before));
    // The working folder must stay empty, proving no file was created there.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(file.problem().startsWith(kSettingsFolderUnusableText));

    folder.write("blocker", "x");
    const SettingsFile blocked({folder.file("blocker/a"), folder.file("blocker/b")});
    const QStringList lines = blocked.problem().split(u'\n');
    // The message is a heading line followed by one line for each of the two folders, which is
    // three lines in all.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], kSettingsFolderUnusableText);
    EXPECT_TRUE(lines[1].startsWith(QDir::toNativeSeparators(folder.file("blocker"))))
        << lines[1].toStdString();
    // A usable folder reports no problem.
    EXPECT_EQ(SettingsFile({folder.path(), {}}).problem(), QString());
}

#ifndef Q_OS_WIN  // links, pipes and devices as POSIX systems have them
// A link, a pipe or a runaway file as Zemlo.dat is never used: the program folder is passed
// over for the user's, at once.
TEST(SettingsFile, OnlyARegularFileOfItsOwnIsUsed) {
    TempFolder folder;
    QDir().mkpath(folder.file("program"));
    folder.write("elsewhere", QByteArray("\x03\x00", 2));
    const QString program = folder.file("program/Zemlo.dat");
    // Five things that are not a regular file of its own: a link to a file, a dangling link, a
    // named pipe, a link to /dev/zero, and a file one byte over 64 KiB.
    const std::function<void()> makers[] = {
        [&] { ASSERT_TRUE(QFile::link(folder.file("elsewhere"), program)); },
        [&] { ASSERT_TRUE(QFile::link(folder.file("nowhere"), program)); },
        [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(program).constData(), 0600), 0); },
        [&] { ASSERT_TRUE(QFile::link("/dev/zero", program)); },
        [&] { folder.write("program/Zemlo.dat", QByteArray(64 * 1024 + 1, '\x01')); },
    };
    for (const auto& make : makers) {
        QFile::remove(program);
        make();
        const SettingsFile file({folder.file("program"), folder.file("user")});
        QElapsedTimer timer;
        timer.start();
        // Each must be passed over for the user folder, where the write and the read both succeed
        // within the time bound.
        EXPECT_TRUE(file.writePortNumber(2));
        EXPECT_EQ(file.readPortNumber(), 2);
        EXPECT_LT(timer.elapsed(), 5000);
        EXPECT_EQ(file.locate(), folder.file("user/Zemlo.dat"));
        EXPECT_EQ(folder.read("elsewhere"), QByteArray("\x03\x00", 2));
        // The dangling link's target is never created, so nothing is written through the link.
        EXPECT_FALSE(QFile::exists(folder.file("nowhere")));
    }
}
#endif

#ifndef Q_OS_WIN  // owners and permission bits as POSIX systems have them
// Zemlo.dat and ports.conf choose the device the radio is written through: a file another user
// owns and lets others change could have been put there by anyone, and is not used; one that
// only its owner may change is, as is a file of this user's own whatever it allows.
struct Ownership {
    // Shown in the trace so that a failing case can be told apart.
    const char* name;
    // Whether the file is to appear owned by another user.
    bool otherOwner;
    // Write permission bits added to the file's mode for the case.
    mode_t addedBits;
    // Whether the file is expected to be used.
    bool used;
};

// Only a file owned by another user and writable by its group or by all is refused; every file of
// this user's own is used, whatever its bits.
const Ownership kOwnerships[] = {
    {"this user's, private", false, 0, true},
    {"this user's, writable by all", false, S_IWGRP | S_IWOTH, true},
    {"another user's, writable by its owner only", true, 0, true},
    {"another user's, writable by its group", true, S_IWGRP, false},
    {"another user's, writable by all", true, S_IWOTH, false},
};

TEST(SettingsFile, AFileOthersMayChangeIsUsedOnlyWhenItIsThisUsersOwn) {
    for (const Ownership& c : kOwnerships) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        ASSERT_TRUE(QDir().mkpath(folder.file("user")));
        folder.write("user/Zemlo.dat", QByteArray("\x03\x00", 2));
        // Built from the case's ownership and bits and handed to SettingsFile, which then judges
        // the file by them.
        const zq::test_support::OtherUsersFile calls(c.otherOwner, c.addedBits);
        const SettingsFile file({{}, folder.file("user")}, &calls);
        EXPECT_EQ(file.readPortNumber(), c.used ? std::optional<std::int16_t>(3) : std::nullopt);
        EXPECT_EQ(file.writePortNumber(2), c.used);
        // A refused file also keeps its bytes: the failed write leaves 03 00 in place.
        EXPECT_EQ(folder.read("user/Zemlo.dat"),
                  c.used ? QByteArray("\x02\x00", 2) : QByteArray("\x03\x00", 2));
        const QString problem = file.problem();
        EXPECT_EQ(problem.isEmpty(), c.used) << problem.toStdString();
        if (!c.used) {
            // The problem names the file's path, then ": ", then the fixed message text.
            EXPECT_TRUE(problem.contains(folder.file("user/Zemlo.dat") + QStringLiteral(": ") +
                                         QString::fromUtf8("属于其他用户")))
                << problem.toStdString();
        }
    }
}

// The same ownership table applies to ports.conf: a refused file leaves port 1 at its default, and
// problem() is exactly the path, ": " and the message.
TEST(PortMap, AFileOthersMayChangeIsUsedOnlyWhenItIsThisUsersOwn) {
    for (const Ownership& c : kOwnerships) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.write("ports.conf", "COM1=/dev/ttyS7\n");
        const zq::test_support::OtherUsersFile calls(c.otherOwner, c.addedBits);
        const PortMap map = PortMap::fromFile(folder.file("ports.conf"), &calls);
        EXPECT_EQ(map.deviceFor(1),
                  c.used ? QStringLiteral("/dev/ttyS7") : PortMap::defaultDevice(1));
        EXPECT_EQ(map.problem().isEmpty(), c.used) << map.problem().toStdString();
        if (!c.used) {
            EXPECT_EQ(map.problem(),
                      folder.file("ports.conf") + QStringLiteral(": ") +
                          QString::fromUtf8("属于其他用户，且其他人也可以修改，不会使用"));
        }
    }
}
#endif
