// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/configuration_diff.h"

#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

using namespace zq::model;

namespace {

using Change = std::function<void(RadioConfiguration&)>;

// Index 0 appears in no expected line, 1 to 16 print as CH01 to CH16, and 17 to 32 print as 测试CH01
// to 测试CH16.
ChannelRecord& record(RadioConfiguration& config, int index) {
    return config.channels[static_cast<std::size_t>(index)];
}

// A configuration as a read or a file leaves it: a few channels filled, the rest blank, the
// test channels partly still NUL-filled as the start-up left them.
RadioConfiguration filledConfiguration() {
    RadioConfiguration config = startupConfiguration();
    // Only the working channels 1 to 16 are blanked, so the test channels 17 to 32 stay
    // NUL-filled, except that channel 17 gets a frequency below.
    for (int n = 1; n <= 16; ++n) record(config, n).blankValues();
    // Channel 3 is the one working channel with values. Several later cases change one of its
    // fields and expect exactly one line.
    ChannelRecord& ch3 = record(config, 3);
    ch3.setField(Field::RxFrequency, "435.12500");
    ch3.setField(Field::TxFrequency, "435.12500");
    ch3.setField(Field::RxTone, "OFF");
    ch3.setField(Field::TxTone, "67.0");
    ch3.setField(Field::BusyLock, "Yes");
    ch3.setField(Field::TailElimination, "No ");
    record(config, 17).setField(Field::RxFrequency, "450.00000");
    // scanList[1] is the box printed as CH02. Each scan-list index prints as its index plus one.
    config.settings.scanList[1] = true;
    return config;
}

// Each line labels the first configuration's value 写入 and the second's 读回, in the order
// differences returns them.
QStringList lines(const RadioConfiguration& first, const RadioConfiguration& second) {
    QStringList result;
    for (const ConfigurationDifference& d : differences(first, second))
        result.append(describe(d, u"写入", u"读回"));
    return result;
}

}  // namespace

TEST(ConfigurationDiff, NamesEachDifferenceAsTheScreenShowsIt) {
    struct Case {
        const char* name;
        Change changeFirst;
        Change changeSecond;
        QStringList expected;
    };
    // A change that leaves the configuration as filledConfiguration built it.
    const Change none = [](RadioConfiguration&) {};
    const Case cases[] = {
        {"identical", none, none, {}},
        {"only what nobody sees or sends differs",
         [](RadioConfiguration& c) {
             // Frequencies compare by value, so 435.125 equals the stored 435.12500 and no line
             // results.
             record(c, 3).setField(Field::RxFrequency, "435.125");  // the reader's short form
             record(c, 3).setField(Field::TxTone, "67");            // completed on screen
             // Trailing spaces in a text setting are not a difference.
             c.settings.bandwidth = "Wide  ";
             // Trailing NULs after a text setting are ignored in the same way.
             c.settings.squelchLevel = QString("5级") + QChar(0) + QChar(0);
             record(c, 5) = ChannelRecord();  // NUL-filled against blanks
             // Record 0 is never compared, so even a frequency set on it yields no line.
             record(c, 0).setField(Field::RxFrequency, "460.00000");
             // Reserved is not compared.
             record(c, 3).setField(Field::Reserved, "abcd");
         },
         none,
         {}},
        {"a tone on a working channel",
         none,
         [](RadioConfiguration& c) { record(c, 3).setField(Field::TxTone, "OFF"); },
         {"CH03 发射亚音: 写入 67.0, 读回 OFF"}},
        {"a frequency by value, a flag trimmed",
         none,
         [](RadioConfiguration& c) {
             // The line prints the frequency with five decimals, so 435.1375 appears as 435.13750.
             record(c, 3).setField(Field::TxFrequency, "435.1375");
             // "No " is printed trimmed, as "No".
             record(c, 3).setField(Field::BusyLock, "No ");
         },
         {"CH03 发射频率MHz: 写入 435.12500, 读回 435.13750", "CH03 繁忙锁定: 写入 Yes, 读回 No"}},
        {"a test channel, blank on one side",
         none,
         [](RadioConfiguration& c) { record(c, 17).blankValues(); },
         {"测试CH01 接收频率MHz: 写入 450.00000, 读回 (空)"}},
        {"the last test channel",
         none,
         [](RadioConfiguration& c) { record(c, 32).setField(Field::RxTone, "D023N"); },
         {"测试CH16 接收亚音: 写入 (空), 读回 D023N"}},
        {"a text setting",
         none,
         [](RadioConfiguration& c) { c.settings.squelchLevel = "3级"; },
         {"噪音级数: 写入 5级, 读回 3级"}},
        {"a check setting",
         none,
         [](RadioConfiguration& c) { c.settings.fixOption = true; },
         {"FIX: 写入 False, 读回 True"}},
        {"scan-list boxes",
         none,
         [](RadioConfiguration& c) {
             // Each scan-list box gets its own line, and the boxes come in index order.
             c.settings.scanList[1] = false;
             c.settings.scanList[14] = true;
         },
         {"选扫描信道 CH02: 写入 True, 读回 False", "选扫描信道 CH15: 写入 False, 读回 True"}},
        {"settings first, then working, then test channels, in screen order",
         [](RadioConfiguration& c) { c.settings.timeOutTimer = "60秒"; },
         [](RadioConfiguration& c) {
             // The expected order is the model first, then the settings in screen order, then
             // working channel 16, then record 20, which prints as 测试CH04. The order in which the
             // lambda sets them plays no part.
             record(c, 20).setField(Field::TailElimination, "Yes");
             record(c, 16).setField(Field::RxFrequency, "136.00000");
             c.settings.priorityChannel = "CH02";
             c.settings.scanEnabled = true;
             // The unchanged side keeps the start-up model, so this single line names both models.
             c.settings.model = "ZQ-999";
         },
         {"机型: 写入 ZQ-572, 读回 ZQ-999", "发射限时TOT: 写入 60秒, 读回 180秒",
          "信道扫描: 写入 False, 读回 True", "优先扫描信道: 写入 OFF, 读回 CH02",
          "CH16 接收频率MHz: 写入 (空), 读回 136.00000", "测试CH04 尾音去除: 写入 (空), 读回 Yes"}},
    };
    for (const Case& c : cases) {
        // Both sides start from the same filled configuration, so only the case's lambdas make
        // differences.
        RadioConfiguration first = filledConfiguration();
        RadioConfiguration second = filledConfiguration();
        c.changeFirst(first);
        c.changeSecond(second);
        EXPECT_EQ(lines(first, second), c.expected) << c.name;

        // The other way round finds the same items with the values swapped.
        const std::vector<ConfigurationDifference> forth = differences(first, second);
        const std::vector<ConfigurationDifference> back = differences(second, first);
        ASSERT_EQ(forth.size(), back.size()) << c.name;
        for (std::size_t i = 0; i < forth.size(); ++i)
            EXPECT_EQ(back[i], (ConfigurationDifference{forth[i].record, forth[i].item,
                                                        forth[i].second, forth[i].first}))
                << c.name;
    }
}

// The record field is 0 for a setting and the channel's index for a channel item. A NUL-filled
// field shows here as the empty string.
TEST(ConfigurationDiff, TellsWhichRecordAChannelDifferenceBelongsTo) {
    RadioConfiguration first = filledConfiguration();
    RadioConfiguration second = first;
    second.settings.beep = false;
    record(second, 3).setField(Field::RxTone, "D754I");
    record(second, 32).setField(Field::BusyLock, "Yes");
    const std::vector<ConfigurationDifference> found = differences(first, second);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], (ConfigurationDifference{0, "Beep标志", "True", "False"}));
    EXPECT_EQ(found[1], (ConfigurationDifference{3, "CH03 接收亚音", "OFF", "D754I"}));
    EXPECT_EQ(found[2], (ConfigurationDifference{32, "测试CH16 繁忙锁定", "", "Yes"}));
}
