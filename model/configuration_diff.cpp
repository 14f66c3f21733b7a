// SPDX-License-Identifier: GPL-3.0-or-later
#include "configuration_diff.h"

#include "number_text.h"
#include "value_lists.h"

#include <QCoreApplication>

#include <array>
#include <span>
#include <utility>

namespace zq::model {

namespace {

// The settings as the window's panels show them, top to bottom, by their labels without the
// colon. The scan list's fifteen boxes come between the two halves, after the scan switch.
struct SettingItem {
    QStringView caption;
    QString Settings::*text = nullptr;
    bool Settings::*check = nullptr;
};

constexpr std::array<SettingItem, 9> kSettingsBeforeScanList{{
    {u"" QT_TRANSLATE_NOOP("zq572", "机型"), &Settings::model},
    {u"" QT_TRANSLATE_NOOP("zq572", "频段"), &Settings::band},
    {u"" QT_TRANSLATE_NOOP("zq572", "段宽"), &Settings::bandwidth},
    {u"" QT_TRANSLATE_NOOP("zq572", "噪音级数"), &Settings::squelchLevel},
    {u"" QT_TRANSLATE_NOOP("zq572", "发射限时TOT"), &Settings::timeOutTimer},
    {u"Monitor Key", &Settings::monitorKey},
    {u"" QT_TRANSLATE_NOOP("zq572", "省电功能"), nullptr, &Settings::batterySave},
    {u"" QT_TRANSLATE_NOOP("zq572", "Beep标志"), nullptr, &Settings::beep},
    {u"" QT_TRANSLATE_NOOP("zq572", "信道扫描"), nullptr, &Settings::scanEnabled},
}};

constexpr std::array<SettingItem, 7> kSettingsAfterScanList{{
    {u"" QT_TRANSLATE_NOOP("zq572", "优先扫描"), nullptr, &Settings::priorityScan},
    {u"" QT_TRANSLATE_NOOP("zq572", "优先扫描信道"), &Settings::priorityChannel},
    {u"" QT_TRANSLATE_NOOP("zq572", "扫描方式"), &Settings::scanMode},
    {u"" QT_TRANSLATE_NOOP("zq572", "停留时间"), &Settings::dwellTime},
    {u"" QT_TRANSLATE_NOOP("zq572", "回扫时间"), &Settings::resumeTime},
    {u"" QT_TRANSLATE_NOOP("zq572", "恢复信道"), &Settings::revertChannel},
    {u"FIX", nullptr, &Settings::fixOption},
}};

constexpr QStringView kScanListCaption = u"" QT_TRANSLATE_NOOP("zq572", "选扫描信道");
constexpr QStringView kTestChannelPrefix = u"" QT_TRANSLATE_NOOP("zq572", "测试");

// The channel list's columns after the title, in their order on screen.
constexpr std::array<Field, 6> kColumnFields{Field::RxFrequency, Field::TxFrequency,
                                             Field::RxTone,      Field::TxTone,
                                             Field::BusyLock,    Field::TailElimination};

// A difference is read by the user: its words are the window's captions in the user's language.
QString shown(QStringView source) {
    return QCoreApplication::translate("zq572", source.toUtf8().constData());
}

// The same words the show command and the printed report use for a check box.
QString checkText(bool checked) {
    return checked ? QStringLiteral("True") : QStringLiteral("False");
}

QString plainText(const QString& text) {
    return trimPads(text).toString();
}

// A field as its cell in the channel list reads.
QString seenValue(Field field, const QString& text) {
    switch (field) {
        case Field::RxFrequency:
        case Field::TxFrequency:
            return displayFrequency(text);
        case Field::RxTone:
        case Field::TxTone:
            return completeTone(plainText(text));
        case Field::Reserved:
        case Field::BusyLock:
        case Field::TailElimination:
            break;
    }
    return plainText(text);
}

QString columnTitle(std::size_t column) {
    // Column 0 is the row title "信道".
    return shown(kChannelColumnTitles[column + 1]);
}

class Collector {
  public:
    void add(int record, const QString& item, const QString& first, const QString& second) {
        if (first != second) found_.push_back({record, item, first, second});
    }
    void addSettings(const Settings& a, const Settings& b, std::span<const SettingItem> items) {
        for (const SettingItem& s : items) {
            if (s.text)
                add(0, shown(s.caption), plainText(a.*s.text), plainText(b.*s.text));
            else
                add(0, shown(s.caption), checkText(a.*s.check), checkText(b.*s.check));
        }
    }
    std::vector<ConfigurationDifference> take() { return std::move(found_); }

  private:
    std::vector<ConfigurationDifference> found_;
};

}  // namespace

QString channelName(int record) {
    return record < kFirstTestRecord
               ? channelTitle(record)
               : shown(kTestChannelPrefix) + channelTitle(record - kFirstTestRecord + 1);
}

std::vector<ConfigurationDifference> differences(const RadioConfiguration& first,
                                                 const RadioConfiguration& second) {
    Collector collector;
    const Settings& a = first.settings;
    const Settings& b = second.settings;
    collector.addSettings(a, b, kSettingsBeforeScanList);
    for (std::size_t box = 0; box < a.scanList.size(); ++box)
        collector.add(
            0, shown(kScanListCaption) + QLatin1Char(' ') + channelTitle(static_cast<int>(box) + 1),
            checkText(a.scanList[box]), checkText(b.scanList[box]));
    collector.addSettings(a, b, kSettingsAfterScanList);

    for (int record = 1; record < kRecordCount; ++record) {
        const ChannelRecord& x = first.channels[static_cast<std::size_t>(record)];
        const ChannelRecord& y = second.channels[static_cast<std::size_t>(record)];
        for (std::size_t column = 0; column < kColumnFields.size(); ++column) {
            const Field field = kColumnFields[column];
            collector.add(record, channelName(record) + QLatin1Char(' ') + columnTitle(column),
                          seenValue(field, x.field(field)), seenValue(field, y.field(field)));
        }
    }
    return collector.take();
}

QString describe(const ConfigurationDifference& difference, QStringView firstCaption,
                 QStringView secondCaption) {
    // A value from the lists ("180秒") reads as the window shows it; any other is data.
    const auto valueText = [](const QString& value) {
        return shown(value.isEmpty() ? kBlankValueText : QStringView(value));
    };
    QString line = difference.item;
    line.append(QStringLiteral(": ")).append(firstCaption).append(QLatin1Char(' '));
    line.append(valueText(difference.first)).append(QStringLiteral(", "));
    line.append(secondCaption).append(QLatin1Char(' ')).append(valueText(difference.second));
    return line;
}

}  // namespace zq::model
