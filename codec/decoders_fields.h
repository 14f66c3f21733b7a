// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codec/memory_map.h"

#include <QString>

#include <optional>
#include <span>

namespace zq::codec {

// Field decoders: radio bytes to the configuration's texts. A result of nothing means the
// bytes could not be read (a nibble above 9, a byte that never arrived) and the field keeps the
// text it had.

// A byte read as two decimal digits (0x43 is 43); nothing when a nibble is above 9 or the byte
// is missing.
std::optional<int> bcdValue(OptionalByte byte);

// A frequency is absent when its first byte is 0xFF. A missing byte says nothing either way.
bool isAbsentFrequency(OptionalByte firstByte);

// Four bytes, least significant first, in units of 10 Hz, as the shortest decimal text in MHz:
// 00 25 51 43 gives "435.125", 00 00 00 40 gives "400".
std::optional<QString> decodeFrequencyBcd(std::span<const OptionalByte, 4> bytes);

// A tone's low and high byte as "OFF", a DCS code ("D023N", "D754I") or a CTCSS frequency in
// its shortest form ("67", "69.3"); completing "67" to "67.0" is the form state's business.
std::optional<QString> decodeToneCode(OptionalByte low, OptionalByte high);

struct ChannelFlagTexts {
    QString busyLock;         // "Yes" or "No "
    QString tailElimination;  // "Yes" or "No "
    QString bandwidth;        // "Wide" or "Narrow"

    friend bool operator==(const ChannelFlagTexts&, const ChannelFlagTexts&) = default;
};
ChannelFlagTexts decodeChannelFlags(std::uint8_t flags);

}  // namespace zq::codec
