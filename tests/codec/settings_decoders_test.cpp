// SPDX-License-Identifier: GPL-3.0-or-later
#include "codec/decoders_settings.h"

#include "codec_test_support.h"

#include <gtest/gtest.h>

using namespace zq;
using namespace zq::codec;
using codec_test::dataOf;

// Each of these control bytes has bit 7 set, and each one reads as scan off with every other field
// empty, whatever the remaining bytes hold. The control bytes in the next test have bit 7 clear
// and read as scan on.
TEST(ScanBlockDecoder, ScanOffDecodesNothingElse) {
    for (int control : {0xFF, 0x80, 0x8E, 0xC0}) {
        const auto values = decodeScanBlock(dataOf({control, 0x05, 0x32, 0x19, 0xFF, 0x02, 0x00}));
        ASSERT_TRUE(values) << control;
        EXPECT_EQ(*values, ScanBlockValues{}) << control;  // scanOff and every field empty
    }
}

// From these cases, bits 0 and 1 pick the revert channel: 10 is "First add channel", 00 is "Last
// call", 01 is "Last used" and 11 is "Priority". Bit 5 chooses time control over carrier control,
// and bit 6 marks priority scan as off.
TEST(ScanBlockDecoder, ControlByte) {
    struct Case {
        int control;
        bool priorityScan;
        const char* scanMode;
        const char* revertChannel;
    };
    const Case cases[] = {
        {0x0E, true, "载波控制方式", "First add channel"},
        {0x0C, true, "载波控制方式", "Last call"},
        {0x4D, false, "载波控制方式", "Last used"},
        {0x2F, true, "时间控制方式", "Priority"},
        {0x6C, false, "时间控制方式", "Last call"},
        // Bit 6 says priority scan is off, but a revert channel of "Priority" turns it on.
        {0x4F, true, "载波控制方式", "Priority"},
    };
    for (const Case& c : cases) {
        const auto values =
            decodeScanBlock(dataOf({c.control, 0x05, 0x32, 0xFA, 0xFF, 0x03, 0x09}));
        ASSERT_TRUE(values);
        EXPECT_FALSE(values->scanOff);
        EXPECT_EQ(values->priorityScanOn, c.priorityScan) << c.control;
        EXPECT_EQ(values->scanMode, QString::fromUtf8(c.scanMode)) << c.control;
        EXPECT_EQ(values->revertChannel, QString::fromUtf8(c.revertChannel)) << c.control;
        EXPECT_EQ(values->dwellTime, "5.0秒");
        EXPECT_EQ(values->resumeTime, "5.0秒");
        EXPECT_EQ(values->priorityChannel, "CH10");
    }
}

// Dwell is the byte divided by 10, so 255 gives 25.5秒. Resume is the byte divided by 50 and
// rounded to tenths: 27 gives 0.54, shown as 0.5, and 28 gives 0.56, shown as 0.6. The channel
// byte plus one gives CHn, and 0xFF means OFF.
TEST(ScanBlockDecoder, TimesAndPriorityChannel) {
    struct Case {
        int dwell;
        const char* dwellText;
        int resume;
        const char* resumeText;
        int channel;
        const char* channelText;
    };
    const Case cases[] = {
        {5, "0.5秒", 25, "0.5秒", 0x00, "CH01"},    {50, "5.0秒", 250, "5.0秒", 0x08, "CH09"},
        {250, "25.0秒", 50, "1.0秒", 0x09, "CH10"}, {100, "10.0秒", 125, "2.5秒", 0x0E, "CH15"},
        {0, "0.0秒", 0, "0.0秒", 0xFF, "OFF"},      {255, "25.5秒", 27, "0.5秒", 0x63, "CH100"},
        {1, "0.1秒", 28, "0.6秒", 0xFE, "CH255"},
    };
    for (const Case& c : cases) {
        const auto values =
            decodeScanBlock(dataOf({0x0C, 0x05, c.dwell, c.resume, 0xFF, 0x00, c.channel}));
        ASSERT_TRUE(values);
        EXPECT_EQ(values->dwellTime, QString::fromUtf8(c.dwellText));
        EXPECT_EQ(values->resumeTime, QString::fromUtf8(c.resumeText));
        EXPECT_EQ(values->priorityChannel, QString::fromUtf8(c.channelText));
    }
}

// An empty reply yields no values at all. With three bytes, the control byte and dwell time
// decode, while the resume time and priority channel stay empty.
TEST(ScanBlockDecoder, MissingBytes) {
    EXPECT_EQ(decodeScanBlock(dataOf({})), std::nullopt);
    const auto values = decodeScanBlock(dataOf({0x0C, 0x05, 0x32}));
    ASSERT_TRUE(values);
    EXPECT_EQ(values->dwellTime, "5.0秒");
    EXPECT_EQ(values->resumeTime, std::nullopt);
    EXPECT_EQ(values->priorityChannel, std::nullopt);
    EXPECT_EQ(values->revertChannel, "Last call");
}

// Each nibble of each byte is an entry. Nibble value n ticks channel n + 1, and F ticks nothing.
// For example, 0x02 ticks channels 1 and 3, and 0x12 ticks channels 2 and 3.
TEST(ScanListBlockDecoder, TicksEveryEntryBelowFifteen) {
    auto ticked = [](std::initializer_list<int> bytes) {
        const auto boxes = decodeScanListBlock(dataOf(bytes));
        std::vector<int> channels;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i]) channels.push_back(static_cast<int>(i) + 1);
        return channels;
    };
    EXPECT_EQ(ticked({0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), (std::vector{1, 3}));
    EXPECT_EQ(ticked({0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}),
              (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    // Order and repetitions do not matter.
    EXPECT_EQ(ticked({0xE3, 0x3F, 0xF3, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}), (std::vector{1, 4, 15}));
    EXPECT_EQ(ticked({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), (std::vector<int>{}));
    EXPECT_EQ(ticked({0x12}), (std::vector{2, 3}));
    EXPECT_EQ(ticked({}), (std::vector<int>{}));
}

// Bit 1 of byte 0 is battery save and bit 0 is beep. The switches are read only when the upper six
// bits are all set, so 0xFB and 0x00 leave both empty.
TEST(FunctionBlockDecoder, Switches) {
    struct Case {
        int byte;
        std::optional<bool> batterySave, beep;
    };
    const Case cases[] = {
        {0xFF, true, true},
        {0xFC, false, false},
        {0xFD, false, true},
        {0xFE, true, false},
        {0xFB, std::nullopt, std::nullopt},
        {0x00, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const FunctionBlockValues v = decodeFunctionBlock(dataOf({c.byte, 0x05, 0x03, 0x06}));
        EXPECT_EQ(v.batterySave, c.batterySave) << c.byte;
        EXPECT_EQ(v.beep, c.beep) << c.byte;
    }
}

// Byte 1 gives the squelch level, byte 2 the monitor key and byte 3 the time-out: 6 gives 180秒.
// Bytes after byte 3 are ignored.
TEST(FunctionBlockDecoder, Worked) {
    const FunctionBlockValues v =
        decodeFunctionBlock(dataOf({0xFE, 0x05, 0x03, 0x06, 0xFF, 0xFF, 0xFF, 0xFF}));
    const FunctionBlockValues expected{true, false, "5级", "SQ off", "180秒"};
    EXPECT_EQ(v, expected);
}

// The squelch level is shown as the byte itself, even 0xC8 (200级). A monitor code of 4 and
// time-out codes of 0 and 11 decode to nothing.
TEST(FunctionBlockDecoder, CodesOutsideTheTablesChangeNothing) {
    const FunctionBlockValues v = decodeFunctionBlock(dataOf({0x12, 0xC8, 0x04, 0x0B}));
    const FunctionBlockValues expected{std::nullopt, std::nullopt, "200级", std::nullopt,
                                       std::nullopt};
    EXPECT_EQ(v, expected);
    EXPECT_EQ(decodeFunctionBlock(dataOf({0xFF, 0x00, 0xFF, 0x00})).timeOutTimer, std::nullopt);
    EXPECT_EQ(decodeFunctionBlock(dataOf({0xFF, 0x00, 0xFF, 0x00})).squelchLevel, "0级");
    EXPECT_EQ(decodeFunctionBlock(dataOf({})), FunctionBlockValues{});
}

TEST(FunctionBlockDecoder, MonitorKeysAndTimeOuts) {
    const std::pair<int, const char*> keys[] = {
        {0, "off"}, {1, "Monitor momentary"}, {2, "Monitor Lock"}, {3, "SQ off"}};
    for (const auto& [code, text] : keys)
        EXPECT_EQ(decodeFunctionBlock(dataOf({0xFF, 5, code, 6})).monitorKey, text);
    // The time-out is the code times 30 seconds, so codes 1 to 10 give 30秒 to 300秒.
    EXPECT_EQ(decodeFunctionBlock(dataOf({0xFF, 5, 3, 1})).timeOutTimer, "30秒");
    EXPECT_EQ(decodeFunctionBlock(dataOf({0xFF, 5, 3, 10})).timeOutTimer, "300秒");
}

// Only byte 2 is read. The same codes give the same band whether the other bytes are zero, ASCII
// text or absent. 0xF2, 0xF3, 0x00 and 0xFF map to no band.
TEST(BandBlockDecoder, ReadsOnlyTheCodeByte) {
    const std::pair<int, std::optional<int>> cases[] = {
        {0xF1, 0},
        {0xF0, 1},
        {0xF8, 2},
        {0xF7, 3},
        {0xF4, 4},
        {0xF5, 5},
        {0xF6, 6},
        {0xF2, std::nullopt},
        {0xF3, std::nullopt},
        {0x00, std::nullopt},
        {0xFF, std::nullopt},
    };
    for (const auto& [code, position] : cases) {
        EXPECT_EQ(decodeBandBlock(dataOf({0x00, 0x00, code, 0x37, 0x30, 0x31, 0x33, 0x50})),
                  position);
        EXPECT_EQ(decodeBandBlock(dataOf({0xAB, 0xCD, code})), position);
    }
    // With only two bytes, the code byte is missing, so no band is decoded.
    EXPECT_EQ(decodeBandBlock(dataOf({0x00, 0x00})), std::nullopt);
}
