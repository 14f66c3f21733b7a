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
    // report's word for it, through the translation, and the printed report's.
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
    // As the program starts: a list's item, a check's state; the scan list starts empty.
    int startupItem = 0;
    bool startupChecked = false;
};

inline constexpr std::array<SettingEntry, kSettingCount> kSettingTable{{
    {.id = SettingId::Model,
     .kind = SettingKind::List,
     .controlName = "Combo1",
     .caption = u"" QT_TRANSLATE_NOOP("zq572", "机型"),
     .text = &Settings::model,
     .fileItem = 1,
     .values = kModelValues},
    {.id = SettingId::Band,
     .kind = SettingKind::List,
     .controlName = "Combo14",
     .caption = u"" QT_TRANSLATE_NOOP("zq572", "频段"),
     .text = &Settings::band,
     .fileItem = 2,
     .values = kBandValues,
     .startupItem = kStartupBandPosition},
    {.id = SettingId::Bandwidth,
     .kind = SettingKind::List,
     .controlName = "Combo13",
     .caption = u"" QT_TRANSLATE_NOOP("zq572", "段宽"),
     .text = &Settings::bandwidth,
     .fileItem = 3,
     .values = kBandwidthValues,
     .startupItem = 0},  // Wide
    {.id = SettingId::SquelchLevel,
     .kind = SettingKind::List,
     .controlName = "Combo2",
     .caption = u"" QT_TRANSLATE_NOOP("zq572", "噪音级数"),
     .text = &Settings::squelchLevel,
     .fileItem = 4,
     .values = kSquelchLevelValues,
     .startupItem = 5},  // 5级
    {.id = SettingId::TimeOutTimer,
     .kind = SettingKind::List,
     .controlName = "Combo3",
     .caption = u"" QT_TRANSLATE_NOOP("zq572", "发射限时TOT"),
     .text = &Settings::timeOutTimer,
     .fileItem = 5,
     .values = kTimeOutTimerValues,
     .startupItem = 5},  // 180秒
    {.id = SettingId::MonitorKey,
     .kind = SettingKind::List,
     .controlName = "Combo12",
     .caption = u"Monitor Key",
     .text = &Settings::monitorKey,
     .fileItem = 6,
     .values = kMonitorKeyValues,
     .startupItem = 2},  // SQ off
    {.id = SettingId::BatterySave,
     .kind = SettingKind::Check,
     .controlName = "Check2",
     .caption = u"" QT_TRANSLATE_NOOP("zq572", "省电功能"),
     .check = &Settings::batterySave,
     .fileItem = 23,
     .startupChecked = true},
    {.id = SettingId::Beep,
     .kind = SettingKind::Check,
     .controlName = "Check5",
     .caption = u"" QT_TRANSLATE_NOOP("zq572", "Beep标志"),
     .check = &Settings::beep,
     .fileItem = 24,
     .startupChecked = true},
    {.id = SettingId::ScanEnabled,
     .kind = SettingKind::Check,
     .controlName = "Check1",
     .caption = u"" QT_TRANSLATE_NOOP("zq572", "信道扫描"),
     .check = &Settings::scanEnabled,
     .fileItem = 22},
    {.id = SettingId::ScanList,
     .kind = SettingKind::Boxes,
     .controlName = "Check3",
     .caption = u"" QT_TRANSLATE_NOOP("zq572", "选扫描信道"),
     .boxes = &Settings::scanList,
     .fileItem = 7},
    {.id = SettingId::PriorityScan,
     .kind = SettingKind::Check,
     .controlName = "Check4",
     .caption = u"" QT_TRANSLATE_NOOP("zq572", "优先扫描"),
     .check = &Settings::priorityScan,
     .fileItem = 25},
    {.id = SettingId::PriorityChannel,
     .kind = SettingKind::List,
     .controlName = "Combo9",
     .caption = u"" QT_TRANSLATE_NOOP("zq572", "优先扫描信道"),
     .text = &Settings::priorityChannel,
     .fileItem = 29,
     .values = kPriorityChannelValues,
     .startupItem = 0},  // OFF
    {.id = SettingId::ScanMode,
     .kind = SettingKind::List,
     .controlName = "Combo5",
     .caption = u"" QT_TRANSLATE_NOOP("zq572", "扫描方式"),
     .text = &Settings::scanMode,
     .fileItem = 30,
     .values = kScanModeValues,
     .startupItem = 0},
    {.id = SettingId::DwellTime,
     .kind = SettingKind::List,
     .controlName = "Combo6",
     .caption = u"" QT_TRANSLATE_NOOP("zq572", "停留时间"),
     .text = &Settings::dwellTime,
     .fileItem = 27,
     .values = kDwellTimeValues,
     .startupItem = 9},  // 5.0秒
    {.id = SettingId::ResumeTime,
     .kind = SettingKind::List,
     .controlName = "Combo8",
     .caption = u"" QT_TRANSLATE_NOOP("zq572", "回扫时间"),
     .text = &Settings::resumeTime,
     .fileItem = 31,
     .values = kResumeTimeValues,
     .startupItem = 9},  // 5.0秒
    {.id = SettingId::RevertChannel,
     .kind = SettingKind::List,
     .controlName = "Combo7",
     .caption = u"" QT_TRANSLATE_NOOP("zq572", "恢复信道"),
     .text = &Settings::revertChannel,
     .fileItem = 28,
     .values = kRevertChannelValues,
     .startupItem = 0},  // Last call
    {.id = SettingId::FixOption,
     .kind = SettingKind::Check,
     .controlName = "Check8",
     .caption = u"FIX",
     .check = &Settings::fixOption,
     .fileItem = 26},
}};

constexpr const SettingEntry& settingEntry(SettingId id) {
    return kSettingTable[static_cast<std::size_t>(id)];
}

// A list's start-up text and a check's start-up state.
constexpr QStringView startupText(SettingId id) {
    const SettingEntry& entry = settingEntry(id);
    return entry.values[static_cast<std::size_t>(entry.startupItem)].file;
}
constexpr bool startupChecked(SettingId id) {
    return settingEntry(id).startupChecked;
}

// The values File/New assigns, in the order it assigns them: the start-up values, but for the
// priority channel. Settings it leaves alone (band, priority scan, scan list, fix option,
// record 0, Reserved) are not here.
struct ResetValues {
    QStringView model = startupText(SettingId::Model);
    QStringView squelchLevel = startupText(SettingId::SquelchLevel);
    QStringView timeOutTimer = startupText(SettingId::TimeOutTimer);
    bool scanEnabled = startupChecked(SettingId::ScanEnabled);
    bool batterySave = startupChecked(SettingId::BatterySave);
    bool beep = startupChecked(SettingId::Beep);
    QStringView scanMode = startupText(SettingId::ScanMode);
    QStringView dwellTime = startupText(SettingId::DwellTime);
    QStringView revertChannel = startupText(SettingId::RevertChannel);
    QStringView resumeTime = startupText(SettingId::ResumeTime);
    QStringView priorityChannel = kPriorityChannelValues[1].file;  // CH01
    QStringView monitorKey = startupText(SettingId::MonitorKey);
    QStringView bandwidth = startupText(SettingId::Bandwidth);
};
inline constexpr ResetValues kResetValues{};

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
