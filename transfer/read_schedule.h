// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace zq::transfer {

// Which of the configuration's blocks a reply is kept as.
enum class ReplyKept {
    None,  // read and acknowledged only
    FrequencyBlock,
    ToneBlock,
    ScanBlock,
    ScanListBlock,
    FunctionBlock,
    BandBlock,
};

// Where a slot's step of the progress bar stands beside the pause after its acknowledgement.
enum class ReadProgress {
    None,
    BeforePause,
    AfterPause,
};

// One request of the read with the pauses around it, in milliseconds at a byte delay of 10 ms.
// A request is: 'R', address high, address low, 0x08, each byte but the last followed by a
// byte delay; then `replyWait`; then the reply is taken. The acknowledgement is: 0x06, a byte
// delay, take.
struct ReadRequestStep {
    std::uint16_t address;
    int record;      // slot for channel blocks, else 0
    int waitBefore;  // before the request's first byte
    int replyWait;   // after its last byte, before the take
    int waitAfterTake;
    ReplyKept kept;
    int waitBeforeAck;
    bool ackChecked;  // the radio's answer to our 0x06 must start with 0x06
    int waitAfterAck;
    ReadProgress progress;
    bool endsStatus;  // the status text is cleared and the progress bar hidden after it
};

// The requests of the 33 channel slots, two blocks each, in order.
const std::vector<ReadRequestStep>& readSlotSchedule();
// The requests of the settings blocks that follow, once the channels are on screen.
const std::vector<ReadRequestStep>& readSettingsSchedule();

inline constexpr int kReadProgressSteps = 33;

}  // namespace zq::transfer
