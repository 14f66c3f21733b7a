// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codec/memory_map.h"
#include "model/radio_configuration.h"

namespace zq::codec {

// The settings blocks. Texts outside the value lists still give in-range bytes (see each
// encoder); Model and FixOption are never sent.

// 0x03B0. Bytes 1..7 are computed whether scan is on or not; only byte 0 says it is off.
Block encodeScanBlock(const model::Settings& settings);

// 0x03B8. The checked channels' numbers as nibbles, ascending, then 0xF; all 0xFF with scan off.
Block encodeScanListBlock(const model::Settings& settings);

// 0x03C0: switches, squelch level, monitor key, time-out.
Block encodeFunctionBlock(const model::Settings& settings);

// 0x03D0: the band code between constant bytes.
Block encodeBandBlock(const model::Settings& settings);

}  // namespace zq::codec
