// SPDX-License-Identifier: GPL-3.0-or-later
#include "codec/decoders_slot.h"

#include "codec/decoders_fields.h"

#include <span>

namespace zq::codec {

namespace {

using model::Field;

// A tone or frequency that could not be decoded leaves the record's existing text in place, so an
// unreadable byte never erases what the form already showed.
void setIfDecoded(model::ChannelRecord& record, Field field, const std::optional<QString>& text) {
    if (text) record.setField(field, *text);
}

// A fixed four-byte view starting at offset; the callers pass only the receive or transmit
// frequency offsets, 0 or 4, so the view stays inside the eight-byte reply.
std::span<const OptionalByte, 4> frequencyBytes(const ReplyData& data, int offset) {
    return std::span<const OptionalByte, 4>(data.data() + offset, 4);
}

}  // namespace

SlotState decodeFrequencyBlock(const ReplyData& data, model::ChannelRecord& record) {
    // An absent receive frequency ends decoding here: the transmit half is not looked at and the
    // whole record is blanked.
    if (isAbsentFrequency(data[frequency_block::kRxFrequency])) {
        record.blankValues();
        return SlotState::Empty;
    }
    setIfDecoded(record, Field::RxFrequency,
                 decodeFrequencyBcd(frequencyBytes(data, frequency_block::kRxFrequency)));
    // The receive frequency has already been written when the transmit half turns out absent, so
    // only the transmit fields are cleared.
    if (isAbsentFrequency(data[frequency_block::kTxFrequency])) {
        record.setField(Field::TxFrequency, QString());
        record.setField(Field::TxTone, QString());
        return SlotState::ReceiveOnly;
    }
    setIfDecoded(record, Field::TxFrequency,
                 decodeFrequencyBcd(frequencyBytes(data, frequency_block::kTxFrequency)));
    return SlotState::Both;
}

std::optional<QString> decodeToneBlock(const ReplyData& data, SlotState state,
                                       model::ChannelRecord& record) {
    setIfDecoded(record, Field::RxTone,
                 decodeToneCode(data[tone_block::kRxToneLow], data[tone_block::kRxToneHigh]));
    setIfDecoded(record, Field::TxTone,
                 decodeToneCode(data[tone_block::kTxToneLow], data[tone_block::kTxToneHigh]));

    std::optional<QString> bandwidth;
    // A missing flag byte leaves BusyLock and TailElimination as they were and suggests no
    // bandwidth.
    if (const OptionalByte flags = data[tone_block::kChannelFlags]) {
        const ChannelFlagTexts texts = decodeChannelFlags(*flags);
        const OptionalByte rxToneLow = data[tone_block::kRxToneLow];
        // A receive tone low byte of 0xFF, as in an all-0xFF slot, gives no bandwidth suggestion
        // even though the flag byte was decoded.
        if (rxToneLow && *rxToneLow != 0xFF) bandwidth = texts.bandwidth;
        record.setField(Field::BusyLock, texts.busyLock);
        record.setField(Field::TailElimination, texts.tailElimination);
    }

    // The blanking runs after the tone bytes are decoded, so it overrides them: a receive-only
    // slot loses its transmit tone even when the bytes held one.
    switch (state) {
        case SlotState::Empty:
            for (Field f : {Field::RxTone, Field::TxTone, Field::BusyLock, Field::TailElimination})
                record.setField(f, QString());
            break;
        case SlotState::ReceiveOnly:
            record.setField(Field::TxTone, QString());
            break;
        case SlotState::Both:
            break;
    }
    return bandwidth;
}

}  // namespace zq::codec
