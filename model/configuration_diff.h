// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "radio_configuration.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace zq::model {

// One setting or channel field on which two configurations disagree, with both values as the
// user sees them (trimmed, frequencies in the channel list's form, check boxes as True/False).
struct ConfigurationDifference {
    // 0 for a setting; 1..32 for the channel record the field belongs to.
    int record = 0;
    // What differs, as the screen names it: "噪音级数", "选扫描信道 CH05", "CH03 发射亚音",
    // "测试CH01 接收频率MHz".
    QString item;
    // The value in the first and in the second configuration; empty when blank.
    QString first;
    QString second;

    friend bool operator==(const ConfigurationDifference&,
                           const ConfigurationDifference&) = default;
};

// How a blank value is written in a difference's line, so that it is not mistaken for a
// missing word.
inline constexpr QStringView kBlankValueText = u"" QT_TRANSLATE_NOOP("zq572", "(空)");

// Every difference between two configurations: the settings in the order of the window's
// panels (the scan list's boxes after the scan switch), then the working channels CH01..CH16,
// then the test channels 测试CH01..测试CH16, each channel's fields in the channel list's column
// order. Values are compared as the user sees them: blanks and NUL characters at either end
// do not count, frequencies are compared by value (435.125 is 435.12500), tones after the
// list's completion ("67" is "67.0"). Record 0 and the Reserved field are never compared:
// nothing shows them and the writer never sends them. Empty when the two are the same.
std::vector<ConfigurationDifference> differences(const RadioConfiguration& first,
                                                 const RadioConfiguration& second);

// A channel record's name as the channel list shows it: "CH03" for 1..16, "测试CH03" for 17..32.
QString channelName(int record);

// A channel field as a difference names it: "CH03 发射亚音", "测试CH01 接收频率MHz".
QString channelFieldName(int record, Field field);

// One line: "CH03 发射亚音: 写入 67.0, 读回 OFF" for the captions "写入" and "读回".
QString describe(const ConfigurationDifference& difference, QStringView firstCaption,
                 QStringView secondCaption);

}  // namespace zq::model
