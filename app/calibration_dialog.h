// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/prompter.h"
#include "link/clock.h"
#include "link/serial_link.h"
#include "service/calibration.h"
#include "service/service_state.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;

namespace zq::app {

// The calibration's warnings through the window's questions and messages: title "系统信息",
// warning icon, one OK button.
class PrompterCalibrationMessages final : public service::CalibrationMessages {
  public:
    explicit PrompterCalibrationMessages(editor::Prompter& prompter) : prompter_(prompter) {}
    void warn(const QString& text) override {
        prompter_.tell(text, service::kSystemInfoTitle, editor::MessageIcon::Warning);
    }

  private:
    editor::Prompter& prompter_;
};

// The calibration window "测试模式" (Dialog). It holds nothing of its own: it draws the state of
// its service::Calibration and hands it every event. The opening sequence runs when the window
// is first shown, before it becomes visible; the window closes itself when the calibration says
// so on activation. Only the close box closes it: no key does (not even Esc), and only the
// right and left arrows and Enter act, on the window, one exchange at a time.
//
// The link is the main window's, open already; the window never opens, closes or configures it.
class CalibrationDialog final : public QDialog {
    Q_OBJECT

  public:
    CalibrationDialog(link::SerialLink& link, link::Clock& clock, service::ServiceState& state,
                      service::CalibrationMessages& messages,
                      service::CalibrationRecorder* recorder = nullptr, QWidget* parent = nullptr);
    ~CalibrationDialog() override;

    const service::Calibration& calibration() const { return calibration_; }
    void setVisible(bool visible) override;

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void build();
    void showState();
    void stepBoxClicked(int step, bool ticked);

    service::Calibration calibration_;
    bool loaded_ = false;
    std::array<QCheckBox*, 4> boxes_{};
    std::array<QLabel*, 4> captions_{};
    std::array<QWidget*, 4> highlights_{};
    QLabel* instruction_ = nullptr;
    QLabel* scaleStart_ = nullptr;
    QLabel* scaleEnd_ = nullptr;
    QLabel* valueLine_ = nullptr;
};

}  // namespace zq::app
