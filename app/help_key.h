// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace zq::app {

// The help page for a window of the program and the control in it that has the focus: the
// channel or settings page for the main window's panels, the service-mode page for the login
// and calibration windows, the ports page for the port settings, the messages page for a
// message box, and so on; the overview where no page fits better.
QString helpTopicFor(const QWidget& window, const QWidget* focus);

// F1 anywhere in the program: hands the window that has the key, and its page, to `open`.
// Installed on the application, so that it also reaches the modal windows, which take every
// other key themselves (the calibration window).
class HelpKey final : public QObject {
  public:
    using Open = std::function<void(QWidget& window, const QString& topic)>;
    HelpKey(Open open, QObject* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Open open_;
};

}  // namespace zq::app
