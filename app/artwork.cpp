// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/artwork.h"

namespace zq::app {

QIcon programIcon() {
    return QIcon(QStringLiteral(":/images/zq572.svg"));
}

// toolbarIcon and picturePath build the same ":/images/<name>.svg" resource path; only toolbarIcon
// wraps it in an icon.
QIcon toolbarIcon(const QString& name) {
    return QIcon(QStringLiteral(":/images/%1.svg").arg(name));
}

QString picturePath(const QString& name) {
    return QStringLiteral(":/images/%1.svg").arg(name);
}

}  // namespace zq::app
