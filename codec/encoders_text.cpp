// SPDX-License-Identifier: GPL-3.0-or-later
#include "codec/encoders_text.h"

#include <cmath>

namespace zq::codec {

int digitAt(QStringView text, qsizetype position) {
    if (position < 1 || position > text.size()) return 0;
    const char16_t c = text[position - 1].unicode();
    return (c >= u'0' && c <= u'9') ? c - u'0' : 0;
}

std::int64_t roundClamped(double value, std::int64_t low, std::int64_t high) {
    if (std::isnan(value)) return low;
    // Clamp before rounding: llround has no defined result beyond the range of its type.
    if (value <= static_cast<double>(low)) return low;
    if (value >= static_cast<double>(high)) return high;
    return std::llround(value);
}

std::uint8_t roundToByte(double value) {
    return static_cast<std::uint8_t>(roundClamped(value, 0, 0xFF));
}

}  // namespace zq::codec
