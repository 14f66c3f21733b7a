// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>

#include <functional>

namespace zq::app {

// Form2: shown first, with the busy pointer over the whole program for 3000 ms; then it shows
// the main window, once, and closes.
class SplashWindow final : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kShowMs = 3000;

    // `showMainWindow` creates and shows the main window when the time is up.
    explicit SplashWindow(std::function<void()> showMainWindow, QWidget* parent = nullptr);
    ~SplashWindow() override;

    const QTimer& timer() const { return timer_; }

    // The timer fired: normal pointer, main window, splash closed. A second firing does nothing.
    void timeUp();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    std::function<void()> showMainWindow_;
    QTimer timer_;
    bool started_ = false;
    bool done_ = false;
};

}  // namespace zq::app
