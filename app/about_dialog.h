// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

namespace zq::app {

// frmAbout: the program's name, version and release date, the makers' lines; "确定", Enter and
// Esc close it.
class AboutDialog final : public QDialog {
    Q_OBJECT
  public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace zq::app
