// SPDX-License-Identifier: GPL-3.0-or-later
#include "codec/encoders_channel.h"

#include "codec/encoders_fields.h"

#include <algorithm>

namespace zq::codec {

using model::Field;

// Both halves are always written, so a record with a blank transmit frequency still fills bytes
// 4..7, with FF FF FF FF for a text reading as 0.
Block encodeFrequencyBlock(const model::ChannelRecord& record) {
    Block block{};
    const auto rx = encodeFrequencyBcd(record.field(Field::RxFrequency));
    const auto tx = encodeFrequencyBcd(record.field(Field::TxFrequency));
    std::copy(rx.begin(), rx.end(), block.begin() + frequency_block::kRxFrequency);
    std::copy(tx.begin(), tx.end(), block.begin() + frequency_block::kTxFrequency);
    return block;
}

// All eight positions are assigned explicitly, so the value-initialised zeros never reach the
// radio; the flag byte alone depends on the radio-wide bandwidth rather than on the record.
Block encodeToneBlock(const model::ChannelRecord& record, QStringView bandwidth) {
    const auto rxTone = encodeToneCode(record.field(Field::RxTone));
    const auto txTone = encodeToneCode(record.field(Field::TxTone));
    Block block{};
    block[tone_block::kRxToneLow] = rxTone[0];
    block[tone_block::kRxToneHigh] = rxTone[1];
    block[tone_block::kTxToneLow] = txTone[0];
    block[tone_block::kTxToneHigh] = txTone[1];
    block[tone_block::kChannelFlags] = encodeChannelFlags(record, bandwidth);
    block[tone_block::kRxStepFlag] = encodeStepFlag(record.field(Field::RxFrequency));
    block[tone_block::kTxStepFlag] = encodeStepFlag(record.field(Field::TxFrequency));
    block[tone_block::kFiller] = 0xFF;
    return block;
}

}  // namespace zq::codec
