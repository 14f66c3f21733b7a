// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_layout.h"

#include "model/number_text.h"
#include "model/setting_table.h"
#include "model/value_lists.h"

#include <array>

namespace zq::files {

namespace {

using model::Field;

// Headings start at x 50, and the lines under them are indented to x 66.
constexpr int kTitleX = 50;
constexpr int kTextX = 66;
// The gap between the channel heading and its column titles.
constexpr int kLine = 10;
constexpr int kScanListStep = 20;
constexpr int kChannelStep = 20;
// With scan on, the scan rows reach y 150 instead of a single line at 100. The channel table
// therefore moves from y 120 to y 180.
constexpr int kScanOnShift = 60;

const QString kGap = QStringLiteral("    ");

QString printable(const QString& field) {
    QString text = field;
    // Never-assigned record fields hold NUL characters, and these print as blanks.
    text.replace(QChar(0), QLatin1Char(' '));
    return text;
}

// "噪音级数：5级": the setting's caption, untranslated, as the printed page has always shown it.
QString labelled(model::SettingId id, const QString& value) {
    // The caption is joined to its value by the full-width colon U+FF1A.
    return model::settingEntry(id).caption.toString() + u'：' + value;
}

QString labelled(model::SettingId id, bool ticked) {
    return labelled(id, truthWord(ticked));
}

// Where the channel list's seven columns stand on the page.
constexpr std::array<int, 7> kColumnX{66, 111, 156, 201, 246, 291, 336};

// `n` indexes the record table directly. The values follow kColumnX's order: title, receive
// frequency, transmit frequency, the two tones, busy lock and tail elimination.
std::array<QString, 7> channelValues(const model::ChannelTable& channels, int n) {
    const model::ChannelRecord& r = channels[static_cast<std::size_t>(n)];
    return {model::channelTitle(n),
            model::displayFrequency(r.field(Field::RxFrequency)),
            model::displayFrequency(r.field(Field::TxFrequency)),
            printable(r.field(Field::RxTone)),
            printable(r.field(Field::TxTone)),
            printable(r.field(Field::BusyLock)),
            printable(r.field(Field::TailElimination))};
}

using S = model::SettingId;

void addScanSettings(std::vector<ReportItem>& items, const model::Settings& s) {
    // The scan mode's caption has the blank its label in the window has.
    items.push_back({kTextX, 100, false, QStringLiteral("扫描方式 ：") + s.scanMode});
    QString priority = labelled(S::PriorityScan, s.priorityScan);
    // The priority channel is printed only when priority scan is ticked.
    if (s.priorityScan) priority += kGap + labelled(S::PriorityChannel, s.priorityChannel);
    items.push_back({kTextX, 110, false, priority});
    items.push_back(
        {kTextX, 120, false,
         labelled(S::DwellTime, s.dwellTime) + kGap + labelled(S::ResumeTime, s.resumeTime)});
    items.push_back({kTextX, 130, false, labelled(S::RevertChannel, s.revertChannel)});

    // The 1-based numbers of the ticked boxes. With boxes 0 and 3 ticked, this gives 1 and 4,
    // printed at x 66 and x 86 on y 150.
    std::vector<int> listed;
    for (int box = 0; box < model::kScanListSize; ++box)
        if (s.scanList[static_cast<std::size_t>(box)]) listed.push_back(box + 1);
    // When no box is ticked, the scan-list heading is left out too.
    if (listed.empty()) return;
    items.push_back({kTitleX, 140, true, QStringLiteral("参与扫描的信道：")});
    for (std::size_t k = 0; k < listed.size(); ++k)
        items.push_back({kTextX + kScanListStep * static_cast<int>(k), 150, false,
                         model::channelTitle(listed[k])});
}

}  // namespace

QString truthWord(bool ticked) {
    return ticked ? QStringLiteral("True") : QStringLiteral("False");
}

std::vector<ReportItem> reportLayout(const model::RadioConfiguration& config) {
    const model::Settings& s = config.settings;
    std::vector<ReportItem> items;
    items.push_back({kTitleX, 10, true, QStringLiteral("机型选择：")});
    items.push_back({kTextX, 20, false,
                     labelled(S::Model, s.model) + kGap + labelled(S::Band, s.band) + kGap +
                         labelled(S::Bandwidth, s.bandwidth)});
    items.push_back({kTitleX, 40, true, QStringLiteral("功能设置：")});
    items.push_back({kTextX, 50, false,
                     labelled(S::SquelchLevel, s.squelchLevel) + kGap +
                         labelled(S::BatterySave, s.batterySave)});
    items.push_back({kTextX, 60, false,
                     labelled(S::TimeOutTimer, s.timeOutTimer) + kGap + labelled(S::Beep, s.beep)});
    items.push_back({kTextX, 70, false, labelled(S::MonitorKey, s.monitorKey)});
    items.push_back({kTitleX, 90, true, QStringLiteral("扫描设置：")});
    if (s.scanEnabled)
        addScanSettings(items, s);
    else
        items.push_back({kTextX, 100, false, QStringLiteral("信道扫描功能被关闭！")});

    // The table top is 120 with scan off and 180 with scan on.
    const int top = 120 + (s.scanEnabled ? kScanOnShift : 0);
    items.push_back({kTitleX, top, true, QStringLiteral("信道参数：")});
    for (std::size_t c = 0; c < kColumnX.size(); ++c)
        items.push_back(
            {kColumnX[c], top + kLine, false, model::kChannelColumnTitles[c].toString()});
    // Row n sits at y = top + 10 + 20n. With scan off, record 1 prints at y 150.
    for (int n = 1; n <= model::kRowsPerView; ++n) {
        const std::array<QString, 7> values = channelValues(config.channels, n);
        for (std::size_t c = 0; c < kColumnX.size(); ++c)
            items.push_back({kColumnX[c], top + kLine + kChannelStep * n, false, values[c]});
    }
    return items;
}

}  // namespace zq::files
