// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/login_dialog.h"

#include "app/artwork.h"
#include "app/twips.h"
#include "i18n/shown_text.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace zq::app {

namespace {

// The designed window, 3750 x 1545 twips.
constexpr QSize kDesignedSize = twips(0, 0, 3750, 1545).size();
// The room kept between a label and its text box, between rows, and at the window's edges.
constexpr int kGap = 4;
constexpr int kEdge = 8;

template <typename W>
W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace

LoginDialog::LoginDialog(const service::ServiceCredentials& credentials,
                         service::ServiceState& state, editor::Prompter& prompter,
                         link::Clock& clock, std::function<void()> openCalibration, QWidget* parent)
    : QDialog(parent),
      credentials_(credentials),
      state_(state),
      prompter_(prompter),
      clock_(clock),
      openCalibration_(std::move(openCalibration)) {
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(tr("登录"));
    setWindowIcon(programIcon());
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* userLabel = named(new QLabel(tr("用户名称(&U):"), this), "lblLabels_0");
    userName_ = named(new QLineEdit(credentials_.user(), this), "txtUserName");
    userName_->setMaxLength(static_cast<int>(service::kUserNameLimit));
    userLabel->setBuddy(userName_);
    auto* passwordLabel = named(new QLabel(tr("密码(&P):"), this), "lblLabels_1");
    password_ = named(new QLineEdit(this), "txtPassword");
    password_->setEchoMode(QLineEdit::Password);
    password_->setMaxLength(static_cast<int>(service::kPasswordLimitBytes));
    // Every character of the password shows as "*".
    password_->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    passwordLabel->setBuddy(password_);
    auto* ok = named(new QPushButton(tr("确定"), this), "cmdOK");
    ok->setDefault(true);
    auto* cancel = named(new QPushButton(tr("取消"), this), "cmdCancel");
    connect(ok, &QPushButton::clicked, this, &LoginDialog::checkCredentials);
    // QDialog takes Esc as a press of Cancel.
    connect(cancel, &QPushButton::clicked, this, &LoginDialog::reject);
    layOut(*userLabel, *passwordLabel, *ok, *cancel);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// The designed places, moved apart only as far as the font in use needs: the text boxes start
// after the wider label, a row starts below the one above it, and the window grows to hold
// them all. Nothing is laid out against the window's size before it has one.
void LoginDialog::layOut(QLabel& userLabel, QLabel& passwordLabel, QPushButton& ok,
                         QPushButton& cancel) {
    QRect userText = grownToFit(userLabel, twips(105, 150, 1080, 270));
    QRect passwordText = grownToFit(passwordLabel, twips(105, 540, 1080, 270));
    QRect userBox = grownToFit(*userName_, twips(1200, 120, 2325, 345));
    QRect passwordBox = grownToFit(*password_, twips(1200, 480, 2325, 345));
    QRect okButton = grownToFit(ok, twips(495, 1020, 1140, 390));
    QRect cancelButton = grownToFit(cancel, twips(2100, 1020, 1140, 390));

    const int boxLeft =
        std::max(userBox.left(), std::max(userText.right(), passwordText.right()) + 1 + kGap);
    userBox.moveLeft(boxLeft);
    passwordBox.moveLeft(boxLeft);
    passwordBox.moveTop(std::max(passwordBox.top(), userBox.bottom() + 1 + kGap));
    // Each label stays level with its box.
    userText.moveCenter({userText.center().x(), userBox.center().y()});
    passwordText.moveCenter({passwordText.center().x(), passwordBox.center().y()});
    const int buttonsTop = std::max(okButton.top(), passwordBox.bottom() + 1 + 2 * kGap);
    okButton.moveTop(buttonsTop);
    cancelButton.moveTop(buttonsTop);
    cancelButton.moveLeft(std::max(cancelButton.left(), okButton.right() + 1 + 2 * kGap));

    userLabel.setGeometry(userText);
    passwordLabel.setGeometry(passwordText);
    userName_->setGeometry(userBox);
    password_->setGeometry(passwordBox);
    ok.setGeometry(okButton);
    cancel.setGeometry(cancelButton);
    const int right = std::max({userBox.right(), passwordBox.right(), cancelButton.right()});
    const int bottom = std::max(okButton.bottom(), cancelButton.bottom());
    setFixedSize(std::max(kDesignedSize.width(), right + 1 + kEdge),
                 std::max(kDesignedSize.height(), bottom + 1 + kEdge));
}

void LoginDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    password_->setFocus();
}

void LoginDialog::checkCredentials() {
    // No password opens a damaged file; saying the password is wrong would send the technician
    // guessing.
    if (credentials_.source() == service::ServiceCredentials::Source::Damaged) {
        prompter_.tell(tr("服务登录文件已损坏，所有登录都被拒绝：\n%1\n请用 zq572ctl "
                          "service-password 重新设置密码。")
                           .arg(QDir::toNativeSeparators(credentials_.path())),
                       QStringLiteral(QT_TRANSLATE_NOOP("zq572", "登录")),
                       editor::MessageIcon::Warning);
        return;
    }
    if (!credentials_.accepts(userName_->text(), password_->text())) {
        prompter_.tell(QStringLiteral(QT_TRANSLATE_NOOP("zq572", "无效的密码，请重试!")),
                       QStringLiteral(QT_TRANSLATE_NOOP("zq572", "登录")),
                       editor::MessageIcon::None);
        // The next typing replaces the wrong password.
        password_->setFocus();
        password_->selectAll();
        return;
    }
    loginSucceeded_ = true;
    state_.unlocked = true;
    hide();
    openCalibration_();
    clock_.waitMs(kCloseDelayMs);
    accept();
}

void LoginDialog::reject() {
    loginSucceeded_ = false;
    QDialog::reject();
}

}  // namespace zq::app
