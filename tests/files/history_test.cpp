// SPDX-License-Identifier: GPL-3.0-or-later
// The history of reads and writes: names, never replacing a file, a folder that cannot be
// written, the newest first.
#include "files/history.h"

#include "files/radio_memory_text.h"
#include "files/zml_writer.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace zq::files {
namespace {

const QDateTime kNoon(QDate(2026, 12, 13), QTime(12, 0, 5));

model::RadioConfiguration someConfiguration() {
    model::RadioConfiguration config = model::startupConfiguration();
    config.channels[3].setField(model::Field::RxFrequency, QStringLiteral("410.125"));
    return config;
}

TEST(History, KeepsEachTransferInAFileOfItsOwn) {
    test_support::TempFolder folder;
    QDateTime now = kNoon;
    History history(folder.file("history"), [&] { return now; });
    struct Case {
        HistoryEvent event;
        const char* port;
        const char* name;
    };
    // Same second: different ports and events never share a name, the same ones get a number.
    const std::vector<Case> cases{
        {HistoryEvent::Read, "/dev/ttyUSB0", "20261213-120005-read-ttyUSB0.zml"},
        {HistoryEvent::Write, "/dev/ttyUSB0", "20261213-120005-write-ttyUSB0.zml"},
        {HistoryEvent::Read, "/dev/ttyUSB1", "20261213-120005-read-ttyUSB1.zml"},
        {HistoryEvent::Read, "/dev/ttyUSB0", "20261213-120005-read-ttyUSB0-2.zml"},
        {HistoryEvent::Read, "COM3", "20261213-120005-read-COM3.zml"},
        {HistoryEvent::Read, "/tmp/a b*?", "20261213-120005-read-a_b__.zml"},
    };
    const model::RadioConfiguration config = someConfiguration();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const History::Kept kept = history.keep(config, c.event, QString::fromUtf8(c.port));
        ASSERT_TRUE(kept.ok()) << kept.error.toStdString();
        EXPECT_EQ(QFileInfo(kept.path).fileName(), QString::fromLatin1(c.name));
        EXPECT_EQ(test_support::readAll(kept.path), encodeConfiguration(config));
        EXPECT_FALSE(QFileInfo(kept.path).permissions() & QFileDevice::WriteOwner);
    }
    now = now.addSecs(1);
    const History::Kept later = history.keep(config, HistoryEvent::Write, "COM1");
    const std::vector<QString> newest = history.newest(2);
    ASSERT_EQ(newest.size(), 2u);
    EXPECT_EQ(newest[0], later.path);
    EXPECT_EQ(history.newest(100).size(), cases.size() + 1);
}

TEST(History, AFolderThatCannotBeWrittenIsReportedNotThrown) {
    test_support::TempFolder folder;
    folder.write("blocked", "a file where the folder should be");
    History history(folder.file("blocked/history"));
    const History::Kept kept = history.keep(someConfiguration(), HistoryEvent::Read, "COM1");
    EXPECT_FALSE(kept.ok());
    EXPECT_TRUE(kept.error.contains(QStringLiteral("blocked"))) << kept.error.toStdString();
    EXPECT_TRUE(history.newest(5).empty());
}

// Whatever sits at the next name, a dangling link included, is passed over (never written
// through), and a history folder that is itself a link is refused.
TEST(History, NeverWritesThroughALink) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "QFile::link makes a shortcut on Windows, not a link";
#endif
    test_support::TempFolder folder;
    QDir().mkpath(folder.file("history"));
    History history(folder.file("history"), [] { return kNoon; });
    const QString taken = folder.file("history/20261213-120005-read-ttyUSB0.zml");
    ASSERT_TRUE(QFile::link(folder.file("elsewhere.zml"), taken));

    const History::Kept kept =
        history.keep(someConfiguration(), HistoryEvent::Read, "/dev/ttyUSB0");
    ASSERT_TRUE(kept.ok()) << kept.error.toStdString();
    EXPECT_EQ(QFileInfo(kept.path).fileName(), "20261213-120005-read-ttyUSB0-2.zml");
    EXPECT_FALSE(QFileInfo::exists(folder.file("elsewhere.zml")));
    EXPECT_TRUE(QFileInfo(taken).isSymLink());
    // The link is not one of the history's files.
    EXPECT_EQ(history.newest(10), std::vector<QString>{kept.path});

    QDir().mkpath(folder.file("real"));
    ASSERT_TRUE(QFile::link(folder.file("real"), folder.file("linked")));
    History linked(folder.file("linked"), [] { return kNoon; });
    const History::Kept refused = linked.keep(someConfiguration(), HistoryEvent::Read, "COM1");
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error.contains(QDir::toNativeSeparators(folder.file("linked"))))
        << refused.error.toStdString();
    EXPECT_TRUE(QDir(folder.file("real")).isEmpty());
}

// A read keeps the radio's memory beside its configuration, under the configuration's own
// name; a write has none. A file of a read's bytes finds that memory again, whatever it is
// called; other bytes find none.
TEST(History, AReadKeepsTheRadiosMemoryBesideItsFile) {
    test_support::TempFolder folder;
    History history(folder.file("history"), [] { return kNoon; });
    codec::RadioReplies replies;
    replies.channelSlots[1].frequency = {0x00, 0xAB, 0x51, 0x45, 0xFF, 0xFF, 0xFF, 0xFF};
    replies.band = {0x00, 0x00, 0x77, 0x37, 0x30, 0x31, 0x33, std::nullopt};
    replies.uninterpreted[3] = {1, 2, 3, 4, 5, 6, 7, 8};
    const model::RadioConfiguration config = someConfiguration();

    ASSERT_TRUE(history.keep(config, HistoryEvent::Read, "COM1").ok());  // an older one
    const History::Kept kept =
        history.keep(config, HistoryEvent::Read, "COM1", &replies, {"频段: 0x03D2 = 77"});
    ASSERT_TRUE(kept.ok()) << kept.error.toStdString();
    EXPECT_EQ(QFileInfo(kept.memoryPath).fileName(), "20261213-120005-read-COM1-2.memory.txt");
    EXPECT_FALSE(QFileInfo(kept.memoryPath).permissions() & QFileDevice::WriteOwner);
    const QByteArray text = test_support::readAll(kept.memoryPath);
    EXPECT_TRUE(text.contains("\n0010: 00 AB 51 45 FF FF FF FF\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\n03D0: 00 00 77 37 30 31 33 --\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\n03F8: 01 02 03 04 05 06 07 08\n")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("# 频段: 0x03D2 = 77\n")) << text.toStdString();
    EXPECT_EQ(history.newest(10).size(), 2u);  // the history lists configurations only

    const std::optional<codec::RadioReplies> found =
        history.memoryOfRead(encodeConfiguration(config));
    ASSERT_TRUE(found);
    EXPECT_EQ(radioMemoryText(*found), radioMemoryText(replies));
    EXPECT_FALSE(history.memoryOfRead(encodeConfiguration(model::startupConfiguration())));
    const History::Kept written = history.keep(config, HistoryEvent::Write, "COM1", nullptr);
    EXPECT_TRUE(written.memoryPath.isEmpty());

    // Text that is not a whole read's memory is none.
    QByteArray damaged = text;
    EXPECT_TRUE(radioMemoryOfText(damaged));
    EXPECT_FALSE(radioMemoryOfText(damaged.replace("03F8: ", "03F9: ")));
    EXPECT_FALSE(radioMemoryOfText(text.left(text.indexOf("03D0:"))));
    EXPECT_FALSE(radioMemoryOfText(QByteArray(text).replace("00 AB", "00 XB")));
}

}  // namespace
}  // namespace zq::files
