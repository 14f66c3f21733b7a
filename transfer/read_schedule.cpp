// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/read_schedule.h"

#include "codec/memory_map.h"

namespace zq::transfer {

namespace {

enum Check : bool { NotChecked = false, Checked = true };
constexpr ReadProgress NoStep = ReadProgress::None;
constexpr ReadProgress StepThenPause = ReadProgress::BeforePause;
constexpr ReadProgress PauseThenStep = ReadProgress::AfterPause;

struct SlotPattern {
    int firstSlot;
    int lastSlot;
    ReadRequestStep frequency;  // address and record are filled in per slot
    ReadRequestStep tone;
};

// clang-format off
// The pauses of the three kinds of slot. Test slots replace a busy counting loop between their
// final 0x06 and its answer by the ordinary byte delay. Slot 32 counts its step of the progress
// bar only after the pause that follows its acknowledgement.
constexpr SlotPattern kSlotPatterns[] = {
    // working slots 0..15
    {0, 15,
     {0, 0, 0,  80, 0,  ReplyKept::FrequencyBlock,       10, NotChecked, 0,  NoStep,        false},
     {0, 0, 10, 80, 0,  ReplyKept::ToneBlock,            10, Checked,    10, StepThenPause, false}},
    // test slots 16..31
    {16, 31,
     {0, 0, 0,  80, 0,  ReplyKept::FrequencyBlock,       10, NotChecked, 0,  NoStep,        false},
     {0, 0, 0,  80, 10, ReplyKept::ToneBlock,            0,  Checked,    0,  StepThenPause, false}},
    // slot 32
    {32, 32,
     {0, 0, 0,  80, 10, ReplyKept::FrequencyBlock,       0,  NotChecked, 0,  NoStep,        false},
     {0, 0, 0,  80, 10, ReplyKept::ToneBlock,            0,  Checked,    10, PauseThenStep, false}},
};

using namespace codec;
constexpr auto& uninterpreted = kUninterpretedBlocks;

constexpr ReadRequestStep kSettingsSteps[] = {
    // address                rec before reply after kept                    ackWait check     afterAck progress endsStatus
    {scan_block::kAddress,      0, 0,  80,  10, ReplyKept::ScanBlock,     0,  Checked,    0,  NoStep, false},
    {scan_list_block::kAddress, 0, 0,  80,  10, ReplyKept::ScanListBlock, 0,  NotChecked, 10, NoStep, false},
    {function_block::kAddress,  0, 0,  80,  10, ReplyKept::FunctionBlock, 10, Checked,    0,  NoStep, false},
    {band_block::kAddress,      0, 10, 100, 20, ReplyKept::BandBlock,     10, NotChecked, 10, NoStep, false},
    {uninterpreted[0],          0, 0,  80,  10, ReplyKept::None,          0,  NotChecked, 10, NoStep, false},
    {uninterpreted[1],          0, 0,  80,  10, ReplyKept::None,          0,  Checked,    0,  NoStep, true},
    {uninterpreted[2],          0, 0,  80,  10, ReplyKept::None,          0,  NotChecked, 0,  NoStep, false},
    {uninterpreted[3],          0, 0,  80,  10, ReplyKept::None,          0,  Checked,    0,  NoStep, false},
};
// clang-format on

std::vector<ReadRequestStep> expandSlots() {
    std::vector<ReadRequestStep> steps;
    for (const SlotPattern& pattern : kSlotPatterns) {
        for (int slot = pattern.firstSlot; slot <= pattern.lastSlot; ++slot) {
            ReadRequestStep frequency = pattern.frequency;
            frequency.address = codec::slotBlockAddress(slot, codec::SlotBlock::Frequency);
            frequency.record = slot;
            steps.push_back(frequency);
            ReadRequestStep tone = pattern.tone;
            tone.address = codec::slotBlockAddress(slot, codec::SlotBlock::Tone);
            tone.record = slot;
            steps.push_back(tone);
        }
    }
    return steps;
}

}  // namespace

const std::vector<ReadRequestStep>& readSlotSchedule() {
    static const std::vector<ReadRequestStep> steps = expandSlots();
    return steps;
}

const std::vector<ReadRequestStep>& readSettingsSchedule() {
    static const std::vector<ReadRequestStep> steps(std::begin(kSettingsSteps),
                                                    std::end(kSettingsSteps));
    return steps;
}

}  // namespace zq::transfer
