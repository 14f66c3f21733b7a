#include "app/login_dialog.h"

#include "app/artwork.h"
#include "app/twips.h"
#include "i18n/shown_text.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace zq::app {

namespace {

// A control at its place, at least as large as its text needs.
template <typename W>
W* placed(W* widget, const char* name, QRect where) {
    widget->setObjectName(QString::fromLatin1(name));
    placeFitting(*widget, where);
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

    auto* userLabel =
        placed(new QLabel(tr("用户名称(&U):"), this), "lblLabels_0", twips(105, 150, 1080, 270));
    userName_ = placed(new QLineEdit(credentials_.user(), this), "txtUserName",
                       twips(1200, 120, 2325, 345));
    userLabel->setBuddy(userName_);
    auto* passwordLabel =
        placed(new QLabel(tr("密码(&P):"), this), "lblLabels_1", twips(105, 540, 1080, 270));
    password_ = new QLineEdit(this);
    password_->setEchoMode(QLineEdit::Password);
    // Every character of the password shows as "*".
    password_->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    placed(password_, "txtPassword", twips(1200, 480, 2325, 345));
    passwordLabel->setBuddy(password_);

    auto* ok = placed(new QPushButton(tr("确定"), this), "cmdOK", twips(495, 1020, 1140, 390));
    ok->setDefault(true);
    auto* cancel =
        placed(new QPushButton(tr("取消"), this), "cmdCancel", twips(2100, 1020, 1140, 390));
    connect(ok, &QPushButton::clicked, this, &LoginDialog::checkCredentials);
    // QDialog takes Esc as a press of Cancel.
    connect(cancel, &QPushButton::clicked, this, &LoginDialog::reject);

    // 3750 x 1545 twips, or taller where the font needs it.
    setFixedSize(std::max(250, ok->geometry().right() + 1),
                 std::max(103, cancel->geometry().bottom() + 8));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void LoginDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    password_->setFocus();
}

void LoginDialog::checkCredentials() {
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
