// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/write_schedule.h"

#include "codec/memory_map.h"

#include <optional>

namespace zq::transfer {

namespace {

// Bool-backed enums for the table's last two columns; blockOf turns them back into WriteBlock's
// plain bools by comparing with AckRequired and ProgressStep.
enum Ack : bool { NoAck = false, AckRequired = true };
enum Step : bool { NoStep = false, ProgressStep = true };

// Where a row's block lies: one block of each record's slot, or one fixed address.
struct BlockAt {
    // Set only for rows that repeat per record, whose address comes from the record's slot; fixed
    // rows leave it empty and use address instead.
    std::optional<codec::SlotBlock> slotBlock;
    std::uint16_t address = 0;
};
constexpr BlockAt inSlot(codec::SlotBlock block) {
    return {block, 0};
}
constexpr BlockAt at(std::uint16_t address) {
    return {std::nullopt, address};
}

// Marks a row sent once at a fixed address; blockOf and expand test only firstRecord for it.
constexpr int kNoRecord = -1;

// The schedule as the radio expects it. Rows with a record range repeat for each record, and
// consecutive rows with the same range run together record by record (frequency block, then
// tone block).
struct ScheduleRow {
    // Inclusive range of channel records, both ends kNoRecord for a fixed row.
    int firstRecord;
    int lastRecord;
    BlockAt block;
    BlockData data;
    Pacing pacing;
    // Multiplied by the session's byte delay for the pause after the block.
    int settleDelays;
    Ack ack;
    Step step;
};

using codec::SlotBlock;
namespace sequence = codec::sequence_blocks;
constexpr int None = kNoRecord;

// clang-format off
constexpr ScheduleRow kRows[] = {
    // records   block                                    data                       pacing                      settle ack          progress
    {0,    0,    inSlot(SlotBlock::Frequency),            BlockData::Fill,           Pacing::After,              1,     NoAck,       NoStep},
    {0,    0,    inSlot(SlotBlock::Tone),                 BlockData::Fill,           Pacing::After,              1,     NoAck,       NoStep},
    {1,    15,   inSlot(SlotBlock::Frequency),            BlockData::FrequencyBlock, Pacing::Before,             1,     NoAck,       NoStep},
    {1,    15,   inSlot(SlotBlock::Tone),                 BlockData::ToneBlock,      Pacing::BeforeFirstAtOnce,  4,     AckRequired, ProgressStep},
    {16,   31,   inSlot(SlotBlock::Frequency),            BlockData::FrequencyBlock, Pacing::Before,             2,     AckRequired, NoStep},
    {16,   31,   inSlot(SlotBlock::Tone),                 BlockData::ToneBlock,      Pacing::Before,             2,     AckRequired, ProgressStep},
    {32,   32,   inSlot(SlotBlock::Frequency),            BlockData::FrequencyBlock, Pacing::Before,             2,     AckRequired, NoStep},
    {32,   32,   inSlot(SlotBlock::Tone),                 BlockData::ToneBlock,      Pacing::Before,             5,     AckRequired, ProgressStep},
    {None, None, at(sequence::kLowAddress),               BlockData::SequenceLow,    Pacing::Before,             10,    NoAck,       NoStep},
    {None, None, at(sequence::kHighAddress),              BlockData::SequenceHigh,   Pacing::Before,             10,    AckRequired, NoStep},
    {None, None, at(codec::scan_block::kAddress),         BlockData::ScanBlock,      Pacing::Before,             10,    AckRequired, NoStep},
    {None, None, at(codec::scan_list_block::kAddress),    BlockData::ScanListBlock,  Pacing::Before,             10,    NoAck,       ProgressStep},
    {None, None, at(codec::function_block::kAddress),     BlockData::FunctionBlock,  Pacing::BeforeFirstHalf,    10,    AckRequired, ProgressStep},
    {None, None, at(codec::kFillerBlockAddress),          BlockData::Fill,           Pacing::Before,             10,    NoAck,       NoStep},
    {None, None, at(codec::band_block::kAddress),         BlockData::BandBlock,      Pacing::Before,             10,    AckRequired, NoStep},
};
// clang-format on

WriteBlock blockOf(const ScheduleRow& row, int record) {
    // A ranged row takes its address from the record's slot and passes the record on, so the
    // encoder picks that channel; a fixed row reports record 0 whatever is passed.
    const bool ranged = row.firstRecord != kNoRecord;
    const std::uint16_t address =
        ranged ? codec::slotBlockAddress(record, *row.block.slotBlock) : row.block.address;
    return {address,
            row.data,
            ranged ? record : 0,
            row.pacing,
            row.settleDelays,
            row.ack == AckRequired,
            row.step == ProgressStep};
}

// Counting the groups: record 0 gives 2 blocks, records 1 to 15 give 30, 16 to 31 give 32, record
// 32 gives 2, and the seven fixed rows give 7, which makes 73; the tone rows with a step (15 + 16
// + 1) plus the scan list and function blocks make the 34 progress steps.
std::vector<WriteBlock> expand() {
    std::vector<WriteBlock> blocks;
    const std::size_t n = std::size(kRows);
    for (std::size_t i = 0; i < n;) {
        const ScheduleRow& first = kRows[i];
        std::size_t end = i + 1;
        // Only adjacent rows with the same range join a group, so record 0 and records 1 to 15
        // stay apart, and fixed rows never group even when two follow each other.
        while (end < n && first.firstRecord != kNoRecord &&
               kRows[end].firstRecord == first.firstRecord &&
               kRows[end].lastRecord == first.lastRecord)
            ++end;
        if (first.firstRecord == kNoRecord) {
            // A fixed row yields exactly one block; the record passed is ignored.
            blocks.push_back(blockOf(first, 0));
        } else {
            // Records outside, rows inside: for 1 to 15 this sends F1, T1, F2, T2 … F15, T15, each
            // frequency block followed by its tone block.
            for (int r = first.firstRecord; r <= first.lastRecord; ++r)
                for (std::size_t j = i; j < end; ++j) blocks.push_back(blockOf(kRows[j], r));
        }
        // Skips the whole group just expanded.
        i = end;
    }
    return blocks;
}

}  // namespace

const std::vector<WriteBlock>& writeSchedule() {
    // Built once, on the first call; the function-local static is initialised thread-safely and
    // lives to the program's end, so the returned reference never dangles.
    static const std::vector<WriteBlock> blocks = expand();
    return blocks;
}

}  // namespace zq::transfer
