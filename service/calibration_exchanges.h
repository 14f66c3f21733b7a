// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace zq::service {

// The four steps of a calibration, always entered in this order.
enum class CalibrationStep { Frequency = 0, Power = 1, Battery = 2, Squelch = 3 };
inline constexpr int kCalibrationStepCount = 4;

// One beat of an exchange with the radio: a pause, then what is done after it.
struct Beat {
    enum class Kind {
        Send,             // send `byte`
        SendAddressHigh,  // send the high byte of the block being read
        SendAddressLow,   // send its low byte
        Read,             // take every waiting byte
        ReadBlock,        // take every waiting byte: the reply holding the block's data
        Pause,            // nothing: the pause alone
    };
    int waitMs;
    Kind kind;
    std::uint8_t byte = 0;
};
using Beats = std::vector<Beat>;

// A test command's reply is good when one of its bytes holds one value.
struct ReplyTest {
    int index;
    std::uint8_t value;
};

// How a step is entered: a first command; a second one, either always or only when the first
// reply does not start with 't'; a pause; then the latest reply is tested.
struct StepEntryExchange {
    enum class Repeat { Always, WhenFirstReplyLacksT };
    Beats first;
    Repeat repeat;
    Beats second;
    Beats then;
    ReplyTest success;
};

// What a step shows and how its value travels. `valueOffset` is what 16 * byte 2 + byte 1 of
// the entry's reply carries beyond the value (the radio adds a bias to each nibble).
struct StepText {
    QString caption;
    std::uint8_t parameter;
    QString instruction1;
    QString instruction2;
    int valueOffset;
};

// The block reads of the opening, each: 'R', high, low, 0x08, the reply, 0x06, its answer.
const Beats& blockReadBeats();
// The blocks the opening reads, in order: the radio's factory calibration.
const std::vector<std::uint16_t>& openingBlockAddresses();

const StepEntryExchange& stepEntryExchange(CalibrationStep step);
// The raise (right arrow) and lower (left arrow) commands of the power, battery and squelch steps.
const Beats& arrowExchange(CalibrationStep step, bool raise);
// The store command sent by Enter in the power, battery and squelch steps.
const Beats& storeExchange(CalibrationStep step);
const StepText& stepText(CalibrationStep step);

// The arrows' and stores' replies pass when byte 0 is 't'.
inline constexpr ReplyTest kTestReplyOk{0, 't'};

}  // namespace zq::service
