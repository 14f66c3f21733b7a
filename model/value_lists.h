// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

namespace zq::model {

// Every value list of the configuration, in list order. Other code looks values up here.

struct BandInfo {
    QStringView text;
    int lowMhz;
    int highMhz;
    std::uint8_t radioCode;
};

// Sorted; code that picks a band by position relies on this order.
inline constexpr std::array<BandInfo, 7> kBands{{
    {u"136-150MHz", 136, 150, 0xF1},
    {u"150-174MHz", 150, 174, 0xF0},
    {u"400-420MHz", 400, 420, 0xF8},
    {u"406-430MHz", 406, 430, 0xF7},
    {u"450-470MHz", 450, 470, 0xF4},
    {u"470-490MHz", 470, 490, 0xF5},
    {u"490-512MHz", 490, 512, 0xF6},
}};
inline constexpr int kStartupBandPosition = 2;

std::optional<int> bandPosition(QStringView text);  // exact comparison
std::optional<int> bandPositionOfCode(std::uint8_t code);

// The lists hold the radio's own texts, which files and the radio keep. The Chinese ones are
// marked for the translation (QT_TRANSLATE_NOOP leaves a text as it is), so that the window and
// zq572ctl can show them in the user's language.
inline constexpr std::array<QStringView, 1> kModels{u"ZQ-572"};
inline constexpr std::array<QStringView, 2> kBandwidths{u"Wide", u"Narrow"};
// Position n is squelch level n.
inline constexpr std::array<QStringView, 10> kSquelchLevels{
    u"" QT_TRANSLATE_NOOP("zq572", "0级"), u"" QT_TRANSLATE_NOOP("zq572", "1级"),
    u"" QT_TRANSLATE_NOOP("zq572", "2级"), u"" QT_TRANSLATE_NOOP("zq572", "3级"),
    u"" QT_TRANSLATE_NOOP("zq572", "4级"), u"" QT_TRANSLATE_NOOP("zq572", "5级"),
    u"" QT_TRANSLATE_NOOP("zq572", "6级"), u"" QT_TRANSLATE_NOOP("zq572", "7级"),
    u"" QT_TRANSLATE_NOOP("zq572", "8级"), u"" QT_TRANSLATE_NOOP("zq572", "9级")};
// Position n is n + 1 units of 30 s.
inline constexpr std::array<QStringView, 10> kTimeOutTimers{
    u"" QT_TRANSLATE_NOOP("zq572", "30秒"),  u"" QT_TRANSLATE_NOOP("zq572", "60秒"),
    u"" QT_TRANSLATE_NOOP("zq572", "90秒"),  u"" QT_TRANSLATE_NOOP("zq572", "120秒"),
    u"" QT_TRANSLATE_NOOP("zq572", "150秒"), u"" QT_TRANSLATE_NOOP("zq572", "180秒"),
    u"" QT_TRANSLATE_NOOP("zq572", "210秒"), u"" QT_TRANSLATE_NOOP("zq572", "240秒"),
    u"" QT_TRANSLATE_NOOP("zq572", "270秒"), u"" QT_TRANSLATE_NOOP("zq572", "300秒")};

struct CodedText {
    QStringView text;
    std::uint8_t radioCode;
};
inline constexpr std::array<CodedText, 4> kMonitorKeys{{
    {u"Monitor momentary", 1},
    {u"Monitor Lock", 2},
    {u"SQ off", 3},
    {u"off", 0},
}};
std::optional<QStringView> monitorKeyOfCode(std::uint8_t code);

// Position 1 is the time-operated mode, which the radio marks with a bit of its own.
inline constexpr std::array<QStringView, 2> kScanModes{
    u"" QT_TRANSLATE_NOOP("zq572", "载波控制方式"), u"" QT_TRANSLATE_NOOP("zq572", "时间控制方式")};
// Seconds times 10 is the radio's value.
inline constexpr std::array<QStringView, 14> kDwellTimes{
    u"" QT_TRANSLATE_NOOP("zq572", "0.5秒"),  u"" QT_TRANSLATE_NOOP("zq572", "1.0秒"),
    u"" QT_TRANSLATE_NOOP("zq572", "1.5秒"),  u"" QT_TRANSLATE_NOOP("zq572", "2.0秒"),
    u"" QT_TRANSLATE_NOOP("zq572", "2.5秒"),  u"" QT_TRANSLATE_NOOP("zq572", "3.0秒"),
    u"" QT_TRANSLATE_NOOP("zq572", "3.5秒"),  u"" QT_TRANSLATE_NOOP("zq572", "4.0秒"),
    u"" QT_TRANSLATE_NOOP("zq572", "4.5秒"),  u"" QT_TRANSLATE_NOOP("zq572", "5.0秒"),
    u"" QT_TRANSLATE_NOOP("zq572", "10.0秒"), u"" QT_TRANSLATE_NOOP("zq572", "15.0秒"),
    u"" QT_TRANSLATE_NOOP("zq572", "20.0秒"), u"" QT_TRANSLATE_NOOP("zq572", "25.0秒")};
// Position n is the radio's code n.
inline constexpr std::array<QStringView, 4> kRevertChannels{u"Last call", u"Last used",
                                                            u"First add channel", u"Priority"};
// Seconds times 50 is the radio's value.
inline constexpr std::array<QStringView, 10> kResumeTimes{
    u"" QT_TRANSLATE_NOOP("zq572", "0.5秒"), u"" QT_TRANSLATE_NOOP("zq572", "1.0秒"),
    u"" QT_TRANSLATE_NOOP("zq572", "1.5秒"), u"" QT_TRANSLATE_NOOP("zq572", "2.0秒"),
    u"" QT_TRANSLATE_NOOP("zq572", "2.5秒"), u"" QT_TRANSLATE_NOOP("zq572", "3.0秒"),
    u"" QT_TRANSLATE_NOOP("zq572", "3.5秒"), u"" QT_TRANSLATE_NOOP("zq572", "4.0秒"),
    u"" QT_TRANSLATE_NOOP("zq572", "4.5秒"), u"" QT_TRANSLATE_NOOP("zq572", "5.0秒")};

inline constexpr QStringView kOff = u"OFF";
// BusyLock and TailElimination: the option on, or off (with its trailing blank).
inline constexpr QStringView kOptionOn = u"Yes";
inline constexpr QStringView kOptionOff = u"No ";
inline constexpr int kScanListSize = 15;  // channel 16 cannot be scanned

// The channel list's column titles, which the printed report repeats.
inline constexpr std::array<QStringView, 7> kChannelColumnTitles{
    u"" QT_TRANSLATE_NOOP("zq572", "信道"),        u"" QT_TRANSLATE_NOOP("zq572", "接收频率MHz"),
    u"" QT_TRANSLATE_NOOP("zq572", "发射频率MHz"), u"" QT_TRANSLATE_NOOP("zq572", "接收亚音"),
    u"" QT_TRANSLATE_NOOP("zq572", "发射亚音"),    u"" QT_TRANSLATE_NOOP("zq572", "繁忙锁定"),
    u"" QT_TRANSLATE_NOOP("zq572", "尾音去除")};

// "CH01".."CH16": the channel list's row titles, the scan-list captions and the priority
// channel entries.
QString channelTitle(int channel);

// The 204 tones in list order: "OFF", 39 CTCSS tones, 82 DCS codes normal, the same inverted.
inline constexpr std::array<int, 39> kCtcssTenths{
    670,  693,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,  1000,
    1035, 1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514, 1567,
    1622, 1679, 1738, 1799, 1862, 1928, 2035, 2107, 2181, 2257, 2336, 2418, 2503};
// The three octal digits of each code, written as a decimal number.
inline constexpr std::array<int, 82> kDcsCodes{
    23,  25,  26,  31,  32,  43,  47,  51,  54,  65,  71,  72,  73,  74,  114, 115, 116,
    125, 131, 132, 134, 143, 152, 155, 156, 162, 165, 172, 174, 205, 223, 226, 243, 244,
    245, 251, 261, 263, 271, 306, 311, 315, 331, 343, 346, 351, 364, 365, 371, 411, 412,
    413, 423, 431, 432, 445, 464, 465, 466, 503, 506, 516, 532, 546, 565, 606, 612, 624,
    627, 631, 632, 654, 662, 664, 703, 712, 723, 731, 732, 734, 743, 754};
const QStringList& toneList();

template <std::size_t N>
QStringList toStringList(const std::array<QStringView, N>& values) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(N));
    for (QStringView v : values) list.append(v.toString());
    return list;
}

template <std::size_t N>
std::optional<int> positionOf(const std::array<QStringView, N>& values, QStringView text) {
    for (std::size_t i = 0; i < N; ++i)
        if (values[i] == text) return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace zq::model
