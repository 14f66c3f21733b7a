// SPDX-License-Identifier: GPL-3.0-or-later
// Decoders take whatever the radio sent, encoders whatever a file held: neither may fail on it.
#include "codec/decoders.h"
#include "codec/encoders.h"

#include "codec_test_support.h"

#include <gtest/gtest.h>

#include <random>

using namespace zq;
using codec_test::replyWith;
using model::Field;

namespace {

// Gives every value field a non-blank text, so that a test can tell the fields a decoder replaced
// from those it left.
model::ChannelRecord filledRecord() {
    return codec_test::recordOf({"150.00000", "D023N", "151.00000", "71.9", "No ", "No "});
}

// Whether a decoder replaced a text or kept it, each field must stay exactly as long as its width.
void expectFitsItsField(const model::ChannelRecord& record) {
    for (Field f : model::kAllFields) EXPECT_EQ(record.field(f).size(), model::fieldWidth(f));
}

// Runs every decoder on one reply.
void decodeEverything(const QByteArray& reply) {
    // The frequency block goes first because the SlotState it returns tells the tone block which
    // fields to fill. The other decoders then read the same bytes as if they were their own block.
    const codec::ReplyData data = codec::replyData(reply);
    model::ChannelRecord record = filledRecord();
    const codec::SlotState state = codec::decodeFrequencyBlock(data, record);
    const std::optional<QString> bandwidth = codec::decodeToneBlock(data, state, record);
    expectFitsItsField(record);
    if (bandwidth) {
        EXPECT_TRUE(*bandwidth == u"Wide" || *bandwidth == u"Narrow");
    }
    // When the scan block reads as on, its mode, revert channel and priority-scan values must each
    // test true.
    if (const auto scan = codec::decodeScanBlock(data); scan && !scan->scanOff) {
        EXPECT_TRUE(scan->scanMode && scan->revertChannel && scan->priorityScanOn);
    }
    codec::decodeScanListBlock(data);
    codec::decodeFunctionBlock(data);
    // A decoded band must be a valid index into kBands.
    if (const auto band = codec::decodeBandBlock(data)) {
        EXPECT_GE(*band, 0);
        EXPECT_LT(*band, static_cast<int>(model::kBands.size()));
    }
}

}  // namespace

TEST(DecoderRobustness, RandomBlocks) {
    // A fixed seed makes the 20000 random 12-byte replies the same on every run, so that a failure
    // can be repeated.
    std::mt19937 random(572);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < 20000; ++i) {
        QByteArray reply;
        for (int b = 0; b < 12; ++b) reply.append(static_cast<char>(byte(random)));
        decodeEverything(reply);
    }
}

TEST(DecoderRobustness, EveryReplyLength) {
    const codec::Block blocks[] = {
        codec_test::block({0x00, 0x25, 0x51, 0x43, 0x00, 0x25, 0x51, 0x43}),
        codec_test::block({0x70, 0x06, 0x23, 0xC0, 0xFE, 0x01, 0x01, 0xFF}),
        codec::kFillData,
        codec_test::block({0x0E, 0x05, 0x32, 0xFA, 0xFF, 0x02, 0x00, 0xFF}),
    };
    for (const codec::Block& block : blocks) {
        // Twenty 0x7F bytes are appended, and then every prefix from empty to full is decoded.
        // This gives the decoders replies cut before, inside and after the data bytes, as well as
        // overlong ones.
        const QByteArray full = replyWith(block) + QByteArray(20, '\x7F');
        for (qsizetype length = 0; length <= full.size(); ++length)
            decodeEverything(full.left(length));
    }
}

// Every data byte is 0xAB, whose two nibbles are both above 9, so no frequency or tone can be
// read. None of these bytes is the 0xFF that marks an absent frequency, so the state stays Both
// and the record keeps its texts.
TEST(DecoderRobustness, UnreadableBytesChangeNothing) {
    // A reply whose every data byte has a nibble above 9 but is no marker.
    const codec::ReplyData data =
        codec::replyData(replyWith({0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB}));
    model::ChannelRecord record = filledRecord();
    const codec::SlotState state = codec::decodeFrequencyBlock(data, record);
    EXPECT_EQ(state, codec::SlotState::Both);
    EXPECT_EQ(record, filledRecord());
    // The flag byte is a bit field and always decodes; the tones and frequencies do not.
    codec::decodeToneBlock(data, state, record);
    model::ChannelRecord expected = filledRecord();
    // Flag byte 0xAB has bits 0 and 1 set, which read as "No " for both switches. These are the
    // same texts that filledRecord already holds, so the record still equals it.
    expected.setField(Field::BusyLock, "No ");
    expected.setField(Field::TailElimination, "No ");
    EXPECT_EQ(record, expected);
}

// Every encoder must accept any text without failing. The texts include NULs, lone surrogate
// halves, overlong digit runs, bare dots and plain words taken from the value lists.
TEST(EncoderRobustness, AnyTextInAnyField) {
    const QString texts[] = {
        "",
        QString(9, QChar(0)),
        "         ",
        "\t",
        QString("12") + QChar(0) + "4.5",
        "9999999999999999999999999999999999999999",
        "99999.999",
        ".",
        "..",
        "1.2.3.4.5",
        "abcdefghijklmnop",
        "频率数据",
        "秒",
        "级",
        QString(QChar(0xD83D)),          // half a surrogate pair
        QString(QChar(0xDE00)) + "123",  // the other half
        QString::fromUtf8("😀😀😀😀😀"),      // complete pairs
        QString("D") + QChar(0xD83D) + QChar(0xDE00) + "N",
        "CH",
        "No",
        "Yes",
        "OFF",
        "Narrow",
    };
    for (const QString& text : texts) {
        model::ChannelRecord record;
        for (Field f : model::kValueFields) record.setField(f, text);
        codec::encodeFrequencyBlock(record);
        codec::encodeToneBlock(record, text);
        codec::encodeFrequencyBcd(text);
        codec::encodeStepFlag(text);
        codec::encodeToneCode(text);

        model::Settings s;
        s.band = s.bandwidth = s.squelchLevel = s.timeOutTimer = s.monitorKey = text;
        s.priorityChannel = s.scanMode = s.dwellTime = s.resumeTime = s.revertChannel = text;
        // Both scan switches are turned on and every box is ticked, so the scan encoders run with
        // these odd texts and every switch set.
        s.scanEnabled = s.priorityScan = true;
        s.scanList.fill(true);
        codec::encodeScanBlock(s);
        codec::encodeScanListBlock(s);
        const codec::Block function = codec::encodeFunctionBlock(s);
        // Whatever the text, byte 1 of the function block stays within 0..9, byte 2 within 0..3
        // and byte 3 within 1..10. The band block's code byte must also map back to a band
        // position.
        EXPECT_LE(function[1], 9);
        EXPECT_LE(function[2], 3);
        EXPECT_GE(function[3], 1);
        EXPECT_LE(function[3], 10);
        EXPECT_TRUE(model::bandPositionOfCode(codec::encodeBandBlock(s)[2]).has_value());
    }
}
