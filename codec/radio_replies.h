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
};

// Only the tone blocks of slots 0..15 have a say in the radio-wide bandwidth; the last of them
// with a receive tone decides it.
constexpr bool toneBlockSetsBandwidth(int slot) {
    return slot < 16;
}

}  // namespace zq::codec
