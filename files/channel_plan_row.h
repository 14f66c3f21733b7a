// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "channel_plan_columns.h"
#include "model/channel_record.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace zq::files {

// The one output power the radio transmits with, which the common programming tools want in
// every row's Power column (they refuse a row without one); the radio has no power setting per
// channel, only its service-mode calibration, and is rated at 5 W.
inline constexpr QStringView kPlanPower = u"5.0W";

// One working channel as a row of a channel plan, every column filled; `bandwidth` is the
// radio-wide setting ("Wide" or "Narrow"), which each row repeats as its Mode; `scanned` whether
// the channel is in the scan list the radio scans (Skip "" when it is, "S" when not).
QStringList planRow(int channel, const model::ChannelRecord& record, QStringView bandwidth,
                    bool scanned);

// A cell as a spreadsheet may open it without running it: see the definition.
QString spreadsheetCell(const QString& cell);

// What one row asks of a working channel, in the texts the channel editor's entries take.
struct ChannelRequest {
    int location = 0;              // 1..16, given by the importer
    QString rxFrequency;           // "446.00625"
    QString txFrequency;           // empty: the channel does not transmit
    QString rxTone;                // "OFF", "88.5", "D023N"
    QString txTone;                // empty when the channel does not transmit
    std::optional<bool> busyLock;  // nothing when the file has no column for it
    std::optional<bool> tailElimination;
    std::optional<bool> scanned;  // from Skip; nothing when the file has no Skip column
    // From Mode: the radio-wide bandwidth the row asks for ("Wide", "Narrow"); nothing when
    // the file has no Mode column or the row's is empty.
    std::optional<QString> bandwidth;
};

// Reads a row that has as many fields as the header, all but its Location (which the importer
// reads, or replaces when it numbers the rows itself); `problems` says why it cannot be used.
// A column the file does not have reads as the value the common tools give a new channel (no
// duplex, no tone; the tone columns 88.5, 023, NN, Tone->Tone). Columns this radio has no place
// for (Name, TStep, Power, Comment and the digital voice fields) are not read.
struct ParsedRow {
    ChannelRequest request;
    QStringList problems;
};
ParsedRow parsePlanRow(const QStringList& fields, const PlanLayout& layout);

}  // namespace zq::files
