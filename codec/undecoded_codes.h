// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codec/radio_replies.h"
#include "model/channel_record.h"
#include "model/setting_table.h"

#include <QByteArray>

#include <vector>

namespace zq::codec {

// A code a read met that the configuration cannot hold as the radio means it: a frequency or a
// tone with a nibble above 9, a band, time-out, monitor-key or switch code no item has (the field
// keeps the text it had), a squelch level above 9, a resume time or priority channel whose text
// would be written back as another byte. A field the read does not decode (a blank channel's
// tones, the scan details while scan is off), record 0 (never shown, saved or written), a 0xFF
// marker and a byte that never arrived are none of these.
struct UndecodedCode {
    // 1..32 for a field of a channel record; 0 for a setting.
    int record = 0;
    model::Field field = model::Field::Reserved;
    model::SettingId setting = model::SettingId::Model;
    // Where the code lies in the radio, and its bytes there.
    quint16 address = 0;
    QByteArray bytes;

    friend bool operator==(const UndecodedCode&, const UndecodedCode&) = default;
};

// Every such code of a whole read, channels CH01..CH16 and the test channels first, in address
// order, then the settings in the order of their blocks.
std::vector<UndecodedCode> undecodedCodes(const RadioReplies& replies);

}  // namespace zq::codec
