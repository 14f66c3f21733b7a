#include "radio_configuration.h"

#include "value_lists.h"

namespace zq::model {

RadioConfiguration startupConfiguration() {
    RadioConfiguration config;
    Settings& s = config.settings;
    s.model = kModels[0].toString();
    s.band = kBands[kStartupBandPosition].text.toString();
    s.bandwidth = QStringLiteral("Wide");
    s.squelchLevel = QStringLiteral("5级");
    s.timeOutTimer = QStringLiteral("180秒");
    s.monitorKey = QStringLiteral("SQ off");
    s.batterySave = true;
    s.beep = true;
    s.scanEnabled = false;
    s.priorityScan = false;
    s.priorityChannel = kOff.toString();
    s.scanMode = kScanModes[0].toString();
    s.dwellTime = QStringLiteral("5.0秒");
    s.revertChannel = kRevertChannels[0].toString();
    s.resumeTime = QStringLiteral("5.0秒");
    s.fixOption = false;
    return config;
}

}  // namespace zq::model
