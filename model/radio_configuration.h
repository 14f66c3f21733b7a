// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "channel_record.h"
#include "value_lists.h"

#include <QString>

#include <array>

namespace zq::model {

// The radio-wide settings as the user sees them: texts exactly as shown, check states as bools.
struct Settings {
    QString model;
    QString band;
    QString bandwidth;
    QString squelchLevel;
    QString timeOutTimer;
    QString monitorKey;
    bool batterySave = false;
    bool beep = false;
    bool scanEnabled = false;
    std::array<bool, 15> scanList{};  // box i stands for channel i + 1
    bool priorityScan = false;
    QString priorityChannel;
    QString scanMode;
    QString dwellTime;
    QString resumeTime;
    QString revertChannel;
    bool fixOption = false;

    friend bool operator==(const Settings&, const Settings&) = default;
};

// Everything that is read, written, saved and printed.
struct RadioConfiguration {
    Settings settings;
    ChannelTable channels;

    friend bool operator==(const RadioConfiguration&, const RadioConfiguration&) = default;
};

// The settings as the program starts: the one table of start-up values, which the start-up
// configuration, the window's controls and File/New all take theirs from.
struct StartupValues {
    QStringView model = kModels[0];
    QStringView band = kBands[kStartupBandPosition].text;
    QStringView bandwidth = u"Wide";
    QStringView squelchLevel = u"5级";
    QStringView timeOutTimer = u"180秒";
    QStringView monitorKey = u"SQ off";
    bool batterySave = true;
    bool beep = true;
    bool scanEnabled = false;
    bool priorityScan = false;
    QStringView priorityChannel = kOff;
    QStringView scanMode = kScanModes[0];
    QStringView dwellTime = u"5.0秒";
    QStringView revertChannel = kRevertChannels[0];
    QStringView resumeTime = u"5.0秒";
    bool fixOption = false;
};
inline constexpr StartupValues kStartupValues{};

// The configuration as the program starts: start-up values, NUL-filled records.
RadioConfiguration startupConfiguration();

// The values File/New assigns, in the order it assigns them: the start-up values, but for the
// priority channel. Settings it leaves alone (band, priority scan, scan list, fix option,
// record 0, Reserved) are not here.
struct ResetValues {
    QStringView model = kStartupValues.model;
    QStringView squelchLevel = kStartupValues.squelchLevel;
    QStringView timeOutTimer = kStartupValues.timeOutTimer;
    bool scanEnabled = kStartupValues.scanEnabled;
    bool batterySave = kStartupValues.batterySave;
    bool beep = kStartupValues.beep;
    QStringView scanMode = kStartupValues.scanMode;
    QStringView dwellTime = kStartupValues.dwellTime;
    QStringView revertChannel = kStartupValues.revertChannel;
    QStringView resumeTime = kStartupValues.resumeTime;
    QStringView priorityChannel = u"CH01";
    QStringView monitorKey = kStartupValues.monitorKey;
    QStringView bandwidth = kStartupValues.bandwidth;
};
inline constexpr ResetValues kResetValues{};

}  // namespace zq::model
