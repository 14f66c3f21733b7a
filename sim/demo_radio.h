// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/radio_configuration.h"
#include "sim/radio_image.h"

namespace zq::sim {

// A radio as a dealer hands it to a small business, for showing the utility with something
// worth looking at (zq572-sim --demo): eight working channels in 450-470 MHz, narrow, with
// CTCSS and DCS tones, one repeater pair, scan on with a priority channel, three test channels
// and function settings that differ from the start-up values.
//
// The texts are those a read shows (the shortest frequency, a completed CTCSS tone, empty
// records blank), so reading the demo radio gives this configuration back text for text.
model::RadioConfiguration demoConfiguration();

// The memory of an erased radio after a write of demoConfiguration(): built with the same
// encoders, block by block, so it cannot disagree with what the utility writes or reads.
RadioImage demoImage();

}  // namespace zq::sim
