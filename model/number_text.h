// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace zq::model {

// Texts are the configuration's currency; these helpers are the only places that read numbers
// out of them or write numbers into them.

// The text without leading and trailing blanks, tabs and NUL characters (which a never-assigned
// field holds).
QStringView trimPads(QStringView text);

// True when the text holds nothing but blanks and NUL characters (a never-assigned field).
bool isBlankText(QStringView text);

// The leading decimal number of the trimmed text (digits with at most one point); 0 when the
// text does not start with one ("OFF", "D023N", blank). No sign, no exponent.
double numericValue(QStringView text);

// The whole trimmed text as a plain decimal number, or nothing when anything else is in it.
std::optional<double> exactNumber(QStringView text);

// Rounds a frequency in MHz to the radio's unit of 10 Hz.
std::int64_t toTenHertz(double mhz);

// value / 10^decimals written without trailing zeros: (43512500, 5) gives "435.125",
// (40000000, 5) gives "400", (693, 1) gives "69.3".
QString shortestDecimal(std::int64_t value, int decimals);

// value / 10^decimals with exactly `decimals` places and at least `intDigits` integer digits,
// leading zeros included: (43512500, 5, 3) gives "435.12500".
QString fixedDecimal(std::int64_t value, int decimals, int intDigits = 1);

// The channel list's frequency form "000.00000"; a blank field shows blank.
QString displayFrequency(QStringView field);

// Tone completion: a field holding a whole number from 67 to 250 gets ".0" appended
// ("67" becomes "67.0"); every other text comes back unchanged.
QString completeTone(const QString& field);

}  // namespace zq::model
