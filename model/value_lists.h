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

// One item of a setting's list. The three are kept apart, even where they are the same text,
// so that mending how an item reads on screen cannot change a file or a byte sent to a radio.
struct SettingValue {
    // What the window and zq572ctl show: the translation's source text. The Chinese ones are
    // marked for the translation (QT_TRANSLATE_NOOP leaves a text as it is).
    QStringView display;
    // What the configuration holds, files store and the encoders are given: the radio's own text.
    QStringView file;
    // What the radio holds for it, where the setting's memory location (codec) says.
    int radio;
};

// The file texts of a list, in list order.
template <std::size_t N>
constexpr std::array<QStringView, N> fileTexts(const std::array<SettingValue, N>& values) {
    std::array<QStringView, N> texts{};
    for (std::size_t i = 0; i < N; ++i) texts[i] = values[i].file;
    return texts;
}

// Never sent: the model is only the file's identification.
inline constexpr std::array<SettingValue, 1> kModelValues{{{u"ZQ-572", u"ZQ-572", 0}}};

// The radio's band code.
inline constexpr std::array<SettingValue, 7> kBandValues{{
    {u"136-150MHz", u"136-150MHz", 0xF1},
    {u"150-174MHz", u"150-174MHz", 0xF0},
    {u"400-420MHz", u"400-420MHz", 0xF8},
    {u"406-430MHz", u"406-430MHz", 0xF7},
    {u"450-470MHz", u"450-470MHz", 0xF4},
    {u"470-490MHz", u"470-490MHz", 0xF5},
    {u"490-512MHz", u"490-512MHz", 0xF6},
}};

struct BandInfo {
    QStringView text;
    int lowMhz;
    int highMhz;
    std::uint8_t radioCode;
};

// Sorted; code that picks a band by position relies on this order.
inline constexpr std::array<BandInfo, 7> kBands = [] {
    constexpr std::array<std::array<int, 2>, 7> kRangesMhz{
        {{136, 150}, {150, 174}, {400, 420}, {406, 430}, {450, 470}, {470, 490}, {490, 512}}};
    std::array<BandInfo, 7> bands{};
    for (std::size_t i = 0; i < bands.size(); ++i)
        bands[i] = {kBandValues[i].file, kRangesMhz[i][0], kRangesMhz[i][1],
                    static_cast<std::uint8_t>(kBandValues[i].radio)};
    return bands;
}();
inline constexpr int kStartupBandPosition = 2;

std::optional<int> bandPosition(QStringView text);  // exact comparison
std::optional<int> bandPositionOfCode(std::uint8_t code);

// The narrow bit of every channel's flags: 0 or 1.
inline constexpr std::array<SettingValue, 2> kBandwidthValues{{
    {u"Wide", u"Wide", 0},
    {u"Narrow", u"Narrow", 1},
}};

// The level itself.
inline constexpr std::array<SettingValue, 10> kSquelchLevelValues{{
    {u"" QT_TRANSLATE_NOOP("zq572", "0级"), u"0级", 0},
    {u"" QT_TRANSLATE_NOOP("zq572", "1级"), u"1级", 1},
    {u"" QT_TRANSLATE_NOOP("zq572", "2级"), u"2级", 2},
    {u"" QT_TRANSLATE_NOOP("zq572", "3级"), u"3级", 3},
    {u"" QT_TRANSLATE_NOOP("zq572", "4级"), u"4级", 4},
    {u"" QT_TRANSLATE_NOOP("zq572", "5级"), u"5级", 5},
    {u"" QT_TRANSLATE_NOOP("zq572", "6级"), u"6级", 6},
    {u"" QT_TRANSLATE_NOOP("zq572", "7级"), u"7级", 7},
    {u"" QT_TRANSLATE_NOOP("zq572", "8级"), u"8级", 8},
    {u"" QT_TRANSLATE_NOOP("zq572", "9级"), u"9级", 9},
}};

// Units of 30 s.
inline constexpr std::array<SettingValue, 10> kTimeOutTimerValues{{
    {u"" QT_TRANSLATE_NOOP("zq572", "30秒"), u"30秒", 1},
    {u"" QT_TRANSLATE_NOOP("zq572", "60秒"), u"60秒", 2},
    {u"" QT_TRANSLATE_NOOP("zq572", "90秒"), u"90秒", 3},
    {u"" QT_TRANSLATE_NOOP("zq572", "120秒"), u"120秒", 4},
    {u"" QT_TRANSLATE_NOOP("zq572", "150秒"), u"150秒", 5},
    {u"" QT_TRANSLATE_NOOP("zq572", "180秒"), u"180秒", 6},
    {u"" QT_TRANSLATE_NOOP("zq572", "210秒"), u"210秒", 7},
    {u"" QT_TRANSLATE_NOOP("zq572", "240秒"), u"240秒", 8},
    {u"" QT_TRANSLATE_NOOP("zq572", "270秒"), u"270秒", 9},
    {u"" QT_TRANSLATE_NOOP("zq572", "300秒"), u"300秒", 10},
}};

// The radio's monitor key code.
inline constexpr std::array<SettingValue, 4> kMonitorKeyValues{{
    {u"Monitor momentary", u"Monitor momentary", 1},
    {u"Monitor Lock", u"Monitor Lock", 2},
    {u"SQ off", u"SQ off", 3},
    {u"off", u"off", 0},
}};

// 0 or 1: the time-operated mode has a bit of its own.
inline constexpr std::array<SettingValue, 2> kScanModeValues{{
    {u"" QT_TRANSLATE_NOOP("zq572", "载波控制方式"), u"载波控制方式", 0},
    {u"" QT_TRANSLATE_NOOP("zq572", "时间控制方式"), u"时间控制方式", 1},
}};

// Tenths of a second.
inline constexpr std::array<SettingValue, 14> kDwellTimeValues{{
    {u"" QT_TRANSLATE_NOOP("zq572", "0.5秒"), u"0.5秒", 5},
    {u"" QT_TRANSLATE_NOOP("zq572", "1.0秒"), u"1.0秒", 10},
    {u"" QT_TRANSLATE_NOOP("zq572", "1.5秒"), u"1.5秒", 15},
    {u"" QT_TRANSLATE_NOOP("zq572", "2.0秒"), u"2.0秒", 20},
    {u"" QT_TRANSLATE_NOOP("zq572", "2.5秒"), u"2.5秒", 25},
    {u"" QT_TRANSLATE_NOOP("zq572", "3.0秒"), u"3.0秒", 30},
    {u"" QT_TRANSLATE_NOOP("zq572", "3.5秒"), u"3.5秒", 35},
    {u"" QT_TRANSLATE_NOOP("zq572", "4.0秒"), u"4.0秒", 40},
    {u"" QT_TRANSLATE_NOOP("zq572", "4.5秒"), u"4.5秒", 45},
    {u"" QT_TRANSLATE_NOOP("zq572", "5.0秒"), u"5.0秒", 50},
    {u"" QT_TRANSLATE_NOOP("zq572", "10.0秒"), u"10.0秒", 100},
    {u"" QT_TRANSLATE_NOOP("zq572", "15.0秒"), u"15.0秒", 150},
    {u"" QT_TRANSLATE_NOOP("zq572", "20.0秒"), u"20.0秒", 200},
    {u"" QT_TRANSLATE_NOOP("zq572", "25.0秒"), u"25.0秒", 250},
}};

// The radio's revert-channel code.
inline constexpr std::array<SettingValue, 4> kRevertChannelValues{{
    {u"Last call", u"Last call", 0},
    {u"Last used", u"Last used", 1},
    {u"First add channel", u"First add channel", 2},
    {u"Priority", u"Priority", 3},
}};

// Fiftieths of a second.
inline constexpr std::array<SettingValue, 10> kResumeTimeValues{{
    {u"" QT_TRANSLATE_NOOP("zq572", "0.5秒"), u"0.5秒", 25},
    {u"" QT_TRANSLATE_NOOP("zq572", "1.0秒"), u"1.0秒", 50},
    {u"" QT_TRANSLATE_NOOP("zq572", "1.5秒"), u"1.5秒", 75},
    {u"" QT_TRANSLATE_NOOP("zq572", "2.0秒"), u"2.0秒", 100},
    {u"" QT_TRANSLATE_NOOP("zq572", "2.5秒"), u"2.5秒", 125},
    {u"" QT_TRANSLATE_NOOP("zq572", "3.0秒"), u"3.0秒", 150},
    {u"" QT_TRANSLATE_NOOP("zq572", "3.5秒"), u"3.5秒", 175},
    {u"" QT_TRANSLATE_NOOP("zq572", "4.0秒"), u"4.0秒", 200},
    {u"" QT_TRANSLATE_NOOP("zq572", "4.5秒"), u"4.5秒", 225},
    {u"" QT_TRANSLATE_NOOP("zq572", "5.0秒"), u"5.0秒", 250},
}};

// The priority channel's entries: off, or one of the channels that can be scanned, as the
// channel's number minus one.
inline constexpr std::array<SettingValue, 16> kPriorityChannelValues{{
    {u"OFF", u"OFF", 0xFF},
    {u"CH01", u"CH01", 0},
    {u"CH02", u"CH02", 1},
    {u"CH03", u"CH03", 2},
    {u"CH04", u"CH04", 3},
    {u"CH05", u"CH05", 4},
    {u"CH06", u"CH06", 5},
    {u"CH07", u"CH07", 6},
    {u"CH08", u"CH08", 7},
    {u"CH09", u"CH09", 8},
    {u"CH10", u"CH10", 9},
    {u"CH11", u"CH11", 10},
    {u"CH12", u"CH12", 11},
    {u"CH13", u"CH13", 12},
    {u"CH14", u"CH14", 13},
    {u"CH15", u"CH15", 14},
}};

// The file texts, which the configuration holds, for the code that works on texts.
inline constexpr std::array<QStringView, 1> kModels = fileTexts(kModelValues);
inline constexpr std::array<QStringView, 2> kBandwidths = fileTexts(kBandwidthValues);
// Position n is squelch level n.
inline constexpr std::array<QStringView, 10> kSquelchLevels = fileTexts(kSquelchLevelValues);
// Position n is n + 1 units of 30 s.
inline constexpr std::array<QStringView, 10> kTimeOutTimers = fileTexts(kTimeOutTimerValues);
// Position 1 is the time-operated mode.
inline constexpr std::array<QStringView, 2> kScanModes = fileTexts(kScanModeValues);
inline constexpr std::array<QStringView, 14> kDwellTimes = fileTexts(kDwellTimeValues);
// Position n is the radio's code n.
inline constexpr std::array<QStringView, 4> kRevertChannels = fileTexts(kRevertChannelValues);
inline constexpr std::array<QStringView, 10> kResumeTimes = fileTexts(kResumeTimeValues);

struct CodedText {
    QStringView text;
    std::uint8_t radioCode;
};
inline constexpr std::array<CodedText, 4> kMonitorKeys = [] {
    std::array<CodedText, 4> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i] = {kMonitorKeyValues[i].file,
                   static_cast<std::uint8_t>(kMonitorKeyValues[i].radio)};
    return keys;
}();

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
