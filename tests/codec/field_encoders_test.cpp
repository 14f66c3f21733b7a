// SPDX-License-Identifier: GPL-3.0-or-later
#include "codec/encoders_fields.h"

#include "codec_test_support.h"

#include <gtest/gtest.h>

using namespace zq;
using namespace zq::codec;

using codec_test::hex;
using codec_test::recordOf;

namespace {

const QString kNuls9(9, QChar(0));
const QString kNuls5(5, QChar(0));

}  // namespace

TEST(FieldEncoders, FrequencyBcdReadsFixedCharacterPositions) {
    const std::pair<QString, const char*> cases[] = {
        {"136.125  ", "00 25 61 13"},
        {"136.125", "00 25 61 13"},
        {"435.12500", "00 25 51 43"},
        {"136.0125 ", "50 12 60 13"},
        {"400.00625", "25 06 00 40"},
        {"512", "00 00 20 51"},
        {"400      ", "00 00 00 40"},
        {"400.00000", "00 00 00 40"},
        {"999.99999", "99 99 99 99"},
        // A number is taken from the start; the digits from positions, whatever is between.
        {"4x0.1y5", "00 05 01 40"},
        {"50.125   ", "00 50 02 50"},
        {"136.12500999", "00 25 61 13"},  // beyond the field's width
        {"136.12５", "00 20 61 13"},      // only ASCII digits count
        // Reading as 0: no frequency.
        {"         ", "FF FF FF FF"},
        {kNuls9, "FF FF FF FF"},
        {"", "FF FF FF FF"},
        {"0", "FF FF FF FF"},
        {"000.00000", "FF FF FF FF"},
        {"OFF", "FF FF FF FF"},
        {"abc.defgh", "FF FF FF FF"},
        {"频率", "FF FF FF FF"},
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(hex(encodeFrequencyBcd(text)), bytes) << text.toStdString();
}

TEST(FieldEncoders, StepFlag) {
    const std::pair<QString, int> cases[] = {
        {"136.0125 ", 1},
        {"136.005  ", 0},
        {"136.025  ", 1},
        {"136.00625", 1},
        {"400      ", 1},
        {"435.12500", 1},
        {"435.12510", 0},
        {"136.00001", 0},
        {"         ", 0xFF},
        {kNuls9, 0xFF},
        {"", 0xFF},
        // The blank test looks at the text, not at its number.
        {"OFF", 1},
        {"0", 1},
        {"999999999", 1},
    };
    for (const auto& [text, flag] : cases)
        EXPECT_EQ(encodeStepFlag(text), flag) << text.toStdString();
}

TEST(FieldEncoders, ToneCodes) {
    const std::pair<QString, const char*> cases[] = {
        {"OFF  ", "FF FF"},
        {"OFF", "FF FF"},
        {"     ", "FF FF"},
        {kNuls5, "FF FF"},
        {"", "FF FF"},
        {"off", "FF FF"},
        {"0", "FF FF"},
        {"67.0 ", "70 06"},
        {"67", "70 06"},
        {"250.3", "03 25"},
        {"123.0", "30 12"},
        {"100.0", "00 10"},
        // The tenths digit comes from the rounded value.
        {"69.3", "93 06"},
        {"94.8", "48 09"},
        {"114.8", "48 11"},
        {"233.6", "36 23"},
        {"69.25", "93 06"},
        {"69.24", "92 06"},
        // Beyond four digits of tenths the lowest four are kept.
        {"99999", "90 99"},
        {"1000", "00 00"},
        {"D023N", "23 80"},
        {"D023I", "23 C0"},
        {"D754I", "54 C7"},
        {"D754N", "54 87"},
        {"D005N", "05 80"},
        // Suffixes are case-sensitive; a DCS text with any other suffix is off.
        {"D023n", "FF FF"},
        {"D023X", "FF FF"},
        {"D023", "FF FF"},
        {"D05N", "FF FF"},
        // A later test overwrites an earlier one: suffix wins over number and over "OFF".
        {"12.3I", "03 C2"},
        {"OFFIN", "00 80"},
        {"DxyzN", "00 80"},
        {"秒秒秒秒N", "00 80"},
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(hex(encodeToneCode(text)), bytes) << text.toStdString();
}

TEST(FieldEncoders, ChannelFlags) {
    struct Case {
        QString rxFrequency, busyLock, tailElimination, bandwidth;
        int flags;
    };
    const Case cases[] = {
        {"400.00000", "Yes", "No ", "Wide", 0xFA},
        {"400.00000", "Yes", "Yes", "Wide", 0xF8},
        {"400.00000", "No ", "No ", "Narrow", 0xFF},
        {"400.00000", "No ", "Yes", "Narrow", 0xFD},
        {"         ", "No ", "No ", "Narrow", 0xFF},
        {kNuls9, "Yes", "Yes", "Wide", 0xFF},
        // Texts other than exactly "No " and "Narrow" add nothing.
        {"400", "NO ", "no ", "narrow", 0xF8},
        {"400", "   ", "abc", "", 0xF8},
        // The blank test looks at the text: a frequency reading as 0 still has flags.
        {"0", "Yes", "Yes", "Wide", 0xF8},
    };
    for (const Case& c : cases) {
        const model::ChannelRecord record =
            recordOf({c.rxFrequency, "OFF", "", "", c.busyLock, c.tailElimination});
        EXPECT_EQ(encodeChannelFlags(record, c.bandwidth), c.flags) << c.rxFrequency.toStdString();
    }
}
