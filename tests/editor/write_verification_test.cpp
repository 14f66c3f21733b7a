// SPDX-License-Identifier: GPL-3.0-or-later
// The verify report: a byte the radio gives back changed is told by the channel or setting it
// belongs to, with its address and both values, when no decoded value tells of it already.
#include "editor/write_verification.h"
#include "codec/memory_map.h"
#include "editor/form_state.h"
#include "files/configuration_file.h"
#include "tests/support/recording_prompter.h"
#include "transfer/write_to_radio.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace zq;

namespace {

codec::RadioReplies writtenReplies() {
    test_support::RecordingPrompter prompter;
    editor::FormState form(prompter);
    files::openConfiguration(form, QStringLiteral(ZQ_GOLDEN_DIR "/writable.zml"));
    return transfer::expectedReadBack(form.configuration());
}

// The replies with the bytes at the given addresses changed, as a radio that does not hold
// them would answer.
codec::RadioReplies changed(codec::RadioReplies replies,
                            const std::vector<std::pair<quint16, std::uint8_t>>& bytes) {
    for (const auto& [address, value] : bytes) {
        const codec::AddressPlace place = codec::placeOf(address);
        auto* block = const_cast<codec::ReplyData*>(codec::replyBlockAt(replies, place.block));
        (*block)[static_cast<std::size_t>(place.offset)] = value;
    }
    return replies;
}

}  // namespace

TEST(WriteVerification, EachChangedByteIsToldByWhatItBelongsTo) {
    const codec::RadioReplies written = writtenReplies();
    const quint16 ch01Tone = codec::slotBlockAddress(1, codec::SlotBlock::Tone);
    const quint16 ch02Frequency = codec::slotBlockAddress(2, codec::SlotBlock::Frequency);
    const struct {
        const char* name;
        std::vector<std::pair<quint16, std::uint8_t>> bytes;
        QStringList lines;
    } cases[] = {
        // A byte that decodes into a field is told by the field, as the channel list shows it.
        {"a channel's frequency byte",
         {{ch02Frequency + 1, 0x66}},
         {"CH02 接收频率MHz: 写入 456.00000, 读回 456.06600"}},
        // A byte no field shows: the channel, the address and both values.
        {"a step flag", {{0x001D, 0xA5}}, {"CH01 字节 0x001D: 写入 0x01, 读回 0xA5"}},
        {"two step flags side by side",
         {{0x001D, 0x00}, {0x001E, 0x00}},
         {"CH01 字节 0x001D–0x001E: 写入 0x01 0x01, 读回 0x00 0x00"}},
        // The channel already has a line of its own: its step flag adds nothing.
        {"a step flag of a channel told by its tone",
         {{ch01Tone + codec::tone_block::kRxToneLow, 0x70}, {0x001D, 0xA5}},
         {"CH01 接收亚音: 写入 OFF, 读回 (空)"}},
        {"a test channel", {{0x0125, 0x00}}, {"测试CH02 字节 0x0125: 写入 0xFF, 读回 0x00"}},
        // A setting's byte is told by the setting's value when it decodes into one, by the
        // setting's name (or its panel's, for a byte of several) when it does not.
        {"the squelch level",
         {{codec::function_block::kAddress + codec::function_block::kSquelchLevel, 0xA5}},
         {"噪音级数: 写入 3级, 读回 165级"}},
        {"a byte after the time-out",
         {{0x03C5, 0x00}},
         {"功能设置 字节 0x03C5: 写入 0xFF, 读回 0x00"}},
        {"a constant of the scan block",
         {{codec::scan_block::kAddress + codec::scan_block::kConstant, 0x00}},
         {"扫描设置 字节 0x03B1: 写入 0x05, 读回 0x00"}},
        // Bytes the map names nothing for keep their block and address.
        {"the band block's tail",
         {{0x03D5, 0x00}},
         {"块 0x03D0 字节 0x03D5: 写入 0x31, 读回 0x00"}},
        {"slot 0", {{0x0003, 0x12}}, {"块 0x0000 字节 0x0003: 写入 0xFF, 读回 0x12"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const codec::RadioReplies readBack = changed(written, c.bytes);
        EXPECT_EQ(editor::verificationReport(written, readBack,
                                             transfer::blocksDiffering(written, readBack)),
                  c.lines);
    }
    EXPECT_TRUE(editor::verificationReport(written, written, {}).isEmpty());
}
