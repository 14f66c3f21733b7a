// SPDX-License-Identifier: GPL-3.0-or-later
#include "codec/encoders_fields.h"

#include "codec/encoders_text.h"
#include "codec/memory_map.h"
#include "model/number_text.h"
#include "model/setting_table.h"
#include "model/value_lists.h"

#include <algorithm>

namespace zq::codec {

namespace {

std::uint8_t packDigits(int high, int low) {
    return static_cast<std::uint8_t>(high * 16 + low);
}

// Characters that a field of the given width cannot hold never reach the radio.
QStringView fieldPart(QStringView text, model::Field field) {
    return text.first(std::min<qsizetype>(text.size(), model::fieldWidth(field)));
}

}  // namespace

std::array<std::uint8_t, 4> encodeFrequencyBcd(QStringView text) {
    const QStringView t = fieldPart(text, model::Field::RxFrequency);
    if (model::numericValue(t) == 0.0) return {0xFF, 0xFF, 0xFF, 0xFF};
    // Characters 1-3 and 5-9 are the eight digits from hundreds of MHz down to tens of Hz;
    // character 4 is the decimal point. No arithmetic, so nothing is rounded on the way.
    auto d = [t](qsizetype position) { return digitAt(t, position); };
    return {packDigits(d(8), d(9)), packDigits(d(6), d(7)), packDigits(d(3), d(5)),
            packDigits(d(1), d(2))};
}

std::uint8_t encodeStepFlag(QStringView text) {
    const QStringView t = fieldPart(text, model::Field::RxFrequency);
    if (model::isBlankText(t)) return 0xFF;
    // A nine-character field reads as at most 999999999 MHz, well inside the clamp.
    const std::int64_t tenHertz =
        roundClamped(model::numericValue(t) * 100000.0, 0, 1'000'000'000'000'000);
    return tenHertz % kRasterTenHertz == 0 ? kStepOnRaster : kStepOffRaster;
}

std::array<std::uint8_t, 2> encodeToneCode(QStringView text) {
    const QStringView t = fieldPart(text, model::Field::RxTone);
    // The tests run in order and a later match overwrites an earlier one: a DCS text reads as
    // the number 0 and so first matches "off".
    bool matched = false;
    std::array<std::uint8_t, 2> code{0xFF, 0xFF};
    if (model::trimPads(t) == model::kOff || model::numericValue(t) == 0.0) matched = true;
    const QChar suffix = t.size() >= 5 ? t[4] : QChar();
    if (suffix == u'I' || suffix == u'N') {
        const std::uint8_t highBase = suffix == u'I' ? kDcsInvertedHigh : kDcsNormalHigh;
        code = {packDigits(digitAt(t, 3), digitAt(t, 4)),
                static_cast<std::uint8_t>(highBase + digitAt(t, 2))};
        matched = true;
    }
    if (matched) return code;
    // CTCSS in tenths of a hertz from the rounded value, so 69.3 is 0693 and never 0692. Only
    // four digits fit the two bytes; a larger number (a field can read as 99999) keeps its
    // lowest four.
    const std::int64_t tenths =
        roundClamped(model::numericValue(t) * 10.0, 0, 1'000'000'000) % 10000;
    const int digits = static_cast<int>(tenths);
    return {packDigits(digits / 10 % 10, digits % 10),
            packDigits(digits / 1000, digits / 100 % 10)};
}

std::uint8_t encodeChannelFlags(const model::ChannelRecord& record, QStringView bandwidth) {
    if (model::isBlankText(record.field(model::Field::RxFrequency))) return 0xFF;
    std::uint8_t flags = kFlagsBase;
    if (record.field(model::Field::BusyLock) == model::kOptionOff) flags |= kBusyLockOffBit;
    if (record.field(model::Field::TailElimination) == model::kOptionOff)
        flags |= kTailEliminationOffBit;
    // A text from outside the list is wide.
    if (model::radioValueOf(model::SettingId::Bandwidth, bandwidth).value_or(0) == 1)
        flags |= kNarrowBit;
    return flags;
}

}  // namespace zq::codec
