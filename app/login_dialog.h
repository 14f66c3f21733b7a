// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/prompter.h"
#include "link/clock.h"
#include "service/service_credentials.h"
#include "service/service_state.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zq::app {

// frmLogin: the gate of service mode. A correct user name and password unlock service mode for
// the rest of the run and open the calibration window; a wrong one is told and may be retried
// as often as the technician likes.
class LoginDialog final : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kCloseDelayMs = 100;

    // `openCalibration` opens the calibration window modally and returns when it has closed.
    LoginDialog(const service::ServiceCredentials& credentials, service::ServiceState& state,
                editor::Prompter& prompter, link::Clock& clock,
                std::function<void()> openCalibration, QWidget* parent = nullptr);

    // LoginSucceeded: true after a successful check, false after Cancel.
    bool loginSucceeded() const { return loginSucceeded_; }

    // cmdOK: the credential check.
    void checkCredentials();

  protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

  private:
    void layOut(QLabel& userLabel, QLabel& passwordLabel, QPushButton& ok, QPushButton& cancel);

    const service::ServiceCredentials& credentials_;
    service::ServiceState& state_;
    editor::Prompter& prompter_;
    link::Clock& clock_;
    std::function<void()> openCalibration_;
    QLineEdit* userName_;
    QLineEdit* password_;
    bool loginSucceeded_ = false;
};

}  // namespace zq::app
