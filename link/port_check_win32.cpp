// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/port_check.h"

#include "link/win32_com_port.h"

namespace zq::link {

// Windows does not say which program has a port open.
QStringList programsHolding(const QString&) {
    return {};
}

std::optional<QString> groupToJoin(const QString&) {
    return std::nullopt;
}

// A port is opened for one program at a time, so opening it is the whole check; rights to a
// port are not given per user on Windows, so it is never NotPermitted.
PortCheck checkPort(const QString& device) {
    PortCheck check;
    check.device = device;
    Win32ComPort port;
    const unsigned long code = port.open(device.toStdWString());
    if (code == 0) {
        port.close();
        check.access = PortAccess::Usable;
        return check;
    }
    switch (classifyOpenError(code)) {
        case Win32OpenFailure::Missing:
            check.access = PortAccess::Missing;
            break;
        case Win32OpenFailure::Busy:
            check.access = PortAccess::Busy;
            break;
        case Win32OpenFailure::Other:
            check.access = PortAccess::Failed;
            check.error = QString::fromStdWString(win32ErrorText(code));
            break;
    }
    return check;
}

}  // namespace zq::link
