/*
 * Builds the two blocks a channel slot is written as. The frequency block holds the receive and
 * transmit frequencies in BCD at fixed offsets. The tone block holds both tone codes split into
 * low and high bytes, the channel flags, one step flag per frequency and a filler byte. Every
 * other byte stays zero from the value-initialised block.
 */
#include "encoders_channel.h"

#include "transfer/encoders_fields.h"

#include <algorithm>

namespace zq::transfer {

using model::Field;

link::Block encodeFrequencyBlock(const model::ChannelRecord& record) {
    link::Block block{};
    const auto rx = encodeFrequencyBcd(record.field(Field::RxFrequency));
    const auto tx = encodeFrequencyBcd(record.field(Field::TxFrequency));
    std::copy(rx.begin(), rx.end(), block.begin() + link::kRxFrequencyOffset);
    std::copy(tx.begin(), tx.end(), block.begin() + link::kTxFrequencyOffset);
    return block;
}

// The bandwidth reaches only the flags byte.
link::Block encodeToneBlock(const model::ChannelRecord& record, QStringView bandwidth) {
    const auto rxTone = encodeToneCode(record.field(Field::RxTone));
    const auto txTone = encodeToneCode(record.field(Field::TxTone));
    link::Block block{};
    block[link::kRxToneLowOffset] = rxTone[0];
    block[link::kRxToneHighOffset] = rxTone[1];
    block[link::kTxToneLowOffset] = txTone[0];
    block[link::kTxToneHighOffset] = txTone[1];
    block[link::kChannelFlagsOffset] = encodeChannelFlags(record, bandwidth);
    block[link::kRxStepFlagOffset] = encodeStepFlag(record.field(Field::RxFrequency));
    block[link::kTxStepFlagOffset] = encodeStepFlag(record.field(Field::TxFrequency));
    // The filler is 0xFF, unlike the bytes left zero around it.
    block[link::kSlotFillerOffset] = 0xFF;
    return block;
}

}  // namespace zq::transfer
