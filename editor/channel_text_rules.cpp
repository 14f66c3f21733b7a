// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/channel_text_rules.h"

#include "model/number_text.h"
#include "model/value_lists.h"

#include <cmath>
#include <cstdint>

namespace zq::editor {

namespace {

constexpr std::int64_t kStep625 = 625;  // 6.25 kHz in units of 10 Hz
constexpr std::int64_t kStep500 = 500;  // 5 kHz
constexpr double kUnitsPerMhz = 100000.0;
// Far beyond any frequency the entries accept; larger numbers would overflow when rounded.
constexpr double kLargestUnits = 1e15;

}  // namespace

QString correctRaster(const QString& text, RasterTie tie) {
    const double f = model::numericValue(text) * kUnitsPerMhz;
    if (!(f < kLargestUnits)) return text;
    const std::int64_t a = std::llround(f);
    if (a % kStep625 == 0 || a % kStep500 == 0) return text;

    const std::int64_t r = a % kStep625;
    const std::int64_t c625 = r < 313 ? a - r : a - r + kStep625;
    const std::int64_t s = a % kStep500;
    const std::int64_t c500 = s < 251 ? a - s : a - s + kStep500;

    // Distances are measured from the typed value itself, not from its rounded form.
    const double d625 = std::fabs(f - static_cast<double>(c625));
    const double d500 = std::fabs(f - static_cast<double>(c500));
    std::int64_t winner = 0;
    if (d500 < d625) {
        winner = c500;
    } else if (d625 < d500) {
        winner = c625;
    } else {
        winner = tie == RasterTie::FiveKilohertz ? c500 : c625;
    }
    return model::shortestDecimal(winner, 5);
}

QString tidyTone(const QString& text) {
    const QString trimmed = text.trimmed();
    if (model::isBlankText(text) || trimmed.startsWith(QLatin1Char('D')) || trimmed == model::kOff)
        return text;
    QString tone = text;
    if (model::numericValue(tone) < 67.0) tone = QStringLiteral("67.0");
    if (model::numericValue(tone) < 100.0) tone = tone.trimmed().left(4);
    if (model::numericValue(tone) > 250.3) tone = QStringLiteral("250.3");
    return tone;
}

}  // namespace zq::editor
