// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/read_schedule.h"
#include "transfer/write_schedule.h"

#include <gtest/gtest.h>

using namespace zq::transfer;

// Block numbers in the comments below start at 1, so blocks[i] is block i + 1.
TEST(WriteSchedule, SeventyThreeBlocksInRadioOrder) {
    const auto& blocks = writeSchedule();
    ASSERT_EQ(blocks.size(), 73u);
    EXPECT_EQ(blocks[0].address, 0x0000);
    EXPECT_EQ(blocks[1].address, 0x0008);
    EXPECT_EQ(blocks[2].address, 0x0010);  // record 1, frequency block
    EXPECT_EQ(blocks[2].record, 1);
    EXPECT_EQ(blocks[31].address, 0x00F8);  // record 15, tone block
    EXPECT_EQ(blocks[32].address, 0x0100);  // record 16
    EXPECT_EQ(blocks[34].address, 0x0110);  // record 17
    EXPECT_EQ(blocks[64].address, 0x0200);  // record 32
    EXPECT_EQ(blocks[65].address, 0x0208);
    EXPECT_EQ(blocks[66].address, 0x0280);
    EXPECT_EQ(blocks[72].address, 0x03D0);

    int steps = 0;
    int progressBeforeBlock72 = 0;
    // The total is taken at index 71, before block 72's own step is added, so the check below
    // holds only if blocks 72 and 73 add no progress.
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (i == 71) progressBeforeBlock72 = steps;
        steps += blocks[i].progressStep;
    }
    EXPECT_EQ(steps, kWriteProgressSteps);
    EXPECT_EQ(progressBeforeBlock72, kWriteProgressSteps);
}

TEST(WriteSchedule, AcknowledgementsAreNotRequiredWhereTheRadioMayStaySilent) {
    const auto& blocks = writeSchedule();
    std::vector<int> unacknowledged;
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (!blocks[i].ackRequired) unacknowledged.push_back(static_cast<int>(i) + 1);
    std::vector<int> expected{1, 2};
    // With r from 1 to 15, 1 + 2r gives 3, 5, … 31, so the full list is 1, 2, 3, 5, … 31, 67, 70,
    // 72.
    for (int r = 1; r <= 15; ++r) expected.push_back(1 + 2 * r);  // frequency blocks 3, 5, ... 31
    expected.insert(expected.end(), {67, 70, 72});
    EXPECT_EQ(unacknowledged, expected);
}

TEST(ReadSchedule, ThirtyThreeSlotsThenEightSettingsBlocks) {
    const auto& slots = readSlotSchedule();
    ASSERT_EQ(slots.size(), 66u);
    EXPECT_EQ(slots[0].address, 0x0000);
    EXPECT_EQ(slots[33].address, 0x0108);
    EXPECT_EQ(slots[32].record, 16);
    EXPECT_EQ(slots[65].address, 0x0208);
    int steps = 0;
    // Each slot whose progress is not None counts as exactly one step, whatever its kind.
    for (const auto& s : slots) steps += s.progress != ReadProgress::None;
    EXPECT_EQ(steps, kReadProgressSteps);

    const auto& settings = readSettingsSchedule();
    ASSERT_EQ(settings.size(), 8u);
    // The eight settings blocks run 8 bytes apart, from 0x03B0 to 0x03F8.
    EXPECT_EQ(settings.front().address, 0x03B0);
    EXPECT_EQ(settings.back().address, 0x03F8);
}
