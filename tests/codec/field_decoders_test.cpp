// SPDX-License-Identifier: GPL-3.0-or-later
#include "codec/decoders_fields.h"

#include "codec_test_support.h"

#include <gtest/gtest.h>

using namespace zq::codec;
using zq::codec_test::dataOf;

namespace {

// Builds a reply from the bytes and decodes its first four data entries as a frequency.
std::optional<QString> frequencyOf(const std::vector<int>& bytes) {
    const ReplyData data = dataOf(bytes);
    return decodeFrequencyBcd(std::span<const OptionalByte, 4>(data.data(), 4));
}

}  // namespace

// Both nibbles must be 0–9: 0x43 gives 43, while a nibble above 9 or no byte at all gives nullopt.
TEST(FieldDecoders, BcdValue) {
    EXPECT_EQ(bcdValue(0x43), 43);
    EXPECT_EQ(bcdValue(0x00), 0);
    EXPECT_EQ(bcdValue(0x99), 99);
    EXPECT_EQ(bcdValue(0x9A), std::nullopt);
    EXPECT_EQ(bcdValue(0xA9), std::nullopt);
    EXPECT_EQ(bcdValue(std::nullopt), std::nullopt);
}

// Digits are read as BCD, lowest byte first, in 10 Hz units, then trailing zeros and a bare point
// are dropped. So 50 12 60 13 is 13601250, that is 136.01250, shown as 136.0125.
TEST(FieldDecoders, FrequencyIsTheShortestDecimalInMegahertz) {
    const std::pair<std::vector<int>, const char*> cases[] = {
        {{0x00, 0x25, 0x51, 0x43}, "435.125"},  {{0x00, 0x00, 0x00, 0x40}, "400"},
        {{0x50, 0x12, 0x60, 0x13}, "136.0125"}, {{0x25, 0x06, 0x00, 0x40}, "400.00625"},
        {{0x00, 0x00, 0x20, 0x51}, "512"},      {{0x99, 0x99, 0x99, 0x99}, "999.99999"},
        {{0x00, 0x00, 0x00, 0x00}, "0"},        {{0x01, 0x00, 0x00, 0x00}, "0.00001"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(frequencyOf(in), QString::fromLatin1(out)) << out;
}

// Any nibble above 9, the all-FF pattern, and replies shorter than four bytes all give no value.
TEST(FieldDecoders, FrequencyWithAnUnreadableOrMissingByteIsNotDecoded) {
    const std::vector<int> cases[] = {
        {0x0A, 0x25, 0x51, 0x43},
        {0x00, 0xA5, 0x51, 0x43},
        {0x00, 0x25, 0x5F, 0x43},
        {0x00, 0x25, 0x51, 0xF3},
        {0xFF, 0xFF, 0xFF, 0xFF},
        {0x00, 0x25, 0x51},
        {},
    };
    for (const auto& in : cases) EXPECT_EQ(frequencyOf(in), std::nullopt);
}

// Only 0xFF marks an absent frequency; a missing byte is not read as absence.
TEST(FieldDecoders, AbsentFrequencyMarker) {
    EXPECT_TRUE(isAbsentFrequency(0xFF));
    EXPECT_FALSE(isAbsentFrequency(0xFE));
    EXPECT_FALSE(isAbsentFrequency(0x00));
    EXPECT_FALSE(isAbsentFrequency(std::nullopt));
}

TEST(FieldDecoders, ToneCodes) {
    struct Case {
        OptionalByte low, high;
        std::optional<QString> text;
    };
    // A low byte of FF means OFF whatever the high byte, even a missing one. A high byte of 0x8x
    // or 0xCx with a decimal hundreds digit is DCS N or I. Anything else is a tone in BCD tenths
    // with a trailing ".0" dropped, as 70 06 → 67.
    const Case cases[] = {
        {0xFF, 0xFF, "OFF"},
        {0xFF, 0x12, "OFF"},
        {0xFF, std::nullopt, "OFF"},  // the high byte is not needed
        {0x70, 0x06, "67"},
        {0x93, 0x06, "69.3"},
        {0x00, 0x10, "100"},
        {0x03, 0x25, "250.3"},
        {0x23, 0x80, "D023N"},
        {0x54, 0x87, "D754N"},
        {0x23, 0xC0, "D023I"},
        {0x54, 0xC7, "D754I"},
        {0x99, 0x89, "D999N"},
        // Codes below 10 keep three digits, so the text is written back as the same code.
        {0x05, 0x80, "D005N"},
        {0x05, 0xC0, "D005I"},
        {0x0A, 0x80, std::nullopt},  // low nibble above 9
        {0x23, 0x8A, std::nullopt},  // hundreds digit above 9
        {0x23, 0xCF, std::nullopt},
        {0x7A, 0x06, std::nullopt},
        {0x70, 0xA6, std::nullopt},
        {0x70, 0xFF, std::nullopt},
        {0x70, std::nullopt, std::nullopt},
        {std::nullopt, 0x06, std::nullopt},
        {std::nullopt, std::nullopt, std::nullopt},
    };
    // The failure message prints a missing byte as 0.
    for (const Case& c : cases)
        EXPECT_EQ(decodeToneCode(c.low, c.high), c.text)
            << int(c.low.value_or(0)) << " " << int(c.high.value_or(0));
}

TEST(FieldDecoders, ChannelFlags) {
    struct Case {
        std::uint8_t flags;
        const char* busyLock;
        const char* tailElimination;
        const char* bandwidth;
    };
    // Bit 0 clear gives busy lock "Yes", and bit 1 clear gives tail elimination "Yes". Narrow
    // appears here only for bytes from 0xFC up. The "No " texts keep their trailing blank.
    const Case cases[] = {
        {0xF8, "Yes", "Yes", "Wide"},
        {0xFE, "Yes", "No ", "Narrow"},
        {0xFB, "No ", "No ", "Wide"},
        {0xFF, "No ", "No ", "Narrow"},
        {0xFC, "Yes", "Yes", "Narrow"},
        {0xF9, "No ", "Yes", "Wide"},
        // The bandwidth follows the whole byte: bit 2 alone below 0xFC still reads as wide.
        {0xF4, "Yes", "Yes", "Wide"},
        {0x00, "Yes", "Yes", "Wide"},
    };
    for (const Case& c : cases) {
        const ChannelFlagTexts texts = decodeChannelFlags(c.flags);
        EXPECT_EQ(texts.busyLock, c.busyLock) << int(c.flags);
        EXPECT_EQ(texts.tailElimination, c.tailElimination) << int(c.flags);
        EXPECT_EQ(texts.bandwidth, c.bandwidth) << int(c.flags);
    }
}
