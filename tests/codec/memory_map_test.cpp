// SPDX-License-Identifier: GPL-3.0-or-later
#include "codec/memory_map.h"

#include "codec_test_support.h"

#include <gtest/gtest.h>

using namespace zq::codec;
using zq::codec_test::hex;

// Each slot spans 0x10 bytes. Its frequency block starts at slot times 0x10 and its tone block
// eight bytes later, so slot 17 gives 0x110 and 0x118. Slots 16 and 32 check that the address
// keeps climbing past the low byte.
TEST(MemoryMap, SlotAddresses) {
    struct Case {
        int slot;
        quint16 frequency;
        quint16 tone;
    };
    const Case cases[] = {
        {0, 0x0000, 0x0008},  {1, 0x0010, 0x0018},  {15, 0x00F0, 0x00F8},
        {16, 0x0100, 0x0108}, {17, 0x0110, 0x0118}, {32, 0x0200, 0x0208},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(slotBlockAddress(c.slot, SlotBlock::Frequency), c.frequency) << c.slot;
        EXPECT_EQ(slotBlockAddress(c.slot, SlotBlock::Tone), c.tone) << c.slot;
    }
}

TEST(MemoryMap, Frames) {
    // A read request is one fixed first byte, the address high byte then low byte, and a length of
    // 8. A write frame has the same layout with another first byte, followed by the eight data
    // bytes.
    EXPECT_EQ(hex(readRequest(0x03B0)), "52 03 B0 08");
    EXPECT_EQ(hex(readRequest(slotBlockAddress(32, SlotBlock::Tone))), "52 02 08 08");
    EXPECT_EQ(hex(writeFrame(sequence_blocks::kLowAddress, sequence_blocks::kLowData)),
              "57 02 80 08 01 02 03 04 05 06 07 08");
    EXPECT_EQ(hex(writeFrame(sequence_blocks::kHighAddress, sequence_blocks::kHighData)),
              "57 02 88 08 09 0A 0B 0C 0D 0E 0F 10");
    EXPECT_EQ(hex(writeFrame(kFillerBlockAddress, kFillData)),
              "57 03 C8 08 FF FF FF FF FF FF FF FF");
}

// Reply byte 4 + i becomes entry i. The full reply holds 00..07 at bytes 4..11, so each present
// entry must equal its index, and the trailing EE at byte 12 is never read.
TEST(MemoryMap, ReplyDataTakesBytesFourToElevenOfWhateverArrived) {
    const QByteArray full = QByteArray::fromHex("06aabbcc0001020304050607ee");
    for (qsizetype length = 0; length <= full.size(); ++length) {
        const ReplyData data = replyData(full.left(length));
        for (std::size_t i = 0; i < data.size(); ++i) {
            // The entry is present only when its reply byte arrived. With a length of 6, only
            // entries 0 and 1 exist.
            if (static_cast<qsizetype>(i) + 4 < length) {
                ASSERT_TRUE(data[i].has_value()) << length << " " << i;
                EXPECT_EQ(*data[i], i);
            } else {
                EXPECT_FALSE(data[i].has_value()) << length << " " << i;
            }
        }
    }
}
