#include "transfer/read_schedule.h"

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
     {0, 0, 0,  80, 0,  ReadDecode::FrequencyBlock,       10, NotChecked, 0,  NoStep,        false},
     {8, 0, 10, 80, 0,  ReadDecode::ToneBlock,            10, Checked,    10, StepThenPause, false}},
    // test slots 16..31
    {16, 31,
     {0, 0, 0,  80, 0,  ReadDecode::FrequencyBlock,       10, NotChecked, 0,  NoStep,        false},
     {8, 0, 0,  80, 10, ReadDecode::ToneBlockNoBandwidth, 0,  Checked,    0,  StepThenPause, false}},
    // slot 32
    {32, 32,
     {0, 0, 0,  80, 10, ReadDecode::FrequencyBlock,       0,  NotChecked, 0,  NoStep,        false},
     {8, 0, 0,  80, 10, ReadDecode::ToneBlockNoBandwidth, 0,  Checked,    10, PauseThenStep, false}},
};

constexpr ReadRequestStep kSettingsSteps[] = {
    // address  rec before reply after decode                    ackWait check       afterAck progress endsStatus
    {0x03B0, 0, 0,  80,  10, ReadDecode::ScanBlock,     0,  Checked,    0,  NoStep, false},
    {0x03B8, 0, 0,  80,  10, ReadDecode::ScanListBlock, 0,  NotChecked, 10, NoStep, false},
    {0x03C0, 0, 0,  80,  10, ReadDecode::FunctionBlock, 10, Checked,    0,  NoStep, false},
    {0x03D0, 0, 10, 100, 20, ReadDecode::BandBlock,     10, NotChecked, 10, NoStep, false},
    {0x03E0, 0, 0,  80,  10, ReadDecode::None,          0,  NotChecked, 10, NoStep, false},
    {0x03E8, 0, 0,  80,  10, ReadDecode::None,          0,  Checked,    0,  NoStep, true},
    {0x03F0, 0, 0,  80,  10, ReadDecode::None,          0,  NotChecked, 0,  NoStep, false},
    {0x03F8, 0, 0,  80,  10, ReadDecode::None,          0,  Checked,    0,  NoStep, false},
};
// clang-format on

std::vector<ReadRequestStep> expandSlots() {
    std::vector<ReadRequestStep> steps;
    for (const SlotPattern& pattern : kSlotPatterns) {
        for (int slot = pattern.firstSlot; slot <= pattern.lastSlot; ++slot) {
            for (ReadRequestStep step : {pattern.frequency, pattern.tone}) {
                step.address = static_cast<std::uint16_t>(16 * slot + step.address);
                step.record = slot;
                steps.push_back(step);
            }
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
