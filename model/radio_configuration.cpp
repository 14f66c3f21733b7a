// SPDX-License-Identifier: GPL-3.0-or-later
#include "radio_configuration.h"

#include "value_lists.h"

namespace zq::model {

RadioConfiguration startupConfiguration() {
    const StartupValues& v = kStartupValues;
    RadioConfiguration config;
    Settings& s = config.settings;
    s.model = v.model.toString();
    s.band = v.band.toString();
    s.bandwidth = v.bandwidth.toString();
    s.squelchLevel = v.squelchLevel.toString();
    s.timeOutTimer = v.timeOutTimer.toString();
    s.monitorKey = v.monitorKey.toString();
    s.batterySave = v.batterySave;
    s.beep = v.beep;
    s.scanEnabled = v.scanEnabled;
    s.priorityScan = v.priorityScan;
    s.priorityChannel = v.priorityChannel.toString();
    s.scanMode = v.scanMode.toString();
    s.dwellTime = v.dwellTime.toString();
    s.revertChannel = v.revertChannel.toString();
    s.resumeTime = v.resumeTime.toString();
    s.fixOption = v.fixOption;
    return config;
}

}  // namespace zq::model
