// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codec/radio_replies.h"
#include "link/link_session.h"
#include "link/port_selection.h"
#include "model/radio_configuration.h"
#include "transfer/transfer_observer.h"

#include <cstdint>
#include <vector>

namespace zq::transfer {

// Writes a configuration into the radio: the scan checks, the handshake and the 73 paced
// blocks, each block's data encoded just before it is sent.
TransferResult writeToRadio(const model::RadioConfiguration& configuration,
                            link::LinkSession& session, link::PortSelection& ports,
                            TransferObserver& observer);

// The checks made before anything is sent; true when the scan settings can be written.
bool scanSettingsWritable(const model::Settings& settings);
// Which scan setting stops the write, as a text for the user to translate
// (QT_TRANSLATE_NOOP "zq572"); null when they can be written.
const char* scanSettingsProblem(const model::Settings& settings);

// Verify after write. What a read of the radio gives back after a write of `configuration`:
// the data the write leaves in every block a read covers.
codec::RadioReplies expectedReadBack(const model::RadioConfiguration& configuration);
// The addresses of the blocks a read covers whose data differs from `expected` (a byte missing
// from the reply counts as different), in the read's order. Empty when the radio holds what was
// written.
std::vector<std::uint16_t> blocksDiffering(const codec::RadioReplies& expected,
                                           const codec::RadioReplies& readBack);

}  // namespace zq::transfer
