// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/report_layout.h"
#include "model/radio_configuration.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace zq::files;
using zq::model::Field;

namespace {

// Builds the baseline the other tests change: the startup configuration with priority channel CH01
// and every record from 1 up to kRecordCount - 1 blanked, while record 0 keeps its startup values.
zq::model::RadioConfiguration afterNew() {
    zq::model::RadioConfiguration config = zq::model::startupConfiguration();
    config.settings.priorityChannel = "CH01";
    for (int n = 1; n < zq::model::kRecordCount; ++n) config.channels[n].blankValues();
    return config;
}

// Channel numbers in listed are 1-based, so {1, 3, 4} sets scanList[0], [2] and [3]. The priority
// channel becomes CH03 even when priority is false.
zq::model::RadioConfiguration scanOn(std::initializer_list<int> listed, bool priority) {
    zq::model::RadioConfiguration config = afterNew();
    config.settings.scanEnabled = true;
    config.settings.priorityScan = priority;
    config.settings.priorityChannel = "CH03";
    for (int channel : listed) config.settings.scanList[channel - 1] = true;
    return config;
}

// copy_if keeps the layout's order, so index 0 of the result is the leftmost item only if the
// layout emits each row left to right, which the x checks below rely on.
std::vector<ReportItem> itemsAt(const std::vector<ReportItem>& items, int y) {
    std::vector<ReportItem> found;
    std::copy_if(items.begin(), items.end(), std::back_inserter(found),
                 [y](const ReportItem& i) { return i.y == y; });
    return found;
}

// Returns the first item whose text matches exactly. The pointer points into items and is valid
// only while that vector lives.
const ReportItem* find(const std::vector<ReportItem>& items, const QString& text) {
    const auto it = std::find_if(items.begin(), items.end(),
                                 [&](const ReportItem& i) { return i.text == text; });
    return it == items.end() ? nullptr : &*it;
}

}  // namespace

// Only this prefix of the layout is compared: section titles sit at x 50 with the flag true, and
// lines under them at x 66 with it false. With beep set to false, the Beep line ends in "False".
TEST(ReportLayout, HeaderAndFunctionSettings) {
    zq::model::RadioConfiguration config = afterNew();
    config.settings.beep = false;
    const std::vector<ReportItem> items = reportLayout(config);
    const std::vector<ReportItem> expected = {
        {50, 10, true, QString::fromUtf8("机型选择：")},
        {66, 20, false, QString::fromUtf8("机型：ZQ-572    频段：400-420MHz    段宽：Wide")},
        {50, 40, true, QString::fromUtf8("功能设置：")},
        {66, 50, false, QString::fromUtf8("噪音级数：5级    省电功能：True")},
        {66, 60, false, QString::fromUtf8("发射限时TOT：180秒    Beep标志：False")},
        {66, 70, false, QString::fromUtf8("Monitor Key：SQ off")},
        {50, 90, true, QString::fromUtf8("扫描设置：")},
    };
    // Guards the indexing below so that a short layout fails cleanly instead of reading past the
    // end.
    ASSERT_GE(items.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(items[i], expected[i]) << i;
}

TEST(ReportLayout, ScanSectionAndTablePosition) {
    struct Case {
        const char* name;
        zq::model::RadioConfiguration config;
        std::vector<QString> at100to150;  // texts from y = 100 to y = 150, in order
        int tableTitleY;
    };
    const Case cases[] = {
        {"scan off", afterNew(), {QString::fromUtf8("信道扫描功能被关闭！")}, 120},
        {"scan on, no list, priority off",
         scanOn({}, false),
         {QString::fromUtf8("扫描方式 ：载波控制方式"), QString::fromUtf8("优先扫描：False"),
          QString::fromUtf8("停留时间：5.0秒    回扫时间：5.0秒"),
          QString::fromUtf8("恢复信道：Last call")},
         180},
        {"scan on, list, priority on",
         scanOn({1, 3, 4}, true),
         {QString::fromUtf8("扫描方式 ：载波控制方式"),
          QString::fromUtf8("优先扫描：True    优先扫描信道：CH03"),
          QString::fromUtf8("停留时间：5.0秒    回扫时间：5.0秒"),
          QString::fromUtf8("恢复信道：Last call"), QString::fromUtf8("参与扫描的信道："), "CH01",
          "CH03", "CH04"},
         180},
    };
    for (const Case& c : cases) {
        const std::vector<ReportItem> items = reportLayout(c.config);
        std::vector<QString> texts;
        for (const ReportItem& i : items)
            if (i.y >= 100 && i.y <= 150 && i.y < c.tableTitleY) texts.push_back(i.text);
        EXPECT_EQ(texts, c.at100to150) << c.name;
        const ReportItem* title = find(items, QString::fromUtf8("信道参数："));
        ASSERT_NE(title, nullptr) << c.name;
        EXPECT_EQ(title->y, c.tableTitleY) << c.name;
        // The 16th channel row sits at title + 10 + 20 * 16, because the header is 10 below the
        // title and row k is 20 * k below the header. With scanning off that is 120 + 330 = 450,
        // and the row holds 7 cells.
        EXPECT_EQ(itemsAt(items, c.tableTitleY + 10 + 20 * 16).size(), 7u) << c.name;
        // The expected count is 7 heading and function items, then the scan lines, the table
        // title, 7 header cells and 7 cells for each of the 16 rows. With scanning off: 7 + 1 + 1
        // + 7 + 112 = 128.
        EXPECT_EQ(items.size(), 7 + texts.size() + 1 + 7 + 7 * 16) << c.name;
    }
}

// A name's x follows its place in the scan list, not its channel number: 66 + 20 * place. So CH04,
// third in the list, lands at 106, and the fifteenth name lands at 66 + 14 * 20 = 346.
TEST(ReportLayout, ScanListNamesStandTwentyUnitsApart) {
    const std::vector<ReportItem> items = reportLayout(scanOn({1, 3, 4}, true));
    const std::vector<ReportItem> names = itemsAt(items, 150);
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], (ReportItem{66, 150, false, "CH01"}));
    EXPECT_EQ(names[1], (ReportItem{86, 150, false, "CH03"}));
    EXPECT_EQ(names[2], (ReportItem{106, 150, false, "CH04"}));
    EXPECT_EQ((ReportItem{50, 140, true, QString::fromUtf8("参与扫描的信道：")}),
              itemsAt(items, 140)[0]);

    const std::vector<ReportItem> all = itemsAt(
        reportLayout(scanOn({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, false)), 150);
    ASSERT_EQ(all.size(), 15u);
    EXPECT_EQ(all.back(), (ReportItem{346, 150, false, "CH15"}));
}

TEST(ReportLayout, ChannelTable) {
    zq::model::RadioConfiguration config = afterNew();
    zq::model::ChannelRecord& r = config.channels[2];
    r.setField(Field::RxFrequency, "435.125");
    r.setField(Field::RxTone, "D023N");
    r.setField(Field::TxTone, "OFF");
    r.setField(Field::BusyLock, "No");
    r.setField(Field::TailElimination, "Yes");
    config.channels[3] = zq::model::ChannelRecord();          // never assigned: NUL-filled
    config.channels[17].setField(Field::RxFrequency, "401");  // a test channel is not printed

    const std::vector<ReportItem> items = reportLayout(config);
    const auto row = [&items](int y) {
        std::vector<QString> texts;
        for (const ReportItem& i : itemsAt(items, y)) texts.push_back(i.text);
        return texts;
    };
    EXPECT_EQ(row(130),
              (std::vector<QString>{QString::fromUtf8("信道"), QString::fromUtf8("接收频率MHz"),
                                    QString::fromUtf8("发射频率MHz"), QString::fromUtf8("接收亚音"),
                                    QString::fromUtf8("发射亚音"), QString::fromUtf8("繁忙锁定"),
                                    QString::fromUtf8("尾音去除")}));
    // Record 2 prints as CH02 on the row at y 170. The receive frequency is padded to five
    // decimals, the blanked transmit frequency comes out empty, tones are padded to 5 characters
    // and the lock fields to 3.
    EXPECT_EQ(row(170),
              (std::vector<QString>{"CH02", "435.12500", "", "D023N", "OFF  ", "No ", "Yes"}));
    // A default-constructed record prints empty frequency cells, with the other cells filled with
    // spaces to their column widths.
    EXPECT_EQ(row(190), (std::vector<QString>{"CH03", "", "", "     ", "     ", "   ", "   "}));
    std::vector<int> xs;
    for (const ReportItem& i : itemsAt(items, 150)) xs.push_back(i.x);
    // The 7 columns start at x 66 and stand 45 units apart.
    EXPECT_EQ(xs, (std::vector<int>{66, 111, 156, 201, 246, 291, 336}));
    // Record 17's frequency would print as "401.00000" under the same padding rule, so its absence
    // shows the record is left out.
    EXPECT_EQ(find(items, "401.00000"), nullptr);
}
