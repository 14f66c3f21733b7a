#include "link/settings_file.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <optional>

using namespace zq::link;
using zq::test_support::TempFolder;

TEST(SettingsFile, MissingFileIsCreatedEmpty) {
    TempFolder folder;
    const SettingsFile file({folder.path(), {}});
    EXPECT_EQ(file.readPortNumber(), std::nullopt);
    EXPECT_TRUE(folder.exists("Zemlo.dat"));
    EXPECT_EQ(folder.read("Zemlo.dat"), QByteArray());
}

TEST(SettingsFile, ReadsALittleEndianSignedIntegerAtTheStart) {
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
    EXPECT_TRUE(file.writePortNumber(2));
    EXPECT_EQ(folder.read("Zemlo.dat"), QByteArray("\x02\x00", 2));

    folder.write("Zemlo.dat", QByteArray("\x09\x00\xAA\xBB", 4));
    EXPECT_TRUE(file.writePortNumber(-2));
    EXPECT_EQ(folder.read("Zemlo.dat"), QByteArray("\xFE\xFF\xAA\xBB", 4));
}

TEST(SettingsFile, FallsBackToTheUsersFolderWhenTheProgramFolderCannotBeWritten) {
    TempFolder folder;
    // A folder below a plain file cannot hold files, whoever runs the test.
    folder.write("program", "not a folder");
    const SettingsFolders folders{folder.file("program/bin"), folder.file("config/zq572")};
    const SettingsFile file(folders);

    EXPECT_TRUE(file.writePortNumber(4));
    EXPECT_EQ(folder.read("config/zq572/Zemlo.dat"), QByteArray("\x04\x00", 2));
    EXPECT_EQ(file.readPortNumber(), 4);
    EXPECT_EQ(file.locate(), folder.file("config/zq572/Zemlo.dat"));
    EXPECT_EQ(file.siblingPath(u"ports.conf"), folder.file("config/zq572/ports.conf"));
}

TEST(SettingsFile, ProgramFolderWinsWhenItWorks) {
    TempFolder folder;
    QDir().mkpath(folder.file("config"));
    folder.write("config/Zemlo.dat", QByteArray("\x04\x00", 2));
    const SettingsFile file({folder.path(), folder.file("config")});
    EXPECT_EQ(file.readPortNumber(), std::nullopt);  // the program folder's new, empty file
    EXPECT_EQ(file.locate(), folder.file("Zemlo.dat"));
}

TEST(SettingsFile, NeitherFolderUsable) {
    TempFolder folder;
    folder.write("blocker", "x");
    const SettingsFile file({folder.file("blocker/a"), folder.file("blocker/b")});
    EXPECT_EQ(file.readPortNumber(), std::nullopt);
    EXPECT_FALSE(file.writePortNumber(1));
    EXPECT_EQ(file.locate(), QString());
}
