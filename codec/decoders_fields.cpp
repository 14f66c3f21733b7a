// SPDX-License-Identifier: GPL-3.0-or-later
#include "codec/decoders_fields.h"

#include "model/number_text.h"
#include "model/setting_table.h"
#include "model/value_lists.h"

namespace zq::codec {

namespace {

// "D" + the three digits + the suffix. The hundreds digit sits in the high byte's low nibble;
// above 9 it is no digit, and the text would not fit the tone field anyway.
std::optional<QString> dcsText(std::uint8_t low, std::uint8_t high, QLatin1Char suffix) {
    const std::optional<int> lowDigits = bcdValue(low);
    const int hundreds = high & 0x0F;
    if (!lowDigits || hundreds > 9) return std::nullopt;
    // Always three digits: a code like 005 must come back as "D005N", which the writer reads
    // at fixed positions; a shorter text would be written back as no tone at all.
    const int code = hundreds * 100 + *lowDigits;
    return QLatin1Char('D') + QString::number(code).rightJustified(3, QLatin1Char('0')) + suffix;
}

}  // namespace

std::optional<int> bcdValue(OptionalByte byte) {
    if (!byte) return std::nullopt;
    const int high = *byte >> 4;
    const int low = *byte & 0x0F;
    if (high > 9 || low > 9) return std::nullopt;
    return high * 10 + low;
}

bool isAbsentFrequency(OptionalByte firstByte) {
    return firstByte == kAbsent;
}

std::optional<QString> decodeFrequencyBcd(std::span<const OptionalByte, 4> bytes) {
    std::int64_t tenHertz = 0;
    for (std::size_t i = bytes.size(); i-- > 0;) {
        const std::optional<int> pair = bcdValue(bytes[i]);
        if (!pair) return std::nullopt;
        tenHertz = tenHertz * 100 + *pair;
    }
    return model::shortestDecimal(tenHertz, 5);
}

std::optional<QString> decodeToneCode(OptionalByte low, OptionalByte high) {
    if (!low) return std::nullopt;
    if (*low == 0xFF) return model::kOff.toString();
    if (!high) return std::nullopt;
    if ((*high & 0xF0) == kDcsNormalHigh) return dcsText(*low, *high, QLatin1Char('N'));
    if ((*high & 0xF0) == kDcsInvertedHigh) return dcsText(*low, *high, QLatin1Char('I'));
    const std::optional<int> hundredsAndTens = bcdValue(high);
    const std::optional<int> unitsAndTenths = bcdValue(low);
    if (!hundredsAndTens || !unitsAndTenths) return std::nullopt;
    return model::shortestDecimal(*hundredsAndTens * 100 + *unitsAndTenths, 1);
}

ChannelFlagTexts decodeChannelFlags(std::uint8_t flags) {
    auto option = [flags](std::uint8_t offBit) {
        return ((flags & offBit) ? model::kOptionOff : model::kOptionOn).toString();
    };
    return {option(kBusyLockOffBit), option(kTailEliminationOffBit),
            model::fileTextOfRadio(model::SettingId::Bandwidth, flags >= kNarrowFlagsFrom ? 1 : 0)
                ->toString()};
}

}  // namespace zq::codec
