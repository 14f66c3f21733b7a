// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codec/memory_map.h"
#include "model/channel_record.h"

#include <QString>

#include <optional>

namespace zq::codec {

// What the frequency block of a slot said, kept for its tone block.
enum class SlotState {
    Empty,        // no receive frequency: the whole record is blank
    ReceiveOnly,  // no transmit frequency: transmit frequency and tone are blank
    Both,         // both present, or a missing byte left it undecided: nothing is blanked
};

// Decodes a slot's frequency block into the record. An absent receive frequency blanks the six
// value fields whatever else the block holds; an absent transmit frequency blanks TxFrequency
// and TxTone. A frequency that cannot be read keeps its text.
SlotState decodeFrequencyBlock(const ReplyData& data, model::ChannelRecord& record);

// Decodes a slot's tone block into the record: RxTone, TxTone, BusyLock and TailElimination,
// then the blanking the slot state calls for. Returns the bandwidth the flag byte suggests when
// the receive tone's low byte is present and not 0xFF; only the working slots' suggestions count,
// which is the caller's decision.
std::optional<QString> decodeToneBlock(const ReplyData& data, SlotState state,
                                       model::ChannelRecord& record);

}  // namespace zq::codec
