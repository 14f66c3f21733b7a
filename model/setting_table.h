// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "radio_configuration.h"
#include "value_lists.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

namespace zq::model {

// The radio-wide settings, in the order of the window's panels, top to bottom: the order in
// which a comparison lists them.
enum class SettingId : std::uint8_t {
    Model,
    Band,
    Bandwidth,
    SquelchLevel,
    TimeOutTimer,
    MonitorKey,
    BatterySave,
    Beep,
    ScanEnabled,
    ScanList,
    PriorityScan,
    PriorityChannel,
    ScanMode,
    DwellTime,
    ResumeTime,
    RevertChannel,
    FixOption,
};
inline constexpr int kSettingCount = 17;

// How a setting is held: a text from a list, a check box, or the scan list's fifteen boxes.
enum class SettingKind : std::uint8_t { List, Check, Boxes };

// One setting, declared once. Where the radio keeps it is codec's business
// (codec/setting_locations.h, which follows this table's ids).
struct SettingEntry {
    SettingId id;
    SettingKind kind;
    // The control's designer name; the scan list's boxes add "_0".."_14".
    const char* controlName;
    // How the window's panels name it, without the colon: the comparison's and the verify
    // report's word for it, through the translation.
    QStringView caption;
    QString Settings::*text = nullptr;                           // SettingKind::List
    bool Settings::*check = nullptr;                             // SettingKind::Check
    std::array<bool, kScanListSize> Settings::*boxes = nullptr;  // SettingKind::Boxes
    // The configuration file's item (line) that holds it; the scan list's boxes are this item
    // and the fourteen after it.
    int fileItem = 0;
    // A list's items, in list order; empty for a box. The priority channel's list on screen
    // grows and shrinks with the scan list; these are all the entries it can hold.
    std::span<const SettingValue> values{};
};

inline constexpr std::array<SettingEntry, kSettingCount> kSettingTable{{
    {SettingId::Model, SettingKind::List, "Combo1", u"" QT_TRANSLATE_NOOP("zq572", "机型"),
     &Settings::model, nullptr, nullptr, 1, kModelValues},
    {SettingId::Band, SettingKind::List, "Combo14", u"" QT_TRANSLATE_NOOP("zq572", "频段"),
     &Settings::band, nullptr, nullptr, 2, kBandValues},
    {SettingId::Bandwidth, SettingKind::List, "Combo13", u"" QT_TRANSLATE_NOOP("zq572", "段宽"),
     &Settings::bandwidth, nullptr, nullptr, 3, kBandwidthValues},
    {SettingId::SquelchLevel, SettingKind::List, "Combo2",
     u"" QT_TRANSLATE_NOOP("zq572", "噪音级数"), &Settings::squelchLevel, nullptr, nullptr, 4,
     kSquelchLevelValues},
    {SettingId::TimeOutTimer, SettingKind::List, "Combo3",
     u"" QT_TRANSLATE_NOOP("zq572", "发射限时TOT"), &Settings::timeOutTimer, nullptr, nullptr, 5,
     kTimeOutTimerValues},
    {SettingId::MonitorKey, SettingKind::List, "Combo12", u"Monitor Key", &Settings::monitorKey,
     nullptr, nullptr, 6, kMonitorKeyValues},
    {SettingId::BatterySave, SettingKind::Check, "Check2",
     u"" QT_TRANSLATE_NOOP("zq572", "省电功能"), nullptr, &Settings::batterySave, nullptr, 23},
    {SettingId::Beep, SettingKind::Check, "Check5", u"" QT_TRANSLATE_NOOP("zq572", "Beep标志"),
     nullptr, &Settings::beep, nullptr, 24},
    {SettingId::ScanEnabled, SettingKind::Check, "Check1",
     u"" QT_TRANSLATE_NOOP("zq572", "信道扫描"), nullptr, &Settings::scanEnabled, nullptr, 22},
    {SettingId::ScanList, SettingKind::Boxes, "Check3",
     u"" QT_TRANSLATE_NOOP("zq572", "选扫描信道"), nullptr, nullptr, &Settings::scanList, 7},
    {SettingId::PriorityScan, SettingKind::Check, "Check4",
     u"" QT_TRANSLATE_NOOP("zq572", "优先扫描"), nullptr, &Settings::priorityScan, nullptr, 25},
    {SettingId::PriorityChannel, SettingKind::List, "Combo9",
     u"" QT_TRANSLATE_NOOP("zq572", "优先扫描信道"), &Settings::priorityChannel, nullptr, nullptr,
     29, kPriorityChannelValues},
    {SettingId::ScanMode, SettingKind::List, "Combo5", u"" QT_TRANSLATE_NOOP("zq572", "扫描方式"),
     &Settings::scanMode, nullptr, nullptr, 30, kScanModeValues},
    {SettingId::DwellTime, SettingKind::List, "Combo6", u"" QT_TRANSLATE_NOOP("zq572", "停留时间"),
     &Settings::dwellTime, nullptr, nullptr, 27, kDwellTimeValues},
    {SettingId::ResumeTime, SettingKind::List, "Combo8", u"" QT_TRANSLATE_NOOP("zq572", "回扫时间"),
     &Settings::resumeTime, nullptr, nullptr, 31, kResumeTimeValues},
    {SettingId::RevertChannel, SettingKind::List, "Combo7",
     u"" QT_TRANSLATE_NOOP("zq572", "恢复信道"), &Settings::revertChannel, nullptr, nullptr, 28,
     kRevertChannelValues},
    {SettingId::FixOption, SettingKind::Check, "Check8", u"FIX", nullptr, &Settings::fixOption,
     nullptr, 26},
}};

constexpr const SettingEntry& settingEntry(SettingId id) {
    return kSettingTable[static_cast<std::size_t>(id)];
}

// The settings in the order of their items in a configuration file.
constexpr std::array<SettingId, kSettingCount> settingsInFileOrder() {
    std::array<SettingId, kSettingCount> order{};
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = kSettingTable[i].id;
    for (std::size_t i = 1; i < order.size(); ++i)
        for (std::size_t j = i;
             j > 0 && settingEntry(order[j]).fileItem < settingEntry(order[j - 1]).fileItem; --j)
            std::swap(order[j], order[j - 1]);
    return order;
}

// The radio's value of a list item given by its file text (exact comparison); nothing for a
// text from outside the list, which each encoder treats by a rule of its own.
std::optional<int> radioValueOf(SettingId id, QStringView fileText);

// The file text of the list item the radio's value stands for; nothing for a value no item has.
std::optional<QStringView> fileTextOfRadio(SettingId id, int radioValue);

// How a setting's text is shown (the translation's source text): its item's display text, or
// the text itself when it is from outside the list.
QStringView displayTextOf(SettingId id, QStringView fileText);

// The same for a text of any setting's list, for code that holds a value without its setting.
QStringView displayTextOfAnyList(QStringView fileText);

}  // namespace zq::model
