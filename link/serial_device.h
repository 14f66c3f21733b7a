// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether a device can be a radio's port at all (Linux and other POSIX systems; Windows names
// only COM ports).

#include <QString>

namespace zq::link {

// What a device's numbers say of it as a port.
enum class PortKind {
    Serial,     // the other end of a pseudo-terminal (the emulator's ports): majors 136..143
    NotSerial,  // no character device (a file, a folder, a pipe), a virtual console (major 4
                // below minor 64: /dev/tty0../dev/tty63) or the console and the terminals
                // major 5 stands for (/dev/tty, /dev/console, /dev/ptmx)
    AskDevice,  // anything else: a serial line is known by answering as one (answersAsSerialLine)
};

// By the device's type and numbers alone.
PortKind portKindOf(bool characterDevice, unsigned major, unsigned minor);

// By the device at `device` (a link to one is followed), nothing opened; AskDevice when there is
// nothing there, which the opening tells about in its own words.
PortKind portKindOf(const QString& device);

// Whether the open device answers as a serial line: a terminal whose serial settings can be
// read (TIOCGSERIAL: ttyS*, ttyUSB*, ttyACM*, ...).
bool answersAsSerialLine(int fd);

// Whether `device` can be a radio's port: a serial line or a pseudo-terminal; the device is
// opened (without becoming this program's terminal, without waiting) only when its numbers do not
// tell. A device that cannot be opened counts as a port: opening it tells what is wrong.
bool isSerialPort(const QString& device);

}  // namespace zq::link
