#include "device_access.h"

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace zq::cli {

QString permissionAdvice(const QString& device) {
    if (!QFileInfo::exists(device)) return {};
    if (::access(QFile::encodeName(device).constData(), R_OK | W_OK) == 0) return {};
    const QString group = QFileInfo(device).group();
    return QStringLiteral(
               "you may not use %1; join the group '%2' (for example: sudo usermod -aG "
               "%2 $USER) and log in again")
        .arg(device, group);
}

}  // namespace zq::cli
