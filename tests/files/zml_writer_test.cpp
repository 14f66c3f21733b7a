// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/zml_writer.h"
#include "files/zml_format.h"
#include "files/zml_items.h"
#include "model/radio_configuration.h"

#include <gtest/gtest.h>

using namespace zq::files;
using zq::model::Field;

namespace {

// Every setting different from its neighbours, so that a swapped item shows.
zq::model::RadioConfiguration distinctConfiguration() {
    zq::model::RadioConfiguration config = zq::model::startupConfiguration();
    zq::model::Settings& s = config.settings;
    s.band = "150-174MHz";
    s.bandwidth = "Narrow";
    s.squelchLevel = QString::fromUtf8("3级");
    s.timeOutTimer = QString::fromUtf8("60秒");
    s.monitorKey = "Monitor Lock";
    // Scan list indices 1 and 14 must come out as 1 at kFirstScanListBox + 1 and + 14, while index
    // 0 stays 0.
    s.scanList[1] = true;
    s.scanList[14] = true;
    s.scanEnabled = true;
    s.batterySave = false;
    s.beep = true;
    s.priorityScan = true;
    s.fixOption = false;
    s.dwellTime = QString::fromUtf8("2.5秒");
    s.revertChannel = "Priority";
    s.priorityChannel = "CH15";
    s.scanMode = QString::fromUtf8("时间控制方式");
    s.resumeTime = QString::fromUtf8("1.5秒");
    zq::model::ChannelRecord& r = config.channels[5];
    r.setField(Field::RxFrequency, "402.50000");
    // The transmit frequency is written padded with spaces to 9 characters, the transmit tone to 5
    // and the tail field to 3.
    r.setField(Field::TxFrequency, "401.25");
    r.setField(Field::RxTone, "D023N");
    r.setField(Field::TxTone, "67.0");
    r.setField(Field::BusyLock, "Yes");
    r.setField(Field::TailElimination, "No");
    config.channels[0].setField(Field::RxFrequency, "999");  // record 0 is not in the file
    return config;
}

}  // namespace

TEST(ZmlWriter, WritesEveryItemInItsPlace) {
    const QByteArray bytes = encodeConfiguration(distinctConfiguration());
    // The CR LF count equals the LF count, so every line ends in CR LF and none ends in a bare LF.
    EXPECT_EQ(bytes.count("\r\n"), kItemCount);
    EXPECT_EQ(bytes.count('\n'), kItemCount);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_FALSE(bytes.contains("999"));

    const ZmlItems items = ZmlItems::fromBytes(bytes);
    ASSERT_EQ(items.lineCount(), kItemCount);
    const std::pair<int, QString> texts[] = {
        {item::kModel, "ZQ-572"},
        {item::kBand, "150-174MHz"},
        {item::kBandwidth, "Narrow"},
        {item::kSquelchLevel, QString::fromUtf8("3级")},
        {item::kTimeOutTimer, QString::fromUtf8("60秒")},
        {item::kMonitorKey, "Monitor Lock"},
        {item::kDwellTime, QString::fromUtf8("2.5秒")},
        {item::kRevertChannel, "Priority"},
        {item::kPriorityChannel, "CH15"},
        {item::kScanMode, QString::fromUtf8("时间控制方式")},
        {item::kResumeTime, QString::fromUtf8("1.5秒")},
        {recordItem(5, 0), QString(4, QChar(0))},
        {recordItem(5, 1), "401.25   "},
        {recordItem(5, 2), "402.50000"},
        {recordItem(5, 3), "D023N"},
        {recordItem(5, 4), "67.0 "},
        {recordItem(5, 5), "Yes"},
        {recordItem(5, 6), "No "},
        {recordItem(6, 2), QString(9, QChar(0))},
    };
    for (const auto& [line, text] : texts) EXPECT_EQ(items.text(line), text) << line;

    // Flags are written as unquoted 0 or 1 numbers.
    const std::pair<int, int> numbers[] = {
        {item::kFirstScanListBox, 0},      {item::kFirstScanListBox + 1, 1},
        {item::kFirstScanListBox + 14, 1}, {item::kScanEnabled, 1},
        {item::kBatterySave, 0},           {item::kBeep, 1},
        {item::kPriorityScan, 1},          {item::kFixOption, 0},
    };
    for (const auto& [line, value] : numbers) EXPECT_EQ(items.number(line), value) << line;
}
