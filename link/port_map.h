// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <map>

namespace zq::storage {
class SystemCalls;
}

namespace zq::link {

// Which device stands behind COMn. The port menu only knows COM1..COM4; the file "ports.conf"
// beside the settings file can send each of them to any device (a USB adapter with another
// name, a pseudo-terminal of the radio emulator):
//
//     # lines COMn=DEVICE; blank lines, comments and anything else are ignored
//     COM1=/dev/ttyUSB3
//     COM2=/tmp/zq572-radio
//
// Without a line, COMn is "COMn" on Windows and /dev/ttyUSB(n-1) elsewhere.
class PortMap {
  public:
    PortMap() = default;

    // The lines of a ports.conf text; later lines for the same port win.
    static PortMap fromText(QStringView text);
    // A missing or unreadable file gives the defaults. The file is never read through a
    // symbolic link, nor when it is a pipe, a device or larger than a settings file can be
    // (storage::kSettingsSizeLimit), nor when another user owns it and others may change it
    // (storage::readSettingsFile): those give the defaults and problem() says why. It is read
    // through `calls`, the system's own when none.
    static PortMap fromFile(const QString& path, const storage::SystemCalls* calls = nullptr);
    // Why the file was not read ("PATH: reason"), when it was there but refused; else empty.
    const QString& problem() const { return problem_; }

    static QString defaultDevice(int portNumber);
    QString deviceFor(int portNumber) const;
    // A name the user typed: "COMn" (any case) goes through the map, a path is made absolute,
    // and a bare name is a device under /dev ("ttyS0"), as the serial port takes it. On Windows
    // any other name is a device name used as it is ("\\.\COM12").
    QString resolve(const QString& name) const;

    const std::map<int, QString>& entries() const { return entries_; }

    // A ports.conf text with COMn=DEVICE for each of `devices`: a line that set such a port is
    // replaced where it stood (later ones for it dropped, since they would win), every other
    // line (comments, other ports) is kept, and ports the text did not have are added at the end.
    static QString rewriteText(QStringView original, const std::map<int, QString>& devices);
    // Rewrites the file at `path` so (whole or not at all, never through a link, never after a
    // failed write, never keeping the lines of a file fromFile refuses); false with the reason in
    // `error`.
    static bool rewriteFile(const QString& path, const std::map<int, QString>& devices,
                            QString& error);

  private:
    std::map<int, QString> entries_;
    QString problem_;
};

inline constexpr QStringView kPortsFileName = u"ports.conf";

}  // namespace zq::link
