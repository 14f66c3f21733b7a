#pragma once

#include "model/channel_record.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace zq::files {

// One working channel as a row of a channel plan, every column filled; `bandwidth` is the
// radio-wide setting ("Wide" or "Narrow"), which each row repeats as its Mode.
QStringList planRow(int channel, const model::ChannelRecord& record, QStringView bandwidth);

// What one row asks of a working channel, in the texts the channel editor's entries take.
struct ChannelRequest {
    int location = 0;              // 1..16 when the row is usable
    QString rxFrequency;           // "446.00625"
    QString txFrequency;           // empty: the channel does not transmit
    QString rxTone;                // "OFF", "88.5", "D023N"
    QString txTone;                // empty when the channel does not transmit
    std::optional<bool> busyLock;  // nothing when the file has no column for it
    std::optional<bool> tailElimination;
};

// Reads a row that has as many fields as the header; `problems` says why it cannot be used.
// Columns this radio has no place for (Name, Mode, TStep, Skip, Power, Comment and the digital
// voice fields) are not read.
struct ParsedRow {
    ChannelRequest request;
    QStringList problems;
};
ParsedRow parsePlanRow(const QStringList& fields);

}  // namespace zq::files
