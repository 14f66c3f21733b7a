// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/port_check.h"
#include "link/serial_device.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSerialPort>

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace zq::link {

namespace {

QString programName(qint64 pid) {
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    const QString name = comm.open(QIODevice::ReadOnly)
                             ? QString::fromLocal8Bit(comm.readAll()).trimmed()
                             : QString();
    return QStringLiteral("%1 (pid %2)").arg(name.isEmpty() ? QStringLiteral("?") : name).arg(pid);
}

// The names a UUCP-style lock file of the device may have: the device's own name, as serial
// programs commonly name it, and the serial port class's name for the path, given or real
// ("/dev/pts/3" gives "pts_3", "/tmp/radio" gives "_tmp_radio").
QStringList lockNames(const QString& device) {
    QStringList names{QFileInfo(device).fileName()};
    for (QString path : {device, QFileInfo(device).canonicalFilePath()}) {
        if (path.isEmpty()) continue;
        if (path.startsWith(QLatin1String("/dev/"))) path.remove(0, 5);
        path.replace(QLatin1Char('/'), QLatin1Char('_'));
        if (!names.contains(path)) names.append(path);
    }
    return names;
}

// The process named by a lock file of the device, as serial programs leave them.
qint64 lockHolder(const QString& device) {
    for (const QString& name : lockNames(device)) {
        for (const QString& folder : {QStringLiteral("/run/lock"), QStringLiteral("/var/lock")}) {
            QFile lock(QStringLiteral("%1/LCK..%2").arg(folder, name));
            if (!lock.open(QIODevice::ReadOnly)) continue;
            bool ok = false;
            const qint64 pid = lock.readLine().trimmed().toLongLong(&ok);
            if (ok && pid > 0 && QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid))) return pid;
        }
    }
    return 0;
}

// Whether someone holds the lock on the device itself that our links take when they open it.
bool deviceLocked(int fd) {
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result != 0 && errno == EWOULDBLOCK;
}

}  // namespace

QStringList programsHolding(const QString& device) {
    const QString target = QFileInfo(device).canonicalFilePath();
    QStringList holders;
    QList<qint64> seen;
    if (const qint64 pid = lockHolder(device)) {
        seen.append(pid);
        holders.append(programName(pid));
    }
    if (target.isEmpty()) return holders;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (!numeric || seen.contains(pid)) continue;
        // Other users' open files are hidden from us; those processes are simply not named.
        const QDir fds(proc.filePath(entry + QStringLiteral("/fd")));
        for (const QString& fd : fds.entryList(QDir::Files | QDir::System)) {
            if (QFileInfo(fds.filePath(fd)).symLinkTarget() != target) continue;
            seen.append(pid);
            holders.append(programName(pid));
            break;
        }
    }
    return holders;
}

std::optional<QString> groupToJoin(const QString& device) {
    const QFileInfo info(device);
    if (!info.exists() || ::access(QFile::encodeName(device).constData(), R_OK | W_OK) == 0)
        return std::nullopt;
    return info.group();
}

PortCheck checkPort(const QString& device) {
    PortCheck check;
    check.device = device;
    if (!QFileInfo::exists(device)) {
        check.access = PortAccess::Missing;
        return check;
    }
    if (std::optional<QString> group = groupToJoin(device)) {
        check.access = PortAccess::NotPermitted;
        check.group = std::move(*group);
        return check;
    }
    // Before the serial port class opens it: it would make the console a raw line.
    if (!isSerialPort(device)) {
        check.access = PortAccess::NotSerial;
        return check;
    }
    QSerialPort port;
    port.setPortName(device);
    if (port.open(QIODevice::ReadWrite)) {
        const bool locked = deviceLocked(static_cast<int>(port.handle()));
        port.close();
        if (!locked) {
            check.access = PortAccess::Usable;
            return check;
        }
        check.access = PortAccess::Busy;
        check.holders = programsHolding(device);
        return check;
    }
    check.error = port.errorString();
    check.holders = programsHolding(device);
    // The serial port class takes a lock file beside opening the device: a lock held elsewhere
    // shows as a permission or a locking error, however open the device itself is.
    const bool inUse = !check.holders.isEmpty() || port.error() == QSerialPort::PermissionError;
    check.access = inUse ? PortAccess::Busy : PortAccess::Failed;
    return check;
}

}  // namespace zq::link
