// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/channel_record.h"

#include <QStringView>

#include <array>
#include <cstdint>

namespace zq::codec {

// Field encoders: the configuration's texts to the radio's bytes. Every text has a defined
// result, and the same text always gives the same bytes.

// A frequency field ("136.125  ", "400.00625", "400      ") as four BCD bytes, least
// significant first, read from fixed character positions: a text reading as 0 gives FF FF FF FF.
std::array<std::uint8_t, 4> encodeFrequencyBcd(QStringView text);

// 1 when the frequency lies on the 6.25 kHz raster, 0 when not, 0xFF for a blank field.
std::uint8_t encodeStepFlag(QStringView text);

// A tone field ("OFF", "67.0", "D023N", "D754I", blank) as low and high byte.
std::array<std::uint8_t, 2> encodeToneCode(QStringView text);

// Byte 12 of a slot: 0xFF for a record without receive frequency text, else the options of the
// record and the radio-wide bandwidth.
std::uint8_t encodeChannelFlags(const model::ChannelRecord& record, QStringView bandwidth);

}  // namespace zq::codec
