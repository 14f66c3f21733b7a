// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <cstdint>

namespace zq::codec {

// How the encoders read the configuration's texts. A text may hold anything a file can put
// there (letters, Chinese, NUL characters, half a surrogate pair), so every reader here has a
// defined answer for every text.

// The digit at a 1-based character position; 0 for any other character or a position beyond
// the text. Only ASCII digits count.
int digitAt(QStringView text, qsizetype position);

// Rounds to the nearest integer, half away from zero, and clamps to [low, high]; anything that
// is not a number gives `low`.
std::int64_t roundClamped(double value, std::int64_t low, std::int64_t high);

// The same into a byte.
std::uint8_t roundToByte(double value);

}  // namespace zq::codec
