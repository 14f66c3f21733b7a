// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace zq::files {

// The seven tone columns of a channel plan row.
struct PlanTones {
    QString tone;  // "", "Tone", "TSQL", "DTCS" or "Cross"
    QString rToneFreq;
    QString cToneFreq;
    QString dtcsCode;
    QString dtcsPolarity;
    QString rxDtcsCode;
    QString crossMode;

    friend bool operator==(const PlanTones&, const PlanTones&) = default;
};

// A channel's transmit and receive tone fields ("OFF", "88.5", "D023N", "D754I"; blank reads
// as OFF) as the tone columns. Columns the tone mode does not use hold the values spreadsheets
// of this kind carry there (88.5, 023, NN, Tone->Tone).
PlanTones planTones(QStringView txTone, QStringView rxTone);

// Whether a tone field says what planTones() makes of it: a tone, or no tone in so many words
// (blank, "OFF", 0). Anything else ("abc", "D02", a file edited by hand) reads as no tone
// although it holds a text.
bool toneFieldReadable(QStringView field);

// The other way: the texts the channel editor's tone entries take ("OFF", "88.5", "D023N"),
// or, in `problems`, why the columns name no tone this radio can hold.
struct EntryTones {
    QString tx;
    QString rx;
    QStringList problems;
};
EntryTones entryTones(const PlanTones& columns);

}  // namespace zq::files
