// SPDX-License-Identifier: GPL-3.0-or-later
// The record of a radio's factory calibration: a new file each time, never one overwritten, and
// a failure returned rather than thrown.
#include "service/calibration_record.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace zq::service {
namespace {

using test_support::TempFolder;

// The three blocks are a full one of eight bytes (fromHex skips the space), a short one of two
// bytes and an empty one. This lets the file show every case of missing bytes.
std::vector<CalibrationBlock> someBlocks() {
    return {{0x0200, QByteArray::fromHex("0001020304a5fe ff")},
            {0x03F8, QByteArray::fromHex("10 11")},
            {0x0208, {}}};
}

// A fixed clock, so the file names and the Read line below are known in advance.
const QDateTime kWhen(QDate(2026, 12, 13), QTime(19, 5, 7));

// The name comes from the clock's time. A name already taken gets -2, then -3, so nothing is
// overwritten. blocksRead saves as well and reports through lastResult, and the nested folder is
// created on the first save.
TEST(CalibrationRecordTest, SavesANewReadableFileEachTimeInAFolderItCreates) {
    TempFolder temp;
    const QString folder = temp.file(QStringLiteral("data/calibration"));
    CalibrationRecord record(folder, [] { return kWhen; });

    const auto first = record.save(someBlocks());
    const auto second = record.save(someBlocks());
    record.blocksRead(someBlocks());

    ASSERT_TRUE(first.saved) << first.error.toStdString();
    ASSERT_TRUE(second.saved) << second.error.toStdString();
    ASSERT_TRUE(record.lastResult().saved);
    EXPECT_EQ(QFileInfo(first.path).fileName(), QStringLiteral("calibration-20261213-190507.txt"));
    EXPECT_EQ(QFileInfo(second.path).fileName(),
              QStringLiteral("calibration-20261213-190507-2.txt"));
    EXPECT_EQ(QFileInfo(record.lastResult().path).fileName(),
              QStringLiteral("calibration-20261213-190507-3.txt"));

    // The file has a title line, the read time, then one line per block: the address in four
    // upper-case hex digits and eight lower-case byte pairs, with "--" for each byte the block
    // lacks.
    QFile file(first.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QStringLiteral("ZQ-572 calibration blocks\n"
                                                                "Read: 2026-12-13 19:05:07\n"
                                                                "0200: 00 01 02 03 04 a5 fe ff\n"
                                                                "03F8: 10 11 -- -- -- -- -- --\n"
                                                                "0208: -- -- -- -- -- -- -- --\n"));
}

// The folder path runs through an ordinary file, so it cannot be created. The failure shows only
// in lastResult, with a non-empty error, and the existing file is left as it was.
TEST(CalibrationRecordTest, AFolderThatCannotBeMadeIsReportedNotThrown) {
    TempFolder temp;
    temp.write(QStringLiteral("a-file"), "x");
    CalibrationRecord record(temp.file(QStringLiteral("a-file/calibration")), [] { return kWhen; });
    record.blocksRead(someBlocks());
    EXPECT_FALSE(record.lastResult().saved);
    EXPECT_FALSE(record.lastResult().error.isEmpty());
    EXPECT_EQ(temp.read(QStringLiteral("a-file")), QByteArray("x"));
}

}  // namespace
}  // namespace zq::service
