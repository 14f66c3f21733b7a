// SPDX-License-Identifier: GPL-3.0-or-later
#include "codec/encoders_channel.h"
#include "codec/encoders_settings.h"

#include "codec_test_support.h"
#include "model/value_lists.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zq;
using namespace zq::codec;

using codec_test::hex;
using codec_test::recordOf;

namespace {

// Shows both 8-byte blocks of one channel slot as hex, joined by " | ". Only the tone block takes
// the bandwidth.
std::string slotHex(const model::ChannelRecord& record, QStringView bandwidth = u"Wide") {
    return hex(encodeFrequencyBlock(record)) + " | " + hex(encodeToneBlock(record, bandwidth));
}

// Settings as File/New leaves them, with scan on and a valid band.
model::Settings baseSettings() {
    model::Settings s;
    s.band = "400-420MHz";
    s.bandwidth = "Wide";
    s.squelchLevel = "5级";
    s.timeOutTimer = "180秒";
    s.monitorKey = "SQ off";
    s.batterySave = true;
    s.beep = true;
    s.scanEnabled = true;
    // Only the first scan-list box is ticked, which is why the default scan block has 01 in byte
    // 5.
    s.scanList[0] = true;
    // CH01 is ignored while priorityScan stays false; once priority scan is on it encodes as 00 in
    // byte 6.
    s.priorityChannel = "CH01";
    s.scanMode = "载波控制方式";
    s.dwellTime = "5.0秒";
    s.resumeTime = "5.0秒";
    s.revertChannel = "Last call";
    return s;
}

}  // namespace

TEST(ChannelBlockEncoders, EmptyRecordsAreAllFF) {
    const std::string allFF = "FF FF FF FF FF FF FF FF | FF FF FF FF FF FF FF FF";
    model::ChannelRecord blank;
    // A blanked record and a never-assigned record both count as empty, so every byte is FF. Even
    // the flags byte is FF, not the narrow value.
    blank.blankValues();
    EXPECT_EQ(slotHex(blank, u"Narrow"), allFF);
    EXPECT_EQ(slotHex(model::ChannelRecord(), u"Narrow"), allFF);  // never assigned: NUL-filled
    model::ChannelRecord mixed = blank;
    mixed.setField(model::Field::RxFrequency, QString(3, QChar(0)));
    mixed.setField(model::Field::RxTone, "OFF");
    // A NUL frequency and an "OFF" tone still leave the record empty, so the flags byte stays FF
    // under Wide too.
    EXPECT_EQ(slotHex(mixed), allFF);
}

// Flags start from F8, plus 1 when busy lock is "No ", 2 when tail elimination is "No " and 4 for
// Narrow. So the first case (Yes, No, Wide) is FA and the third (No, No, Narrow) is FF.
TEST(ChannelBlockEncoders, Worked) {
    struct Case {
        codec_test::RecordTexts texts;
        const char* bandwidth;
        const char* bytes;
    };
    // Frequencies are BCD in 10 Hz units, lowest byte first: 136.125 MHz is 13612500, digits 13 61
    // 25 00, written 00 25 61 13. Tones are BCD tenths the same way: 67.0 is 0670, written 70 06,
    // and "OFF" is FF FF. DCS codes keep two digits in the low byte and put the hundreds digit
    // under 0x80 for N or 0xC0 for I, so D754I is 54 C7.
    const Case cases[] = {
        {{"400.00000", "OFF", "400.00000", "OFF", "Yes", "No "},
         "Wide",
         "00 00 00 40 00 00 00 40 | FF FF FF FF FA 01 01 FF"},
        {{"136.125", "D023I", "136.125", "D023N", "Yes", "Yes"},
         "Wide",
         "00 25 61 13 00 25 61 13 | 23 C0 23 80 F8 01 01 FF"},
        {{"136.005", "67.0", "136.00625", "250.3", "No ", "No "},
         "Narrow",
         "00 05 60 13 25 06 60 13 | 70 06 03 25 FF 00 01 FF"},
        // No transmit frequency: its bytes, its tone and its step flag are all 0xFF.
        {{"435.12500", "D754I", "", "", "No ", "Yes"},
         "Wide",
         "00 25 51 43 FF FF FF FF | 54 C7 FF FF F9 01 FF FF"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(slotHex(recordOf(c.texts), QString::fromLatin1(c.bandwidth)), c.bytes);
}

TEST(ChannelBlockEncoders, FramesOfRecords) {
    const model::ChannelRecord record =
        recordOf({"136.125", "OFF", "136.125", "OFF", "Yes", "Yes"});
    // A frame is 57, a two-byte address high byte first, the length 08, then the block. Slot n's
    // frequency block sits at n × 0x10 and its tone block 8 bytes later, so slot 15's tone block
    // is at 0xF0 + 8 = 0xF8.
    EXPECT_EQ(hex(codec::writeFrame(codec::slotBlockAddress(1, codec::SlotBlock::Frequency),
                                    encodeFrequencyBlock(record))),
              "57 00 10 08 00 25 61 13 00 25 61 13");
    EXPECT_EQ(hex(codec::writeFrame(codec::slotBlockAddress(15, codec::SlotBlock::Tone),
                                    encodeToneBlock(record, u"Wide"))),
              "57 00 F8 08 FF FF FF FF F8 01 01 FF");
    // Slot 16 is the first whose address needs the high byte: 16 × 0x10 = 0x0100.
    EXPECT_EQ(hex(codec::writeFrame(codec::slotBlockAddress(16, codec::SlotBlock::Frequency),
                                    encodeFrequencyBlock(record)))
                  .substr(0, 11),
              "57 01 00 08");
    EXPECT_EQ(codec::slotBlockAddress(17, codec::SlotBlock::Frequency), 0x0110);
    EXPECT_EQ(codec::slotBlockAddress(32, codec::SlotBlock::Frequency), 0x0200);
}

// Only the flags byte depends on the bandwidth, and only for records that are not empty.
TEST(ChannelBlockEncoders, NarrowAddsFourToTheFlagsOfNonEmptyRecordsOnly) {
    const model::ChannelRecord records[] = {
        recordOf({"400.00000", "OFF", "400.00000", "OFF", "Yes", "No "}),
        recordOf({"136.125", "67.0", "", "", "No ", "No "}),
        recordOf({"", "", "", "", "", ""}),
        model::ChannelRecord(),
    };
    for (const model::ChannelRecord& record : records) {
        const codec::Block wide = encodeToneBlock(record, u"Wide");
        codec::Block narrow = encodeToneBlock(record, u"Narrow");
        // Wide flags of FF mark an empty record, which Narrow leaves at FF. For any other record
        // Narrow's flags are 4 higher, so taking 4 away must give the wide block exactly.
        if (wide[codec::tone_block::kChannelFlags] != 0xFF)
            narrow[codec::tone_block::kChannelFlags] =
                static_cast<std::uint8_t>(narrow[codec::tone_block::kChannelFlags] - 4);
        EXPECT_EQ(hex(narrow), hex(wide));
        EXPECT_EQ(encodeFrequencyBlock(record), encodeFrequencyBlock(record));
    }
}

// Byte 0 starts from 0x0C and adds the revert choice in its low two bits (Last call 0, Last used
// 1, First add channel 2, Priority 3), 0x20 for the time-operated mode and 0x40 while priority
// scan is off; it is FF when scanning is off. Byte 2 is dwell in tenths of a second (5.0 → 0x32),
// byte 3 is resume in fiftieths (5.0 → 250 = 0xFA). Byte 5 counts ticked boxes, and byte 6 is the
// zero-based priority channel or FF.
TEST(ScanBlockEncoder, Worked) {
    struct Case {
        const char* name;
        std::function<void(model::Settings&)> change;
        const char* bytes;
    };
    const Case cases[] = {
        {"defaults", [](model::Settings&) {}, "4C 05 32 FA FF 01 FF FF"},
        {"scan off, three boxes still ticked",
         [](model::Settings& s) {
             s.scanEnabled = false;
             // With scan off byte 0 becomes FF, but byte 5 still counts the three ticked boxes (0,
             // 4 and 9), hence 03.
             s.scanList[4] = s.scanList[9] = true;
         },
         "FF 05 32 FA FF 03 FF FF"},
        {"priority CH10",
         [](model::Settings& s) {
             s.priorityScan = true;
             s.priorityChannel = "CH10";
         },
         "0C 05 32 FA FF 01 09 FF"},
        {"priority, time-operated, priority scan",
         [](model::Settings& s) {
             s.revertChannel = "Priority";
             s.scanMode = "时间控制方式";
             // 0x0C + 3 for Priority + 0x20 for the time-operated mode gives 0x2F. Byte 6 is 00
             // for CH01.
             s.priorityScan = true;
         },
         "2F 05 32 FA FF 01 00 FF"},
        {"priority scan off with a channel named",
         [](model::Settings& s) { s.priorityChannel = "CH05"; }, "4C 05 32 FA FF 01 FF FF"},
        {"priority OFF",
         [](model::Settings& s) {
             s.priorityScan = true;
             // "OFF" as the priority channel gives FF in byte 6, while byte 0 still shows priority
             // scan on.
             s.priorityChannel = "OFF";
         },
         "0C 05 32 FA FF 01 FF FF"},
        {"shortest and longest times",
         [](model::Settings& s) {
             s.dwellTime = "0.5秒";
             s.resumeTime = "0.5秒";
             // 0.5 s is 5 tenths for dwell and 25 fiftieths (0x19) for resume. "Last used" adds 1
             // to byte 0, giving 0x4D.
             s.revertChannel = "Last used";
         },
         "4D 05 05 19 FF 01 FF FF"},
        {"longest dwell, trimmed texts",
         [](model::Settings& s) {
             s.dwellTime = " 25.0秒 ";
             s.revertChannel = "First add channel  ";
             s.scanMode = "时间控制方式 ";
             s.priorityScan = true;
             // Blanks around the texts are trimmed before lookup: a 25.0 s dwell gives 250 (0xFA),
             // and "CH15" gives index 14 (0x0E).
             s.priorityChannel = "CH15  ";
         },
         "2E 05 FA FA FF 01 0E FF"},
    };
    for (const Case& c : cases) {
        model::Settings s = baseSettings();
        c.change(s);
        EXPECT_EQ(hex(encodeScanBlock(s)), c.bytes) << c.name;
    }
}

TEST(ScanListBlockEncoder, Worked) {
    // Builds settings whose scan list has exactly the given one-based channels ticked, with
    // scanning on or off, and returns the encoded list as hex.
    auto listOf = [](std::initializer_list<int> channels, bool scanEnabled = true) {
        model::Settings s = baseSettings();
        s.scanList = {};
        for (int c : channels) s.scanList[c - 1] = true;
        s.scanEnabled = scanEnabled;
        return hex(encodeScanListBlock(s));
    };
    // Each nibble holds a zero-based channel index, high nibble first, with unused nibbles at F:
    // channels 1 and 3 become nibbles 0 and 2, so 02.
    EXPECT_EQ(listOf({1, 3}), "02 FF FF FF FF FF FF FF");
    // Channel 15 is index 14, the E of EF; F fills the rest.
    EXPECT_EQ(listOf({1, 3, 15}), "02 EF FF FF FF FF FF FF");
    EXPECT_EQ(listOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}),
              "01 23 45 67 89 AB CD EF");
    EXPECT_EQ(listOf({}), "FF FF FF FF FF FF FF FF");
    // With scanning off every byte is FF, whatever boxes are ticked.
    EXPECT_EQ(listOf({2, 5, 9}, false), "FF FF FF FF FF FF FF FF");
}

// Byte 0 is FC plus 1 for beep and 2 for battery save. Byte 1 is the squelch digit, byte 2 the
// monitor key ("off" 0, "Monitor Lock" 2, "SQ off" 3), and byte 3 the time-out in 30-second steps
// (180 s → 6, 300 s → 10).
TEST(FunctionBlockEncoder, Worked) {
    model::Settings s = baseSettings();
    s.beep = false;
    EXPECT_EQ(hex(encodeFunctionBlock(s)), "FE 05 03 06 FF FF FF FF");
    s.batterySave = false;
    s.beep = true;
    s.squelchLevel = "0级";
    s.monitorKey = "off";
    s.timeOutTimer = "30秒";
    EXPECT_EQ(hex(encodeFunctionBlock(s)), "FD 00 00 01 FF FF FF FF");
    s.batterySave = s.beep = false;
    s.squelchLevel = "9级";
    s.monitorKey = "Monitor Lock";
    s.timeOutTimer = "300秒";
    EXPECT_EQ(hex(encodeFunctionBlock(s)), "FC 09 02 0A FF FF FF FF");
}

TEST(BandBlockEncoder, EveryBand) {
    const std::pair<const char*, const char*> cases[] = {
        {"136-150MHz", "00 00 F1 37 30 31 33 50"}, {"150-174MHz", "00 00 F0 37 30 31 33 50"},
        {"400-420MHz", "00 00 F8 37 30 31 33 50"}, {"406-430MHz", "00 00 F7 37 30 31 33 50"},
        {"450-470MHz", "00 00 F4 37 30 31 33 50"}, {"470-490MHz", "00 00 F5 37 30 31 33 50"},
        {"490-512MHz", "00 00 F6 37 30 31 33 50"},
    };
    // Only byte 2 changes between bands; the other seven bytes are the same for all seven bands.
    for (const auto& [band, bytes] : cases) {
        model::Settings s = baseSettings();
        s.band = band;
        EXPECT_EQ(hex(encodeBandBlock(s)), bytes);
    }
}

// Texts no list holds (a file may put them there): every block still gets in-range bytes.
TEST(SettingsBlockEncoders, TextsOutsideTheLists) {
    struct Case {
        const char* name;
        std::function<void(model::Settings&)> change;
        std::function<codec::Block(const model::Settings&)> encode;
        int byte;
        int value;
    };
    // Times too long for a byte are clamped to 255, unreadable or empty ones give 0, and the unit
    // may be left out (5.0 gives 50). Unknown revert and scan-mode texts leave byte 0 at the
    // default 0x4C.
    const Case cases[] = {
        {"dwell too long", [](auto& s) { s.dwellTime = "99.9秒"; }, encodeScanBlock, 2, 255},
        {"dwell unreadable", [](auto& s) { s.dwellTime = "abc"; }, encodeScanBlock, 2, 0},
        {"dwell without unit", [](auto& s) { s.dwellTime = "5.0"; }, encodeScanBlock, 2, 50},
        {"dwell empty", [](auto& s) { s.dwellTime = ""; }, encodeScanBlock, 2, 0},
        {"resume too long", [](auto& s) { s.resumeTime = "6.0秒"; }, encodeScanBlock, 3, 255},
        {"revert unknown", [](auto& s) { s.revertChannel = "Priority!"; }, encodeScanBlock, 0,
         0x4C},
        {"scan mode unknown", [](auto& s) { s.scanMode = "x"; }, encodeScanBlock, 0, 0x4C},
        {"priority CH00",
         [](auto& s) {
             s.priorityScan = true;
             s.priorityChannel = "CH00";
         },
         encodeScanBlock, 6, 0xFF},
        {"priority letters",
         [](auto& s) {
             s.priorityScan = true;
             s.priorityChannel = "CHxy";
         },
         encodeScanBlock, 6, 0xFF},
        {"priority CH16",
         [](auto& s) {
             s.priorityScan = true;
             // CH00, letters and a NUL name give FF in byte 6, while CH16 gives 15.
             s.priorityChannel = "CH16";
         },
         encodeScanBlock, 6, 15},
        {"priority blank",
         [](auto& s) {
             s.priorityScan = true;
             s.priorityChannel = QString(4, QChar(0));
         },
         encodeScanBlock, 6, 0xFF},
        {"squelch letter", [](auto& s) { s.squelchLevel = "级"; }, encodeFunctionBlock, 1, 0},
        {"squelch empty", [](auto& s) { s.squelchLevel = ""; }, encodeFunctionBlock, 1, 0},
        {"squelch 10", [](auto& s) { s.squelchLevel = "10级"; }, encodeFunctionBlock, 1, 1},
        {"monitor unknown", [](auto& s) { s.monitorKey = "sq off"; }, encodeFunctionBlock, 2, 3},
        {"monitor trailing blank", [](auto& s) { s.monitorKey = "off "; }, encodeFunctionBlock, 2,
         3},
        {"time-out short", [](auto& s) { s.timeOutTimer = "5秒"; }, encodeFunctionBlock, 3, 1},
        {"time-out empty", [](auto& s) { s.timeOutTimer = ""; }, encodeFunctionBlock, 3, 1},
        {"time-out long", [](auto& s) { s.timeOutTimer = "999秒"; }, encodeFunctionBlock, 3, 10},
        {"time-out odd", [](auto& s) { s.timeOutTimer = "100秒"; }, encodeFunctionBlock, 3, 3},
        {"time-out four digits", [](auto& s) { s.timeOutTimer = "1200秒"; }, encodeFunctionBlock, 3,
         4},
        {"band unknown", [](auto& s) { s.band = "136-150MHz "; }, encodeBandBlock, 2, 0xF8},
        {"band empty", [](auto& s) { s.band = ""; }, encodeBandBlock, 2, 0xF8},
    };
    // The squelch byte is 0 with no digit and 1 for "10级". Monitor texts that differ in case or
    // carry a trailing blank are not matched and give 3. Time-outs under 30 s or empty give 1, 999
    // s is capped at 10, 100 s rounds down to 3, and "1200秒" gives 4. Unknown or empty bands give
    // F8, as 400-420MHz does.
    for (const Case& c : cases) {
        model::Settings s = baseSettings();
        c.change(s);
        // Each case checks a single byte, so the rest of the block is not compared.
        EXPECT_EQ(c.encode(s)[c.byte], c.value) << c.name;
    }
}
