// SPDX-License-Identifier: GPL-3.0-or-later
#include "service/calibration_exchanges.h"

#include "codec/memory_map.h"

namespace zq::service {

namespace {

using Kind = Beat::Kind;

// Notation of the rows: s(100, 't') waits 100 ms, then sends 't' (0 sends at once); r(100)
// waits 100 ms, then takes the reply; p(100) only waits.
Beat s(int ms, char byte) {
    return {ms, Kind::Send, static_cast<std::uint8_t>(byte)};
}
Beat r(int ms) {
    return {ms, Kind::Read};
}
Beat p(int ms) {
    return {ms, Kind::Pause};
}

int index(CalibrationStep step) {
    return static_cast<int>(step);
}

}  // namespace

// One sequence serves every block: the beats carry no address, and the two address beats take it
// from the address the caller runs the sequence with. Each block costs 90 ms of waits (0 + 10 + 10
// + 10 + 40 + 10 + 10).
const Beats& blockReadBeats() {
    // clang-format off
    static const Beats beats{
        {0,  Kind::Send, codec::kReadCommand},
        {10, Kind::SendAddressHigh},
        {10, Kind::SendAddressLow},
        {10, Kind::Send, codec::kBlockLength},
        {40, Kind::ReadBlock},
        {10, Kind::Send, codec::kAck},
        {10, Kind::Read},
    };
    // clang-format on
    return beats;
}

// Built once, on the first call; the contiguous range comes first and the uninterpreted blocks
// after it, and this order is the order in which blocks are read and handed to the recorder.
const std::vector<std::uint16_t>& openingBlockAddresses() {
    static const std::vector<std::uint16_t> addresses = [] {
        std::vector<std::uint16_t> list;
        // The counter is an int rather than a 16-bit value, so stepping past a last address near
        // 0xFFFF ends the loop instead of wrapping round. With a hypothetical first address 0x200,
        // last 0x210 and a step of 8, the list would be 0x200, 0x208, 0x210.
        for (int address = codec::calibration_blocks::kFirstAddress;
             address <= codec::calibration_blocks::kLastAddress; address += codec::kBlockLength)
            list.push_back(static_cast<std::uint16_t>(address));
        for (quint16 address : codec::kUninterpretedBlocks) list.push_back(address);
        return list;
    }();
    return addresses;
}

// Only the frequency entry repeats its command every time, pauses 100 ms and then checks byte 1
// for 'f'. The other three send the second command only when the first reply lacks 't', and they
// check byte 0 for 't'. The battery entry pauses 200 ms at the end; the power and squelch entries
// add no pause.
const StepEntryExchange& stepEntryExchange(CalibrationStep step) {
    using Repeat = StepEntryExchange::Repeat;
    // The frequency step sends 't' twice in its first command and never looks at that reply.
    // clang-format off
    static const std::array<StepEntryExchange, kCalibrationStepCount> entries{{
        {{s(100, 't'), s(100, 't'), s(100, 'f'), s(100, '1'), s(100, '4'), r(100)},
         Repeat::Always,
         {s(100, 't'), s(100, 'f'), s(100, '1'), s(100, '4'), r(100)},
         {p(100)},
         {1, 'f'}},
        {{s(200, 't'), s(200, 'a'), s(200, '1'), s(200, '4'), r(200)},
         Repeat::WhenFirstReplyLacksT,
         {s(200, 't'), s(200, 'a'), s(200, '1'), s(200, '4'), r(200)},
         {},
         kTestReplyOk},
        {{s(100, 't'), s(100, 'b'), s(100, '1'), s(100, '4'), r(200)},
         Repeat::WhenFirstReplyLacksT,
         {s(200, 't'), s(200, 'b'), s(200, '1'), s(200, '4'), r(200)},
         {p(200)},
         kTestReplyOk},
        {{s(0, 't'),   s(20, 'c'),  s(20, '1'),  s(20, '4'),  r(50)},
         Repeat::WhenFirstReplyLacksT,
         {s(0, 't'),   s(20, 'c'),  s(20, '1'),  s(20, '4'),  r(100)},
         {},
         kTestReplyOk},
    }};
    // clang-format on
    return entries[index(step)];
}

// The frequency slot is empty in both tables, so an arrow in that step yields no beats. In the
// other steps the byte after the step's parameter letter is '2' to raise and '3' to lower.
const Beats& arrowExchange(CalibrationStep step, bool raise) {
    // clang-format off
    static const std::array<Beats, kCalibrationStepCount> raises{{
        {},
        {s(20, 't'), s(10, 'a'), s(10, '2'), s(10, '4'), r(100)},
        {s(50, 't'), s(10, 'b'), s(10, '2'), s(10, '4'), r(100)},
        {s(50, 't'), s(10, 'c'), s(10, '2'), s(10, '4'), r(100)},
    }};
    // The power lower is not a mirror of its raise: it waits 30 ms before the final '4' and reads
    // after 80 ms.
    static const std::array<Beats, kCalibrationStepCount> lowers{{
        {},
        {s(20, 't'), s(10, 'a'), s(10, '3'), s(30, '4'), r(80)},
        {s(50, 't'), s(10, 'b'), s(10, '3'), s(10, '4'), r(100)},
        {s(50, 't'), s(10, 'c'), s(10, '3'), s(10, '4'), r(100)},
    }};
    // clang-format on
    return raise ? raises[index(step)] : lowers[index(step)];
}

// Frequency again has an empty sequence. Each store sends '4' both as the third and the fourth
// byte, after the step's parameter letter.
const Beats& storeExchange(CalibrationStep step) {
    // clang-format off
    static const std::array<Beats, kCalibrationStepCount> stores{{
        {},
        {s(50, 't'), s(10, 'a'), s(10, '4'), s(30, '4'), r(30)},
        {s(50, 't'), s(50, 'b'), s(50, '4'), s(50, '4'), r(50)},
        {s(10, 't'), s(50, 'c'), s(50, '4'), s(50, '4'), r(50)},
    }};
    // clang-format on
    return stores[index(step)];
}

// Each parameter letter matches the second byte of that step's commands in the tables above. The
// frequency step alone has an offset of 0.
const StepText& stepText(CalibrationStep step) {
    static const std::array<StepText, kCalibrationStepCount> texts{{
        {QStringLiteral(QT_TRANSLATE_NOOP("zq572", "调整频率")), 'f',
         QStringLiteral(QT_TRANSLATE_NOOP("zq572", "请调整VR2使发射频率误差在+/-100HZ")),
         QStringLiteral(QT_TRANSLATE_NOOP("zq572", "按回车键进入调整功率")), 0},
        {QStringLiteral(QT_TRANSLATE_NOOP("zq572", "调整功率")), 'a',
         QStringLiteral(QT_TRANSLATE_NOOP("zq572", "调整功率(按左箭头按键减小,按右箭头按键增大)")),
         QStringLiteral(QT_TRANSLATE_NOOP("zq572", "按回车键进入调整电池")), 0x220},
        {QStringLiteral(QT_TRANSLATE_NOOP("zq572", "调整电池")), 'b',
         QStringLiteral(QT_TRANSLATE_NOOP("zq572", "调整电池(按左箭头按键减小,按右箭头按键增大)")),
         QStringLiteral(QT_TRANSLATE_NOOP("zq572", "按回车键进入调整SQL")), 0x330},
        {QStringLiteral(QT_TRANSLATE_NOOP("zq572", "调整SQL")), 'c',
         QStringLiteral(QT_TRANSLATE_NOOP("zq572", "调整SQL(按左箭头按键减小,按右箭头按键增大)")),
         QStringLiteral(QT_TRANSLATE_NOOP("zq572", "按回车键保存数据")), 0x550},
    }};
    // The arrays are function-local statics, so the returned references stay valid for the whole
    // run.
    return texts[index(step)];
}

}  // namespace zq::service
