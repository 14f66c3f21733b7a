// SPDX-License-Identifier: GPL-3.0-or-later
#include "radio_configuration.h"

#include "setting_table.h"

namespace zq::model {

// Writes each setting's start-up value through the setting table's member pointers into a
// default-constructed configuration; the channels keep their default state.
RadioConfiguration startupConfiguration() {
    RadioConfiguration config;
    for (const SettingEntry& entry : kSettingTable) {
        switch (entry.kind) {
            case SettingKind::List:
                // A list stores the file text of its startupItem, not the display text.
                config.settings.*entry.text = startupText(entry.id).toString();
                break;
            case SettingKind::Check:
                config.settings.*entry.check = entry.startupChecked;
                break;
            case SettingKind::Boxes:
                // scanList is value-initialised, so every box is already false.
                break;  // none ticked
        }
    }
    return config;
}

}  // namespace zq::model
