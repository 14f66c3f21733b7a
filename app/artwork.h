// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

namespace zq::app {

// The program's images, drawn for it as scalable pictures, sharp at any scale.
QIcon programIcon();
// A toolbar image: "new", "open", "save", "read", "write", "service".
QIcon toolbarIcon(const QString& name);
// Path of a picture in the program's resources ("splash", "about").
QString picturePath(const QString& name);

}  // namespace zq::app
