// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "i18n/shown_text.h"
#include "link/port_check.h"

#include <QString>

namespace zq::link {

// What a check found and what to do about it, as the port settings window shows it beside a
// COM port and as zq572ctl ports notes it. `ownDevice`, the port the window itself has open,
// is busy only for others.
QString portCheckText(const PortCheck& check, i18n::Reader reader, const QString& ownDevice = {});

// For a device that is no serial port (the console, a virtual console, a file): why it is not
// used as one.
QString notSerialText(const QString& device, i18n::Reader reader);

// For a device that exists but that this user may not open: the advice to join the group that
// owns it. Empty otherwise, and always on Windows, which has no such groups.
QString permissionAdvice(const QString& device, i18n::Reader reader);

}  // namespace zq::link
