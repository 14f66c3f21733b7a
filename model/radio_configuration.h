#pragma once

#include "channel_record.h"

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

// The configuration as the program starts: start-up values, NUL-filled records.
RadioConfiguration startupConfiguration();

// The values File/New assigns, in the order it assigns them. Settings it leaves alone (band,
// priority scan, scan list, fix option, record 0, Reserved) are not here.
struct ResetValues {
    QStringView model = u"ZQ-572";
    QStringView squelchLevel = u"5级";
    QStringView timeOutTimer = u"180秒";
    bool scanEnabled = false;
    bool batterySave = true;
    bool beep = true;
    QStringView scanMode = u"载波控制方式";
    QStringView dwellTime = u"5.0秒";
    QStringView revertChannel = u"Last call";
    QStringView resumeTime = u"5.0秒";
    QStringView priorityChannel = u"CH01";
    QStringView monitorKey = u"SQ off";
    QStringView bandwidth = u"Wide";
};
inline constexpr ResetValues kResetValues{};

}  // namespace zq::model
