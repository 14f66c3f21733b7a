// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>

namespace zq::files {

// The columns of a channel plan: the common interchange set of amateur radio programming, then
// two of our own for the per-channel options that set has no place for.
enum class PlanColumn {
    Location,
    Name,
    Frequency,
    Duplex,
    Offset,
    Tone,
    RToneFreq,
    CToneFreq,
    DtcsCode,
    DtcsPolarity,
    RxDtcsCode,
    CrossMode,
    Mode,
    TStep,
    Skip,
    Power,
    Comment,
    UrCall,
    Rpt1Call,
    Rpt2Call,
    DvCode,
    BusyLock,
    TailElimination,
};

inline constexpr std::array<QStringView, 23> kPlanColumnNames{
    u"Location",  u"Name",      u"Frequency", u"Duplex",       u"Offset",         u"Tone",
    u"rToneFreq", u"cToneFreq", u"DtcsCode",  u"DtcsPolarity", u"RxDtcsCode",     u"CrossMode",
    u"Mode",      u"TStep",     u"Skip",      u"Power",        u"Comment",        u"URCALL",
    u"RPT1CALL",  u"RPT2CALL",  u"DVCODE",    u"BusyLock",     u"TailElimination"};

constexpr std::size_t columnIndex(PlanColumn column) {
    return static_cast<std::size_t>(column);
}

// The header line's fields, as exported.
inline QStringList planHeader() {
    QStringList names;
    for (const QStringView name : kPlanColumnNames) names.append(name.toString());
    return names;
}

// Where each column of ours stands in a file's header: the common programming tools take
// columns by name, in any order, and a file may hold only some of them.
struct PlanLayout {
    std::array<qsizetype, kPlanColumnNames.size()> position{};  // -1: the file has no such column

    bool has(PlanColumn column) const { return position[columnIndex(column)] >= 0; }
};

// The layout of a header that names Location and Frequency, each column at most once (other
// names are let through and not read); nothing for any other first line.
std::optional<PlanLayout> planLayout(const QStringList& header);

}  // namespace zq::files
