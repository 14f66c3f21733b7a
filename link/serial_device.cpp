// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/serial_device.h"

#include <QFile>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <linux/serial.h>

namespace zq::link {

namespace {

constexpr unsigned kFirstPtySlaveMajor = 136;
constexpr unsigned kLastPtySlaveMajor = 143;
constexpr unsigned kVirtualConsoleMajor = 4;
constexpr unsigned kFirstSerialMinorOfMajor4 = 64;  // ttyS0 is 4:64
constexpr unsigned kConsoleMajor = 5;

}  // namespace

PortKind portKindOf(bool characterDevice, unsigned major, unsigned minor) {
    if (!characterDevice) return PortKind::NotSerial;
    // Pseudo-terminal slave majors are known as serial from their numbers alone, so the emulator's
    // ports are never opened to ask. A device numbered 136:3 lands here.
    if (major >= kFirstPtySlaveMajor && major <= kLastPtySlaveMajor) return PortKind::Serial;
    // Major 4 holds both the virtual consoles (minors 0..63) and the first serial lines (64 and
    // up), so only the minor tells them apart: 4:64 goes on to AskDevice.
    if (major == kVirtualConsoleMajor && minor < kFirstSerialMinorOfMajor4)
        return PortKind::NotSerial;
    if (major == kConsoleMajor) return PortKind::NotSerial;
    return PortKind::AskDevice;
}

PortKind portKindOf(const QString& device) {
    struct stat st {};
    // A path that cannot be stat'd is not ruled out here; the open that follows reports why it
    // failed.
    if (::stat(QFile::encodeName(device).constData(), &st) != 0) return PortKind::AskDevice;
    return portKindOf(S_ISCHR(st.st_mode), ::major(st.st_rdev), ::minor(st.st_rdev));
}

bool answersAsSerialLine(int fd) {
    serial_struct serial{};
    return ::isatty(fd) == 1 && ::ioctl(fd, TIOCGSERIAL, &serial) == 0;
}

bool isSerialPort(const QString& device) {
    switch (portKindOf(device)) {
        case PortKind::Serial:
            return true;
        case PortKind::NotSerial:
            return false;
        case PortKind::AskDevice:
            break;
    }
    const int fd =
        ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    // A device that will not open counts as a port, so that the real open states the reason.
    // O_NOCTTY and O_NONBLOCK keep the probe from becoming this process's terminal or blocking on
    // the line.
    if (fd < 0) return true;
    const bool serial = answersAsSerialLine(fd);
    ::close(fd);
    return serial;
}

}  // namespace zq::link
