// SPDX-License-Identifier: GPL-3.0-or-later
#include "configuration_diff.h"

#include "number_text.h"
#include "setting_table.h"
#include "value_lists.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <utility>

namespace zq::model {

namespace {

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
    // The settings in the table's order, the order of the window's panels; the scan list's
    // boxes each by the box's title.
    void addSettings(const Settings& a, const Settings& b) {
        for (const SettingEntry& s : kSettingTable) {
            switch (s.kind) {
                case SettingKind::List:
                    add(0, shown(s.caption), plainText(a.*s.text), plainText(b.*s.text));
                    break;
                case SettingKind::Check:
                    add(0, shown(s.caption), checkText(a.*s.check), checkText(b.*s.check));
                    break;
                case SettingKind::Boxes:
                    for (std::size_t box = 0; box < (a.*s.boxes).size(); ++box)
                        add(0,
                            shown(s.caption) + QLatin1Char(' ') +
                                channelTitle(static_cast<int>(box) + 1),
                            checkText((a.*s.boxes)[box]), checkText((b.*s.boxes)[box]));
                    break;
            }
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

QString channelFieldName(int record, Field field) {
    const auto column = std::find(kColumnFields.begin(), kColumnFields.end(), field);
    const QString title =
        column == kColumnFields.end()
            ? QString()
            : columnTitle(static_cast<std::size_t>(column - kColumnFields.begin()));
    return channelName(record) + QLatin1Char(' ') + title;
}

std::vector<ConfigurationDifference> differences(const RadioConfiguration& first,
                                                 const RadioConfiguration& second) {
    Collector collector;
    collector.addSettings(first.settings, second.settings);

    for (int record = 1; record < kRecordCount; ++record) {
        const ChannelRecord& x = first.channels[static_cast<std::size_t>(record)];
        const ChannelRecord& y = second.channels[static_cast<std::size_t>(record)];
        for (std::size_t column = 0; column < kColumnFields.size(); ++column) {
            const Field field = kColumnFields[column];
            collector.add(record, channelFieldName(record, field), seenValue(field, x.field(field)),
                          seenValue(field, y.field(field)));
        }
    }
    return collector.take();
}

QString describe(const ConfigurationDifference& difference, QStringView firstCaption,
                 QStringView secondCaption) {
    // A value from the lists ("180秒") reads as the window shows it; any other is data.
    const auto valueText = [](const QString& value) {
        return shown(value.isEmpty() ? kBlankValueText : displayTextOfAnyList(value));
    };
    QString line = difference.item;
    line.append(QStringLiteral(": ")).append(firstCaption).append(QLatin1Char(' '));
    line.append(valueText(difference.first)).append(QStringLiteral(", "));
    line.append(secondCaption).append(QLatin1Char(' ')).append(valueText(difference.second));
    return line;
}

}  // namespace zq::model
