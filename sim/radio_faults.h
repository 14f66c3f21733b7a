// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <optional>

namespace zq::sim {

// Misbehaviour on request. Blocks are the read and write frames of one programming session,
// counted from 1 after each handshake, so every session of a run misbehaves alike.
struct RadioFaults {
    // The radio is off: it hears nothing and answers nothing.
    bool silent = false;
    // Blocks 1..N are served; from block N + 1 on the radio answers nothing at all (the block,
    // acknowledgements, test commands) until the next handshake.
    std::optional<int> stopAfterBlock;
    // Block N is answered with 0x15 alone and not carried out.
    std::optional<int> nakAtBlock;
    // Block N is carried out but its reply is cut to shortReplyLength bytes, and always to fewer
    // than the whole reply (a write's single 0x06 is left out entirely).
    std::optional<int> shortAtBlock;
    int shortReplyLength = 6;
    // Read replies carry this byte instead of the memory's at this address (a digit the radio's
    // memory should never hold, such as 0xA5).
    std::map<int, std::uint8_t> badBytes;
};

}  // namespace zq::sim
