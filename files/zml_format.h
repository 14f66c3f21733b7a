// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/channel_record.h"
#include "model/setting_table.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>

namespace zq::files {

// A configuration file (*.zml) is 255 items, one a line, each line ended by CR LF, in one fixed
// order and without a header: a text item is its GBK text between double quotes at full width,
// a number item is unquoted decimal digits. The first item, the model, is the only
// identification the file has.
inline constexpr int kItemCount = 255;

// Item numbers (1-based, as the lines are counted). The settings' items are in the settings'
// table; the records follow them.
namespace item {
constexpr int settingItem(model::SettingId id) {
    return model::settingEntry(id).fileItem;
}
inline constexpr int kModel = settingItem(model::SettingId::Model);
inline constexpr int kBand = settingItem(model::SettingId::Band);
inline constexpr int kBandwidth = settingItem(model::SettingId::Bandwidth);
inline constexpr int kSquelchLevel = settingItem(model::SettingId::SquelchLevel);
inline constexpr int kTimeOutTimer = settingItem(model::SettingId::TimeOutTimer);
inline constexpr int kMonitorKey = settingItem(model::SettingId::MonitorKey);
// box i (0..14) is item kFirstScanListBox + i
inline constexpr int kFirstScanListBox = settingItem(model::SettingId::ScanList);
inline constexpr int kScanEnabled = settingItem(model::SettingId::ScanEnabled);
inline constexpr int kBatterySave = settingItem(model::SettingId::BatterySave);
inline constexpr int kBeep = settingItem(model::SettingId::Beep);
inline constexpr int kPriorityScan = settingItem(model::SettingId::PriorityScan);
inline constexpr int kFixOption = settingItem(model::SettingId::FixOption);
inline constexpr int kDwellTime = settingItem(model::SettingId::DwellTime);
inline constexpr int kRevertChannel = settingItem(model::SettingId::RevertChannel);
inline constexpr int kPriorityChannel = settingItem(model::SettingId::PriorityChannel);
inline constexpr int kScanMode = settingItem(model::SettingId::ScanMode);
inline constexpr int kResumeTime = settingItem(model::SettingId::ResumeTime);
inline constexpr int kFirstRecord = 32;
}  // namespace item

// Records 1..32 are in the file (record 0 is not), seven items each, with the transmit
// frequency ahead of the receive frequency, unlike the record's own order.
inline constexpr int kFirstFileRecord = 1;
inline constexpr int kLastFileRecord = 32;
inline constexpr std::array<model::Field, 7> kFileFieldOrder{
    model::Field::Reserved,       model::Field::TxFrequency, model::Field::RxFrequency,
    model::Field::RxTone,         model::Field::TxTone,      model::Field::BusyLock,
    model::Field::TailElimination};

// The settings fill the items before the records, each once, without gaps.
constexpr bool settingsFillTheItemsBeforeTheRecords() {
    int next = 1;
    for (model::SettingId id : model::settingsInFileOrder()) {
        const model::SettingEntry& entry = model::settingEntry(id);
        if (entry.fileItem != next) return false;
        next += entry.kind == model::SettingKind::Boxes ? model::kScanListSize : 1;
    }
    return next == item::kFirstRecord;
}
static_assert(settingsFillTheItemsBeforeTheRecords());

// The item that holds field number `offset` (0..6 in kFileFieldOrder) of record 1..32.
constexpr int recordItem(int record, int offset) {
    return item::kFirstRecord + 7 * (record - 1) + offset;
}

// Reading is bounded whatever the file holds: at most 255 lines, a line of at most
// kMaxLineBytes bytes (line end included; a longer line is unreadable and skipped), and at
// most kMaxReadBytes bytes in all (items beyond that are missing).
inline constexpr qsizetype kMaxLineBytes = 4096;
inline constexpr qsizetype kMaxReadBytes = 1024 * 1024;

// One line of a file, CR LF included. Characters GBK cannot hold are written as '?'.
QByteArray textItemLine(const QString& text);
QByteArray numberItemLine(int value);

// A text item: the line, with blanks (space, tab) allowed before its first and after its last
// double quote and nothing else outside them, yields the bytes between those two quotes
// decoded from GBK, NUL characters and quotes inside included. A line without two quotes,
// with other bytes outside them, or with bytes that are not valid GBK is unreadable.
std::optional<QString> parseTextItem(QByteArrayView line);

// A number item: the line, blanks trimmed, must be 1 to 9 decimal digits; anything else (a
// sign, a quote, a letter, an empty line) is unreadable.
std::optional<int> parseNumberItem(QByteArrayView line);

}  // namespace zq::files
