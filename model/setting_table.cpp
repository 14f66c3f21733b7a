// SPDX-License-Identifier: GPL-3.0-or-later
#include "setting_table.h"

namespace zq::model {

namespace {

// The table is indexed by id.
constexpr bool tableFollowsIds() {
    // settingEntry indexes the table by the enum's value, so entry i must carry id i. A reordered
    // table then fails to compile instead of returning the wrong setting.
    for (std::size_t i = 0; i < kSettingTable.size(); ++i)
        if (static_cast<std::size_t>(kSettingTable[i].id) != i) return false;
    return true;
}
static_assert(tableFollowsIds());

// This guards startupText, which indexes values by startupItem without a check. For example,
// squelch's 5 must be below its list's 10 items.
constexpr bool startupItemsAreItems() {
    for (const SettingEntry& entry : kSettingTable)
        if (entry.kind == SettingKind::List &&
            (entry.startupItem < 0 ||
             static_cast<std::size_t>(entry.startupItem) >= entry.values.size()))
            return false;
    return true;
}
static_assert(startupItemsAreItems());

// Uses exact comparison with the file texts and takes the first match in list order; returns null
// when nothing matches.
const SettingValue* itemOfFileText(SettingId id, QStringView fileText) {
    for (const SettingValue& value : settingEntry(id).values)
        if (value.file == fileText) return &value;
    return nullptr;
}

}  // namespace

std::optional<int> radioValueOf(SettingId id, QStringView fileText) {
    if (const SettingValue* value = itemOfFileText(id, fileText)) return value->radio;
    return std::nullopt;
}

// Takes the first item with that radio value; for example, the priority channel's 0xFF gives
// "OFF".
std::optional<QStringView> fileTextOfRadio(SettingId id, int radioValue) {
    for (const SettingValue& value : settingEntry(id).values)
        if (value.radio == radioValue) return value.file;
    return std::nullopt;
}

// A text from outside the list is returned unchanged.
QStringView displayTextOf(SettingId id, QStringView fileText) {
    if (const SettingValue* value = itemOfFileText(id, fileText)) return value->display;
    return fileText;
}

// Takes the first match in table order. A file text shared by two lists, such as "0.5秒" in dwell
// and resume time, gets the first list's display text. Checks and boxes have empty lists and never
// match.
QStringView displayTextOfAnyList(QStringView fileText) {
    for (const SettingEntry& entry : kSettingTable)
        if (const SettingValue* value = itemOfFileText(entry.id, fileText)) return value->display;
    return fileText;
}

}  // namespace zq::model
