// SPDX-License-Identifier: GPL-3.0-or-later
#include "codec/decoders_slot.h"

#include "codec_test_support.h"
#include "model/number_text.h"

#include <gtest/gtest.h>

using namespace zq;
using namespace zq::codec;
using codec_test::dataOf;
using codec_test::recordOf;
using model::Field;

namespace {

// A record that already holds texts, so that tests can see which fields a read replaced.
model::ChannelRecord previousRecord() {
    model::ChannelRecord r = recordOf({"150.00000", "D023N", "151.00000", "71.9", "No ", "No "});
    // Reserved is set as well, so the tests can check that slot decoding leaves it untouched.
    r.setField(Field::Reserved, "abcd");
    return r;
}

// Raw bytes for a slot's frequency and tone blocks. Each block may be shorter than eight bytes, to
// model a reply that was cut off.
struct SlotBytes {
    std::vector<int> frequencyBlock;
    std::vector<int> toneBlock;
};

struct Decoded {
    model::ChannelRecord record;
    SlotState state;
    std::optional<QString> bandwidth;
};

// Decodes in the same order as a real read, so the tone block gets the state from the frequency
// block. It starts from previousRecord unless a test passes another record.
Decoded decodeSlot(const SlotBytes& slot, model::ChannelRecord record = previousRecord()) {
    const SlotState state = decodeFrequencyBlock(dataOf(slot.frequencyBlock), record);
    const std::optional<QString> bandwidth = decodeToneBlock(dataOf(slot.toneBlock), state, record);
    return {record, state, bandwidth};
}

}  // namespace

// The frequency bytes are BCD, lowest pair first: 00 25 51 43 reads as 435.12500, shown as
// "435.125  ". The tone bytes 70 06 read as 670 tenths, which is 67.0. Flag byte F8 gives Yes, Yes
// and Wide.
TEST(SlotDecoders, WorkedExample) {
    const Decoded d = decodeSlot({{0x00, 0x25, 0x51, 0x43, 0x00, 0x25, 0x51, 0x43},
                                  {0x70, 0x06, 0xFF, 0xFF, 0xF8, 0x01, 0x01, 0xFF}});
    EXPECT_EQ(d.state, SlotState::Both);
    EXPECT_EQ(d.record.field(Field::RxFrequency), "435.125  ");
    EXPECT_EQ(d.record.field(Field::TxFrequency), "435.125  ");
    EXPECT_EQ(model::completeTone(d.record.field(Field::RxTone)), "67.0");
    EXPECT_EQ(d.record.field(Field::TxTone), "OFF  ");
    EXPECT_EQ(d.record.field(Field::BusyLock), "Yes");
    EXPECT_EQ(d.record.field(Field::TailElimination), "Yes");
    EXPECT_EQ(d.record.field(Field::Reserved), "abcd");
    EXPECT_EQ(d.bandwidth, "Wide");
}

// A first byte of 0xFF marks the receive frequency as absent. The state becomes Empty and all
// value fields are blanked, however valid the other bytes are.
TEST(SlotDecoders, AbsentReceiveFrequencyBlanksTheRecordWhateverTheOtherBytesHold) {
    const Decoded d = decodeSlot({{0xFF, 0x25, 0x51, 0x43, 0x00, 0x25, 0x51, 0x43},
                                  {0x70, 0x06, 0x23, 0x80, 0xFE, 0x01, 0x01, 0xFF}});
    EXPECT_EQ(d.state, SlotState::Empty);
    model::ChannelRecord blank = previousRecord();
    blank.blankValues();
    EXPECT_EQ(d.record, blank);
    // The bandwidth rule looks only at the receive tone's low byte, not at the slot state.
    EXPECT_EQ(d.bandwidth, "Narrow");
}

// Byte 4 equal to 0xFF marks the transmit frequency as absent. The state becomes ReceiveOnly, and
// the transmit frequency and tone become spaces of their widths (9 and 5). Tone bytes 23 C0 read
// as D023I.
TEST(SlotDecoders, AbsentTransmitFrequencyBlanksTransmitFrequencyAndTone) {
    const Decoded d = decodeSlot({{0x00, 0x25, 0x51, 0x43, 0xFF, 0x00, 0x00, 0x40},
                                  {0x23, 0xC0, 0x54, 0x87, 0xFB, 0x01, 0x01, 0xFF}});
    EXPECT_EQ(d.state, SlotState::ReceiveOnly);
    EXPECT_EQ(d.record.field(Field::RxFrequency), "435.125  ");
    EXPECT_EQ(d.record.field(Field::RxTone), "D023I");
    EXPECT_EQ(d.record.field(Field::TxFrequency), "         ");
    EXPECT_EQ(d.record.field(Field::TxTone), "     ");
    EXPECT_EQ(d.record.field(Field::BusyLock), "No ");
    EXPECT_EQ(d.bandwidth, "Wide");
}

// The nibble A in 0x2A and in 0x7A makes those values unreadable, so their fields keep the old
// texts. 00 00 00 40 reads as "400      ", and 93 06 reads as 69.3. Flag byte F9 gives No for busy
// lock and Yes for tail elimination.
TEST(SlotDecoders, UnreadableBytesKeepTheirFieldsText) {
    const model::ChannelRecord before = previousRecord();
    // Receive frequency with a nibble above 9, receive tone unreadable, transmit tone fine.
    const Decoded d = decodeSlot({{0x00, 0x2A, 0x51, 0x43, 0x00, 0x00, 0x00, 0x40},
                                  {0x7A, 0x06, 0x93, 0x06, 0xF9, 0x01, 0x01, 0xFF}});
    EXPECT_EQ(d.state, SlotState::Both);
    EXPECT_EQ(d.record.field(Field::RxFrequency), before.field(Field::RxFrequency));
    EXPECT_EQ(d.record.field(Field::TxFrequency), "400      ");
    EXPECT_EQ(d.record.field(Field::RxTone), before.field(Field::RxTone));
    EXPECT_EQ(d.record.field(Field::TxTone), "69.3 ");
    EXPECT_EQ(d.record.field(Field::BusyLock), "No ");
    EXPECT_EQ(d.record.field(Field::TailElimination), "Yes");
}

// With a receive tone present, bit 2 of the flag byte picks Narrow when it is set (0xFC) and Wide
// when it is clear (0xFB).
TEST(SlotDecoders, BandwidthIsSuggestedOnlyWithAReceiveToneAndAFlagByte) {
    struct Case {
        std::vector<int> toneBlock;
        std::optional<QString> bandwidth;
    };
    const Case cases[] = {
        {{0x70, 0x06, 0xFF, 0xFF, 0xFC}, "Narrow"},
        {{0x70, 0x06, 0xFF, 0xFF, 0xFB}, "Wide"},
        {{0xFF, 0xFF, 0x70, 0x06, 0xFC}, std::nullopt},  // receive tone off
        {{0x70, 0x06, 0xFF, 0xFF}, std::nullopt},        // flag byte missing
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        model::ChannelRecord record = previousRecord();
        EXPECT_EQ(decodeToneBlock(dataOf(c.toneBlock), SlotState::Both, record), c.bandwidth);
    }
}

TEST(SlotDecoders, ShortRepliesChangeOnlyTheFieldsTheyCover) {
    const model::ChannelRecord before = previousRecord();
    struct Case {
        SlotBytes slot;
        model::ChannelRecord expected;
    };
    auto with = [&before](std::initializer_list<std::pair<Field, QString>> changes) {
        model::ChannelRecord r = before;
        for (const auto& [f, text] : changes) r.setField(f, text);
        return r;
    };
    // Fewer than four frequency bytes, or fewer than two tone bytes, leave those fields unchanged.
    // In the fourth case only three transmit frequency bytes arrive, so that field keeps its text
    // while the transmit tone is still read.
    const Case cases[] = {
        {{{}, {}}, before},
        {{{0x00, 0x25}, {0x70}}, before},
        {{{0x00, 0x25, 0x51, 0x43}, {0x70, 0x06}},
         with({{Field::RxFrequency, "435.125"}, {Field::RxTone, "67"}})},
        {{{0x00, 0x25, 0x51, 0x43, 0x00, 0x00, 0x00}, {0x70, 0x06, 0x23, 0x80}},
         with({{Field::RxFrequency, "435.125"}, {Field::RxTone, "67"}, {Field::TxTone, "D023N"}})},
        // An absent marker needs only the first byte of its frequency.
        {{{0x00, 0x25, 0x51, 0x43, 0xFF}, {}},
         with({{Field::RxFrequency, "435.125"}, {Field::TxFrequency, ""}, {Field::TxTone, ""}})},
    };
    for (const Case& c : cases) EXPECT_EQ(decodeSlot(c.slot).record, c.expected);
    // An empty reply carries no absent marker, so the state stays Both.
    EXPECT_EQ(decodeSlot({{}, {}}).state, SlotState::Both);
}

// The record starts out as a default record. Fields that are decoded get padded texts, while
// Reserved keeps its four NULs. 50 12 60 13 reads as 136.01250, shown as "136.0125 ", and tone
// bytes 00 10 read as 100.0, shown as "100  ".
TEST(SlotDecoders, NeverAssignedRecordIsFilled) {
    const Decoded d = decodeSlot({{0x50, 0x12, 0x60, 0x13, 0x50, 0x12, 0x60, 0x13},
                                  {0x00, 0x10, 0x48, 0x11, 0xFF, 0x01, 0x01, 0xFF}},
                                 model::ChannelRecord());
    EXPECT_EQ(d.record.field(Field::RxFrequency), "136.0125 ");
    EXPECT_EQ(d.record.field(Field::RxTone), "100  ");
    EXPECT_EQ(d.record.field(Field::TxTone), "114.8");
    EXPECT_EQ(d.record.field(Field::BusyLock), "No ");
    EXPECT_EQ(d.record.field(Field::Reserved), QString(4, QChar(0)));
}
