// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace zq::transfer {

// Where the pauses of one block's 12 bytes stand.
enum class Pacing {
    After,              // every byte followed by a pause; the last one is the settle pause
    Before,             // every byte preceded by a pause
    BeforeFirstAtOnce,  // the first byte at once, every following byte preceded by a pause
    BeforeFirstHalf,    // the first byte preceded by half a pause, the following by a whole one
};

enum class BlockData {
    Fill,  // eight 0xFF
    FrequencyBlock,
    ToneBlock,
    SequenceLow,   // 01..08
    SequenceHigh,  // 09..10
    ScanBlock,
    ScanListBlock,
    FunctionBlock,
    BandBlock,
};

// One block of the write as sent: address, data, pacing, settle pause in multiples of the byte
// delay, whether the radio's acknowledgement is required, and whether it completes a step of
// the progress bar.
struct WriteBlock {
    std::uint16_t address;
    BlockData data;
    int record;  // the channel record for frequency and tone blocks, else 0
    Pacing pacing;
    int settleDelays;
    bool ackRequired;
    bool progressStep;
};

// The 73 blocks in the order they are sent.
const std::vector<WriteBlock>& writeSchedule();

inline constexpr int kWriteProgressSteps = 34;

}  // namespace zq::transfer
