// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen_font.h"

#include "files/report_printer.h"

#include <QApplication>
#include <QFont>

namespace zq::app {

void useScreenFont() {
#ifdef Q_OS_WIN
    QFont font = QApplication::font();
    // Only the families change; the default font's size and style stay, and widgets take the new
    // application font.
    font.setFamilies(files::chineseFontFamilies());
    QApplication::setFont(font);
#endif
}

}  // namespace zq::app
