// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/control_names.h"

#include <array>

namespace zq::app {

namespace {

// Each table is in the order of its enum. The settings' names are in the settings' table.
constexpr std::array<const char*, editor::kEntryCount> kEntryNames{"Combo15", "Combo16", "Combo10",
                                                                   "Combo11"};
// Each table's size is the editor's count constant. When an enum gains a member, its name must go
// into the same position here.
constexpr std::array<const char*, editor::kPanelCheckCount> kPanelCheckNames{"Check6", "Check7"};
constexpr std::array<const char*, editor::kLabelCount> kLabelNames{
    "Label1",  "Label2",  "Label3",  "Label4",  "Label5",  "Label7",  "Label8",  "Label9",
    "Label10", "Label11", "Label12", "Label13", "Label14", "Label16", "Label17", "Label18",
    "Label20", "Label21", "Label25", "Label34", "Label37", "Label38"};
constexpr std::array<const char*, editor::kFrameCount> kFrameNames{
    "Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Frame6", "Frame7", "Frame10"};
constexpr std::array<const char*, editor::kButtonCount> kButtonNames{"Command1", "Command2",
                                                                     "Command3", "Command4"};

// A name is looked up by the enum's underlying value, so the table order must follow the enum
// order. at() throws std::out_of_range for a value past the table's end.
template <std::size_t N, typename E>
QString nameIn(const std::array<const char*, N>& names, E e) {
    return QString::fromLatin1(names.at(static_cast<std::size_t>(e)));
}

// Settings have no table here. Their names come from the model's settings table, found through the
// setting a control edits.
QString settingName(model::SettingId id) {
    return QString::fromLatin1(model::settingEntry(id).controlName);
}

}  // namespace

// A combo or a check is first mapped to its setting by editor::settingOf, and the name is the
// setting's control name.
QString objectNameOf(editor::SettingCombo c) {
    return settingName(editor::settingOf(c));
}
QString objectNameOf(editor::SettingCheck c) {
    return settingName(editor::settingOf(c));
}
QString objectNameOf(editor::Entry e) {
    return nameIn(kEntryNames, e);
}
QString objectNameOf(editor::PanelCheck c) {
    return nameIn(kPanelCheckNames, c);
}
QString objectNameOf(editor::LabelId l) {
    return nameIn(kLabelNames, l);
}
QString objectNameOf(editor::FrameId f) {
    return nameIn(kFrameNames, f);
}
QString objectNameOf(editor::ButtonId b) {
    return nameIn(kButtonNames, b);
}
// The scan list boxes share the ScanList setting's name and differ only by a suffix. For example,
// box 4 gets that name followed by "_4".
QString scanListBoxObjectName(int box) {
    return settingName(model::SettingId::ScanList) + QStringLiteral("_%1").arg(box);
}

}  // namespace zq::app
