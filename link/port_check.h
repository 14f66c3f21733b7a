// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace zq::link {

// Whether a device can be opened as a read or a write opens it, and when not, why.
enum class PortAccess {
    Usable,
    Missing,       // no such device: the cable is not plugged in
    Busy,          // another program has it open
    NotPermitted,  // this user may not open it (Windows has no such case for ports)
    NotSerial,     // no serial port: the console, a virtual console, a file (not on Windows)
    Failed,        // anything else, in the system's words
};

struct PortCheck {
    PortAccess access = PortAccess::Failed;
    QString device;
    // Busy: the programs that hold it, "ModemManager (pid 812)", where the system tells
    // (Windows never does).
    QStringList holders;
    // NotPermitted: the group whose members may use it.
    QString group;
    // Failed: what the system said.
    QString error;
};

// The group whose members may use the device, when it exists and this user may not open it;
// nothing otherwise, and always on Windows, which gives ports to no groups. Nothing is opened.
std::optional<QString> groupToJoin(const QString& device);

// Opens the device and closes it again at once (nothing is sent), unless it is missing or this
// user may not open it.
PortCheck checkPort(const QString& device);

// The programs that hold the device open: those named by its lock file and those whose open
// files include it, as far as this user may see them. None on Windows, which does not tell.
QStringList programsHolding(const QString& device);

// "DEVICE: in use by NAME (pid N), ...", or by another program where none can be named.
QString inUseText(const QString& device);

}  // namespace zq::link
