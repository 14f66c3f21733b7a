// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zq::service {

// What service mode keeps for the whole run, owned by the main window and lent to the login and
// calibration windows each time they open.
struct ServiceState {
    // A technician has logged in; the calibration window then opens without the login.
    bool unlocked = false;
    // The calibration window is to close itself the next time it is activated (its handshake or
    // its frequency step failed).
    bool calibrationClosePending = false;
    // The value of the power, battery or squelch step last entered or adjusted (0..255).
    int adjustValue = 0;
};

}  // namespace zq::service
