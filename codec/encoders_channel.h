// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codec/memory_map.h"
#include "model/channel_record.h"

#include <QStringView>

namespace zq::codec {

// The two blocks of a channel slot. A record with every field blank (or never assigned, hence
// NUL-filled) gives sixteen 0xFF bytes.

// Receive frequency, then transmit frequency.
Block encodeFrequencyBlock(const model::ChannelRecord& record);

// Receive tone, transmit tone, the channel flags with the radio-wide bandwidth (the settings'
// Bandwidth text), the two step flags and a filler byte.
Block encodeToneBlock(const model::ChannelRecord& record, QStringView bandwidth);

}  // namespace zq::codec
