// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_text.h"

#include <cmath>

namespace zq::model {

namespace {

bool isPad(QChar c) {
    return c == QLatin1Char(' ') || c.unicode() == 0 || c == QLatin1Char('\t');
}

// Length of the leading "digits with at most one point" run.
qsizetype numberPrefixLength(QStringView text) {
    qsizetype n = 0;
    bool point = false;
    // A second point ends the run: "435.125.5" gives 7, the length of "435.125".
    while (n < text.size()) {
        const QChar c = text[n];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            ++n;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
            ++n;
        } else {
            break;
        }
    }
    return n;
}

double parsePrefix(QStringView digits) {
    // An empty run or a lone point reads as 0 rather than as a failed conversion.
    if (digits.isEmpty() || digits == QLatin1String(".")) return 0.0;
    bool ok = false;
    const double v = digits.toString().toDouble(&ok);
    return ok ? v : 0.0;
}

std::int64_t pow10(int n) {
    std::int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

}  // namespace

QStringView trimPads(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isPad(text[begin])) ++begin;
    while (end > begin && isPad(text[end - 1])) --end;
    return text.mid(begin, end - begin);
}

bool isBlankText(QStringView text) {
    return trimPads(text).isEmpty();
}

double numericValue(QStringView text) {
    const QStringView t = trimPads(text);
    // "12.5MHz" gives 12.5; "D023N" has a run of length 0 and gives 0.
    return parsePrefix(t.left(numberPrefixLength(t)));
}

std::optional<double> exactNumber(QStringView text) {
    const QStringView t = trimPads(text);
    const qsizetype n = numberPrefixLength(t);
    // A run shorter than the trimmed text means something else follows it, as in "67Hz"; a lone
    // "." is a run of length 1 yet no number.
    if (n == 0 || n != t.size() || t == QLatin1String(".")) return std::nullopt;
    return parsePrefix(t);
}

std::int64_t toTenHertz(double mhz) {
    // 435.125 gives 43512500; rounding absorbs a product such as 43512499.9999 that binary
    // fractions can yield.
    return std::llround(mhz * 100000.0);
}

QString shortestDecimal(std::int64_t value, int decimals) {
    const std::int64_t scale = pow10(decimals);
    const std::int64_t whole = value / scale;
    std::int64_t frac = value % scale;
    QString text = QString::number(whole);
    if (frac == 0) return text;
    int places = decimals;
    // Only the trailing zeros are stripped; rightJustified puts back the leading ones: 43500500
    // gives frac 500, then 5 with places 3, so "435.005".
    while (frac % 10 == 0) {
        frac /= 10;
        --places;
    }
    return text + QLatin1Char('.') + QString::number(frac).rightJustified(places, QLatin1Char('0'));
}

QString fixedDecimal(std::int64_t value, int decimals, int intDigits) {
    const std::int64_t scale = pow10(decimals);
    // (4312500, 5, 3) gives "043" for the whole part and "12500" for the fraction, so "043.12500".
    QString text = QString::number(value / scale).rightJustified(intDigits, QLatin1Char('0'));
    if (decimals == 0) return text;
    return text + QLatin1Char('.') +
           QString::number(value % scale).rightJustified(decimals, QLatin1Char('0'));
}

QString displayFrequency(QStringView field) {
    // Checked first because a blank field reads as 0 and would otherwise show "000.00000".
    if (isBlankText(field)) return {};
    return fixedDecimal(toTenHertz(numericValue(field)), 5, 3);
}

QString completeTone(const QString& field) {
    const std::optional<double> v = exactNumber(field);
    // "067" becomes "67.0" and " 67 " loses its pads; "67.5", "66" and "OFF" come back as given,
    // pads included.
    if (!v || *v != std::floor(*v) || *v < 67.0 || *v > 250.0) return field;
    return QString::number(static_cast<int>(*v)) + QStringLiteral(".0");
}

}  // namespace zq::model
