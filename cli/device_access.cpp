// SPDX-License-Identifier: GPL-3.0-or-later
#include "device_access.h"

#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace zq::cli {

#ifdef Q_OS_WIN

// Windows gives ports to whoever comes first, not to groups of users: a port it refuses is in
// use, which the port's own message says.
QString permissionAdvice(const QString&) {
    return {};
}

#else

QString permissionAdvice(const QString& device) {
    if (!QFileInfo::exists(device)) return {};
    if (::access(QFile::encodeName(device).constData(), R_OK | W_OK) == 0) return {};
    const QString group = QFileInfo(device).group();
    return QStringLiteral(
               "you may not use %1; join the group '%2' (for example: sudo usermod -aG "
               "%2 $USER) and log in again")
        .arg(device, group);
}

#endif

}  // namespace zq::cli
