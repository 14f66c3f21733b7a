// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codec/memory_map.h"

#include <array>

namespace zq::codec {

// What the radio answered to a whole read: the data bytes of every block the configuration is
// decoded from, undecoded. Decoding them into a configuration runs the settings' own rules,
// which belongs to whoever holds the configuration.
struct RadioReplies {
    struct Slot {
        ReplyData frequency;
        ReplyData tone;
    };
    std::array<Slot, kSlotCount> channelSlots;  // not "slots": Qt reserves that word
    ReplyData scan;
    ReplyData scanList;
    ReplyData function;
    ReplyData band;
    // The blocks after the band block, read and acknowledged but never decoded (in the order of
    // kUninterpretedBlocks): kept so that a read keeps everything the radio answered.
    std::array<ReplyData, kUninterpretedBlocks.size()> uninterpreted{};
};

// The data a read keeps of the block at `address`; null for a block a read does not cover.
inline const ReplyData* replyBlockAt(const RadioReplies& replies, quint16 address) {
    const AddressPlace place = placeOf(address);
    if (place.block != address) return nullptr;
    switch (place.area) {
        case MemoryArea::ChannelSlot: {
            const RadioReplies::Slot& slot =
                replies.channelSlots.at(static_cast<std::size_t>(place.slot));
            return address == slotBlockAddress(place.slot, SlotBlock::Frequency) ? &slot.frequency
                                                                                 : &slot.tone;
        }
        case MemoryArea::Scan:
            return &replies.scan;
        case MemoryArea::ScanList:
            return &replies.scanList;
        case MemoryArea::Function:
            return &replies.function;
        case MemoryArea::Band:
            return &replies.band;
        default:
            return nullptr;
    }
}

// Calls visit(address, data) for each block the configuration is decoded from, in the order a
// read asks for them. `Replies` is RadioReplies, const or not.
template <typename Replies, typename Visit>
void forEachDecodedBlock(Replies& replies, Visit&& visit) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        auto& pair = replies.channelSlots.at(static_cast<std::size_t>(slot));
        visit(slotBlockAddress(slot, SlotBlock::Frequency), pair.frequency);
        visit(slotBlockAddress(slot, SlotBlock::Tone), pair.tone);
    }
    visit(scan_block::kAddress, replies.scan);
    visit(scan_list_block::kAddress, replies.scanList);
    visit(function_block::kAddress, replies.function);
    visit(band_block::kAddress, replies.band);
}

// Only the tone blocks of slots 0..15 have a say in the radio-wide bandwidth; the last of them
// with a receive tone decides it.
constexpr bool toneBlockSetsBandwidth(int slot) {
    return slot < 16;
}

}  // namespace zq::codec
