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

// The configuration as the program starts: the settings' start-up values (setting_table.h),
// NUL-filled records.
RadioConfiguration startupConfiguration();

}  // namespace zq::model
