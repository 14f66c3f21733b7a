#include "transfer/write_schedule.h"

namespace zq::transfer {

namespace {

enum Ack : bool { NoAck = false, AckRequired = true };
enum Step : bool { NoStep = false, ProgressStep = true };

// The schedule as the radio expects it. Rows with a record range repeat for each record, and
// consecutive rows with the same range run together record by record (frequency block, then
// tone block). An address of a ranged row is the offset within the record's slot.
struct ScheduleRow {
    int firstRecord;
    int lastRecord;
    std::uint16_t address;
    BlockData data;
    Pacing pacing;
    int settleDelays;
    Ack ack;
    Step step;
};

// clang-format off
constexpr ScheduleRow kRows[] = {
    // records  address  data                       pacing                        settle ack          progress
    {0,  0,     0x0000, BlockData::Fill,           Pacing::After,                1,     NoAck,       NoStep},
    {0,  0,     0x0008, BlockData::Fill,           Pacing::After,                1,     NoAck,       NoStep},
    {1,  15,    0,      BlockData::FrequencyBlock, Pacing::Before,               1,     NoAck,       NoStep},
    {1,  15,    8,      BlockData::ToneBlock,      Pacing::BeforeFirstAtOnce,    4,     AckRequired, ProgressStep},
    {16, 31,    0,      BlockData::FrequencyBlock, Pacing::Before,               2,     AckRequired, NoStep},
    {16, 31,    8,      BlockData::ToneBlock,      Pacing::Before,               2,     AckRequired, ProgressStep},
    {32, 32,    0,      BlockData::FrequencyBlock, Pacing::Before,               2,     AckRequired, NoStep},
    {32, 32,    8,      BlockData::ToneBlock,      Pacing::Before,               5,     AckRequired, ProgressStep},
    {0,  0,     0x0280, BlockData::SequenceLow,    Pacing::Before,               10,    NoAck,       NoStep},
    {0,  0,     0x0288, BlockData::SequenceHigh,   Pacing::Before,               10,    AckRequired, NoStep},
    {0,  0,     0x03B0, BlockData::ScanBlock,      Pacing::Before,               10,    AckRequired, NoStep},
    {0,  0,     0x03B8, BlockData::ScanListBlock,  Pacing::Before,               10,    NoAck,       ProgressStep},
    {0,  0,     0x03C0, BlockData::FunctionBlock,  Pacing::BeforeFirstHalf,      10,    AckRequired, ProgressStep},
    {0,  0,     0x03C8, BlockData::Fill,           Pacing::Before,               10,    NoAck,       NoStep},
    {0,  0,     0x03D0, BlockData::BandBlock,      Pacing::Before,               10,    AckRequired, NoStep},
};
// clang-format on

std::vector<WriteBlock> expand() {
    std::vector<WriteBlock> blocks;
    const std::size_t n = std::size(kRows);
    for (std::size_t i = 0; i < n;) {
        std::size_t end = i + 1;
        while (end < n && kRows[end].firstRecord == kRows[i].firstRecord &&
               kRows[end].lastRecord == kRows[i].lastRecord && kRows[i].firstRecord != 0)
            ++end;
        for (int r = kRows[i].firstRecord; r <= kRows[i].lastRecord; ++r) {
            for (std::size_t j = i; j < end; ++j) {
                const ScheduleRow& row = kRows[j];
                const auto address =
                    static_cast<std::uint16_t>(r == 0 ? row.address : 16 * r + row.address);
                blocks.push_back({address, row.data, r, row.pacing, row.settleDelays,
                                  row.ack == AckRequired, row.step == ProgressStep});
            }
        }
        i = end;
    }
    return blocks;
}

}  // namespace

const std::vector<WriteBlock>& writeSchedule() {
    static const std::vector<WriteBlock> blocks = expand();
    return blocks;
}

}  // namespace zq::transfer
