// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the editor can put into the configuration survives a write and a read.
#include "codec/decoders.h"
#include "codec/encoders.h"

#include "codec_test_support.h"
#include "model/number_text.h"
#include "model/value_lists.h"

#include <gtest/gtest.h>

using namespace zq;
using codec_test::dataOf;
using codec_test::recordOf;

namespace {

// Builds settings with scanning on and one valid value from each list. The tests below vary one or
// two fields of this base.
model::Settings scanSettings() {
    model::Settings s;
    s.scanEnabled = true;
    s.scanList[0] = true;
    s.priorityScan = true;
    s.priorityChannel = "CH01";
    s.scanMode = "载波控制方式";
    s.dwellTime = "5.0秒";
    s.resumeTime = "5.0秒";
    s.revertChannel = "Last call";
    s.squelchLevel = "5级";
    s.monitorKey = "SQ off";
    s.timeOutTimer = "180秒";
    return s;
}

// Encodes, hands the block over as reply data and decodes it again. A failed decode is flagged and
// a default is returned, so that the test can go on comparing fields.
codec::ScanBlockValues scanRoundTrip(const model::Settings& s) {
    const auto values = codec::decodeScanBlock(dataOf(codec::encodeScanBlock(s)));
    EXPECT_TRUE(values);
    return values.value_or(codec::ScanBlockValues{});
}

codec::FunctionBlockValues functionRoundTrip(const model::Settings& s) {
    return codec::decodeFunctionBlock(dataOf(codec::encodeFunctionBlock(s)));
}

}  // namespace

// The decoder may return a short form, such as "67" for 70 06, so its text is completed before it
// is compared with the list entry.
TEST(RoundTrip, EveryToneOfTheList) {
    ASSERT_EQ(model::toneList().size(), 204);
    for (const QString& tone : model::toneList()) {
        const auto code = codec::encodeToneCode(tone);
        const std::optional<QString> text = codec::decodeToneCode(code[0], code[1]);
        ASSERT_TRUE(text) << tone.toStdString();
        EXPECT_EQ(model::completeTone(*text), tone);
    }
}

// Every pair of tone bytes: decoding never fails on a readable pair, and whatever it reads is
// written back as the same two bytes, except the forms that mean "off".
TEST(RoundTrip, EveryToneCodePair) {
    // Walks all 65536 low/high byte pairs and counts those that decode to any text.
    int decoded = 0;
    for (int low = 0; low < 256; ++low) {
        for (int high = 0; high < 256; ++high) {
            const auto l = static_cast<std::uint8_t>(low);
            const auto h = static_cast<std::uint8_t>(high);
            const std::optional<QString> text = codec::decodeToneCode(l, h);
            if (!text) continue;
            ++decoded;
            // Whatever text is decoded must fit the RxTone field without being cut.
            ASSERT_LE(text->size(), model::fieldWidth(model::Field::RxTone)) << low << " " << high;
            model::ChannelRecord record;
            // The text goes through the record's field, so that the encoder sees it as stored,
            // with the field's width applied.
            record.setField(model::Field::RxTone, *text);
            const auto code = codec::encodeToneCode(record.field(model::Field::RxTone));
            // A low byte of 0xFF with any high byte, and the pair 00 00, both decode to an "off"
            // form. These re-encode as FF FF, not as the bytes that were read.
            if (low == 0xFF || (low == 0 && high == 0)) {
                EXPECT_EQ(code, (std::array<std::uint8_t, 2>{0xFF, 0xFF}));
            } else {
                EXPECT_EQ(code, (std::array<std::uint8_t, 2>{l, h})) << low << " " << high;
            }
        }
    }
    // 256 "off" pairs; DCS normal and inverted, 10 x 100 each; CTCSS with every readable high
    // byte but 0x80..0x89, which are DCS.
    EXPECT_EQ(decoded, 256 + 2 * 10 * 100 + 90 * 100);
}

// Each band is stepped from its lower to its upper edge in units of 0.00001 MHz, on both a 625
// raster and a 500 raster.
TEST(RoundTrip, FrequenciesOnBothRastersInEveryBand) {
    for (const model::BandInfo& band : model::kBands) {
        // For example, a lowMhz of 136 gives 13600000 units.
        const std::int64_t lowest = band.lowMhz * std::int64_t{100000};
        const std::int64_t highest = band.highMhz * std::int64_t{100000};
        for (std::int64_t step : {625, 500}) {
            for (std::int64_t units = lowest; units <= highest; units += step) {
                const QString text = model::fixedDecimal(units, 5, 3);
                const auto bcd = codec::encodeFrequencyBcd(text);
                // Only the first four data bytes carry a frequency, so the other entries are left
                // empty.
                const codec::ReplyData data = dataOf({bcd[0], bcd[1], bcd[2], bcd[3]});
                const std::optional<QString> back = codec::decodeFrequencyBcd(
                    std::span<const codec::OptionalByte, 4>(data.data(), 4));
                ASSERT_TRUE(back) << text.toStdString();
                ASSERT_EQ(model::displayFrequency(*back), text);
                // The step flag is 1 exactly when the frequency is a multiple of 625 units. For
                // 136.0125, 13601250 / 625 = 21762, so the flag is 1. For 136.005, 13600500 leaves
                // 500, so the flag is 0.
                ASSERT_EQ(codec::encodeStepFlag(text), units % 625 == 0 ? 1 : 0)
                    << text.toStdString();
            }
        }
    }
}

// Frequencies are compared in display form. Tones are completed and fitted back to their field
// width before comparison, because the decoder may return a shorter text than the one written.
TEST(RoundTrip, ChannelRecords) {
    const codec_test::RecordTexts cases[] = {
        {"136.00000", "67.0", "174.00000", "D754I", "Yes", "No "},
        {"435.12500", "OFF", "435.12500", "250.3", "No ", "Yes"},
        {"512.00000", "D023N", "", "", "No ", "No "},
        {"", "", "", "", "", ""},
    };
    for (const auto& texts : cases) {
        const model::ChannelRecord written = recordOf(texts);
        model::ChannelRecord read;
        const codec::SlotState state =
            codec::decodeFrequencyBlock(dataOf(codec::encodeFrequencyBlock(written)), read);
        const std::optional<QString> bandwidth =
            codec::decodeToneBlock(dataOf(codec::encodeToneBlock(written, u"Narrow")), state, read);
        for (model::Field f : {model::Field::RxFrequency, model::Field::TxFrequency})
            EXPECT_EQ(model::displayFrequency(read.field(f)),
                      model::displayFrequency(written.field(f)));
        for (model::Field f : {model::Field::RxTone, model::Field::TxTone})
            EXPECT_EQ(model::fitToWidth(model::completeTone(read.field(f)), model::fieldWidth(f)),
                      written.field(f));
        EXPECT_EQ(read.field(model::Field::BusyLock), written.field(model::Field::BusyLock));
        EXPECT_EQ(read.field(model::Field::TailElimination),
                  written.field(model::Field::TailElimination));
        // No bandwidth is suggested when the receive tone is "OFF" or blank, as in the third and
        // fourth cases.
        const bool receiveTone = texts.rxTone != "OFF" && !texts.rxTone.isEmpty();
        EXPECT_EQ(bandwidth, receiveTone ? std::optional<QString>("Narrow") : std::nullopt);
    }
}

// Every value of each list, each box and each switch alone: tests/editor/setting_round_trip_test.
// Here, what that battery does not combine.
TEST(RoundTrip, FunctionSwitchesTogether) {
    // Tries all four combinations of battery save and beep, since each switch has its own bit in
    // one shared byte.
    model::Settings s = scanSettings();
    for (bool batterySave : {false, true}) {
        for (bool beep : {false, true}) {
            s.batterySave = batterySave;
            s.beep = beep;
            EXPECT_EQ(functionRoundTrip(s).batterySave, batterySave);
            EXPECT_EQ(functionRoundTrip(s).beep, beep);
        }
    }
}

TEST(RoundTrip, PriorityScanWithEachRevertChannel) {
    model::Settings s = scanSettings();
    for (bool priorityScan : {false, true}) {
        for (QStringView revert : model::kRevertChannels) {
            s.priorityScan = priorityScan;
            s.revertChannel = revert.toString();
            const codec::ScanBlockValues values = scanRoundTrip(s);
            EXPECT_FALSE(values.scanOff);
            EXPECT_EQ(values.revertChannel, s.revertChannel);
            // A revert channel of "Priority" reads back with priority scan on, even when the
            // written setting had it off.
            EXPECT_EQ(values.priorityScanOn, priorityScan || revert == u"Priority");
        }
    }
    // Priority scan off sends no priority channel, whatever the list shows.
    s.priorityScan = false;
    EXPECT_EQ(scanRoundTrip(s).priorityChannel, "OFF");
}

// Tries every mask over the scan list boxes, so that each combination of ticks must survive the
// encode and decode.
TEST(RoundTrip, EveryScanList) {
    model::Settings s = scanSettings();
    for (unsigned mask = 0; mask < (1u << model::kScanListSize); ++mask) {
        // Bit n of the mask sets box n, so mask 5 ticks boxes 0 and 2.
        for (int box = 0; box < model::kScanListSize; ++box) s.scanList[box] = (mask >> box) & 1u;
        ASSERT_EQ(codec::decodeScanListBlock(dataOf(codec::encodeScanListBlock(s))), s.scanList)
            << mask;
    }
}
