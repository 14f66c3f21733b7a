// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codec/radio_replies.h"
#include "link/link_session.h"
#include "link/port_selection.h"
#include "transfer/transfer_observer.h"

namespace zq::transfer {

struct RadioRead {
    TransferResult result = TransferResult::NoRadio;
    // Complete only when the result is Success; otherwise nothing of it may be used.
    codec::RadioReplies replies;
};

// Reads the radio's whole configuration: 33 channel slots, then the scan, scan-list, function
// and band blocks and the blocks after them, keeping the replies the configuration is decoded
// from. Decoding them into a configuration is the caller's part, once the radio has answered
// to the end: a read that breaks off leaves nothing to apply, so what is shown, saved or
// written is never a mix of two radios.
RadioRead readFromRadio(link::LinkSession& session, link::PortSelection& ports,
                        TransferObserver& observer);

}  // namespace zq::transfer
