// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/serial_link.h"
#include "link/settings_file.h"

#include <cstdint>

namespace zq::link {

// The port menu's choices COM1..COM4.
inline constexpr int kFirstPortNumber = 1;
inline constexpr int kLastPortNumber = 4;

// The chosen port: PortNumber, the menu item that carries the check mark, and their settings
// file. The menu shows checkedPort(); the link is passed in by the caller that owns it.
class PortSelection {
  public:
    explicit PortSelection(SettingsFile file);

    // PortNumber: 0 until a port is chosen or restored; may hold a stored value outside 1..4.
    int portNumber() const { return portNumber_; }
    // The checked menu item, 1..4; COM1 until another is chosen or restored.
    int checkedPort() const { return checkedPort_; }

    // ReadData: restores PortNumber from the settings file; a stored 1..4 also moves the check
    // mark and sets the link's port number (which the link ignores while open). An empty or
    // 1-byte file changes nothing; another value changes PortNumber only.
    void readData(SerialLink& link);
    // WriteData: stores PortNumber; false when the file could not be written.
    bool writeData() const;
    // SelectPort: the action of menu item COMn. Every step runs even when an earlier one fails:
    // check item n, close the port, set the port number, store it, open the port. False (and
    // nothing done) for n outside 1..4; otherwise whether the port opened.
    bool selectPort(int n, SerialLink& link);

    const SettingsFile& settingsFile() const { return file_; }

  private:
    SettingsFile file_;
    std::int16_t portNumber_ = 0;
    int checkedPort_ = kFirstPortNumber;
};

}  // namespace zq::link
