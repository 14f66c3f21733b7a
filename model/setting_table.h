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
    // A list's items, in list order; empty for a box. The priority channel's list on screen
    // grows and shrinks with the scan list; these are all the entries it can hold.
    std::span<const SettingValue> values{};
};

inline constexpr std::array<SettingEntry, kSettingCount> kSettingTable{{
    {SettingId::Model, SettingKind::List, "Combo1", u"" QT_TRANSLATE_NOOP("zq572", "机型"),
     &Settings::model, nullptr, nullptr, kModelValues},
    {SettingId::Band, SettingKind::List, "Combo14", u"" QT_TRANSLATE_NOOP("zq572", "频段"),
     &Settings::band, nullptr, nullptr, kBandValues},
    {SettingId::Bandwidth, SettingKind::List, "Combo13", u"" QT_TRANSLATE_NOOP("zq572", "段宽"),
     &Settings::bandwidth, nullptr, nullptr, kBandwidthValues},
    {SettingId::SquelchLevel, SettingKind::List, "Combo2",
     u"" QT_TRANSLATE_NOOP("zq572", "噪音级数"), &Settings::squelchLevel, nullptr, nullptr,
     kSquelchLevelValues},
    {SettingId::TimeOutTimer, SettingKind::List, "Combo3",
     u"" QT_TRANSLATE_NOOP("zq572", "发射限时TOT"), &Settings::timeOutTimer, nullptr, nullptr,
     kTimeOutTimerValues},
    {SettingId::MonitorKey, SettingKind::List, "Combo12", u"Monitor Key", &Settings::monitorKey,
     nullptr, nullptr, kMonitorKeyValues},
    {SettingId::BatterySave, SettingKind::Check, "Check2",
     u"" QT_TRANSLATE_NOOP("zq572", "省电功能"), nullptr, &Settings::batterySave},
    {SettingId::Beep, SettingKind::Check, "Check5", u"" QT_TRANSLATE_NOOP("zq572", "Beep标志"),
     nullptr, &Settings::beep},
    {SettingId::ScanEnabled, SettingKind::Check, "Check1",
     u"" QT_TRANSLATE_NOOP("zq572", "信道扫描"), nullptr, &Settings::scanEnabled},
    {SettingId::ScanList, SettingKind::Boxes, "Check3",
     u"" QT_TRANSLATE_NOOP("zq572", "选扫描信道"), nullptr, nullptr, &Settings::scanList},
    {SettingId::PriorityScan, SettingKind::Check, "Check4",
     u"" QT_TRANSLATE_NOOP("zq572", "优先扫描"), nullptr, &Settings::priorityScan},
    {SettingId::PriorityChannel, SettingKind::List, "Combo9",
     u"" QT_TRANSLATE_NOOP("zq572", "优先扫描信道"), &Settings::priorityChannel, nullptr, nullptr,
     kPriorityChannelValues},
    {SettingId::ScanMode, SettingKind::List, "Combo5", u"" QT_TRANSLATE_NOOP("zq572", "扫描方式"),
     &Settings::scanMode, nullptr, nullptr, kScanModeValues},
    {SettingId::DwellTime, SettingKind::List, "Combo6", u"" QT_TRANSLATE_NOOP("zq572", "停留时间"),
     &Settings::dwellTime, nullptr, nullptr, kDwellTimeValues},
    {SettingId::ResumeTime, SettingKind::List, "Combo8", u"" QT_TRANSLATE_NOOP("zq572", "回扫时间"),
     &Settings::resumeTime, nullptr, nullptr, kResumeTimeValues},
    {SettingId::RevertChannel, SettingKind::List, "Combo7",
     u"" QT_TRANSLATE_NOOP("zq572", "恢复信道"), &Settings::revertChannel, nullptr, nullptr,
     kRevertChannelValues},
    {SettingId::FixOption, SettingKind::Check, "Check8", u"FIX", nullptr, &Settings::fixOption},
}};

constexpr const SettingEntry& settingEntry(SettingId id) {
    return kSettingTable[static_cast<std::size_t>(id)];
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
