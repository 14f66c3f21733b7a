// SPDX-License-Identifier: GPL-3.0-or-later
// The service-mode command and its login window, with real widgets, against a credentials file
// of the test's own.
#include "app/login_dialog.h"
#include "service/service_credentials.h"
#include "window_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace zq::test_support {
namespace {

class ServiceLoginTest : public ::testing::Test {
  protected:
    // Types into the login window and presses its button (or Enter), as a technician would.
    static void logIn(QDialog& login, const QString& user, const QString& password) {
        login.show();
        auto* name = login.findChild<QLineEdit*>(QStringLiteral("txtUserName"));
        auto* secret = login.findChild<QLineEdit*>(QStringLiteral("txtPassword"));
        name->setText(user);
        secret->clear();
        QTest::keyClicks(secret, password);
        login.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    }

    WindowUnderTest w;
};

TEST_F(ServiceLoginTest, WrongLoginsAreToldAndRetriedWithThePasswordSelected) {
    const std::vector<std::pair<QString, QString>> wrong{
        {"zemlo", "80716"}, {"Zemlo", "80716 "}, {" Zemlo", "80716"},
        {"Zemlo", ""},      {"Zemlo", "8071"},   {"Zemlo", "807160"},
    };
    w.dialogs.onModal = [&](QDialog& login) {
        login.show();
        auto* secret = login.findChild<QLineEdit*>(QStringLiteral("txtPassword"));
        EXPECT_EQ(login.focusWidget(), secret);
        EXPECT_EQ(login.findChild<QLineEdit*>(QStringLiteral("txtUserName"))->text(), "Zemlo");
        EXPECT_EQ(secret->echoMode(), QLineEdit::Password);
        for (const auto& [user, password] : wrong) {
            SCOPED_TRACE((user + "/" + password).toStdString());
            logIn(login, user, password);
            ASSERT_FALSE(w.prompter.shown.empty());
            const RecordingPrompter::Shown told = w.prompter.shown.back();
            EXPECT_EQ(told.text, QStringLiteral("无效的密码，请重试!"));
            EXPECT_EQ(told.title, QStringLiteral("登录"));
            EXPECT_EQ(told.icon, editor::MessageIcon::None);
            EXPECT_TRUE(login.isVisible());
            EXPECT_EQ(secret->selectedText(), secret->text());
            EXPECT_EQ(login.focusWidget(), secret);
        }
        // Cancel (Esc) closes the window and leaves service mode locked.
        QTest::keyClick(&login, Qt::Key_Escape);
        EXPECT_FALSE(login.isVisible());
    };
    (*w.window).openServiceMode();
    EXPECT_EQ(w.prompter.shown.size(), wrong.size());
    EXPECT_FALSE((*w.window).serviceState().unlocked);
    // Locked still: the next use asks again.
    (*w.window).openServiceMode();
    EXPECT_EQ(w.dialogs.asked.back().title, QStringLiteral("frmLogin"));
}

TEST_F(ServiceLoginTest, TheRightLoginUnlocksForTheRestOfTheRun) {
    int calibrationsOpened = 0;
    bool loginHiddenMeanwhile = false;
    w.dialogs.onModal = [&](QDialog& dialog) {
        if (dialog.objectName() == QLatin1String("Dialog")) {
            ++calibrationsOpened;
            return;
        }
        logIn(dialog, QStringLiteral("Zemlo"), QStringLiteral("80716"));
        loginHiddenMeanwhile = !dialog.isVisible();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(static_cast<app::LoginDialog&>(dialog).loginSucceeded());
    };
    (*w.window).openServiceMode();
    EXPECT_TRUE((*w.window).serviceState().unlocked);
    EXPECT_TRUE(loginHiddenMeanwhile);
    EXPECT_EQ(calibrationsOpened, 1);
    EXPECT_TRUE(w.prompter.shown.empty());
    // Unlocked: no login any more.
    const std::size_t asked = w.dialogs.asked.size();
    (*w.window).runToolbarKey(QStringLiteral("A6"));
    ASSERT_EQ(w.dialogs.asked.size(), asked + 1);
    EXPECT_EQ(w.dialogs.asked.back().title, QStringLiteral("Dialog"));
    EXPECT_EQ(calibrationsOpened, 2);
}

// The login lives beside the settings file, as a salted hash that never holds the password.
TEST_F(ServiceLoginTest, CredentialsFileIsCreatedWithTheDefaultsAndHoldsNoPassword) {
    const QString path = (*w.window).credentialsPath();
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(w.settings.path()).absoluteFilePath());
    EXPECT_FALSE(QFile::exists(path));
    const service::ServiceCredentials created = service::ServiceCredentials::loadOrCreate(path);
    EXPECT_EQ(created.source(), service::ServiceCredentials::Source::Created);
    const QByteArray text = readAll(path);
    EXPECT_TRUE(text.contains("user=Zemlo"));
    EXPECT_FALSE(text.contains("80716"));
#ifndef Q_OS_WIN  // on Windows the file's access list keeps it private (storage's tests)
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());
#endif

    const service::ServiceCredentials read = service::ServiceCredentials::loadOrCreate(path);
    EXPECT_EQ(read.source(), service::ServiceCredentials::Source::Read);
    EXPECT_TRUE(read.accepts("Zemlo", "80716"));
    EXPECT_FALSE(read.accepts("Zemlo", "80717"));
    EXPECT_FALSE(read.accepts("Zemlo2", "80716"));
}

// A damaged file refuses every login, is left as it is, and the default password no longer
// works; only a missing file is created anew.
TEST_F(ServiceLoginTest, DamagedCredentialsRefuseEveryLoginAndStayAsTheyAre) {
    const QString path = (*w.window).credentialsPath();
    service::ServiceCredentials::loadOrCreate(path);
    const QByteArray good = readAll(path);
    const std::vector<std::pair<const char*, QByteArray>> damaged{
        {"empty", QByteArray()},
        {"truncated", good.left(good.size() / 2)},
        {"garbage", QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11)},
        {"weak hash", QString::fromLatin1(good)
                          .replace(QRegularExpression("iterations=\\d+"), "iterations=1")
                          .toLatin1()},
    };
    for (const auto& [name, bytes] : damaged) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(writeAll(path, bytes));
        const service::ServiceCredentials c = service::ServiceCredentials::loadOrCreate(path);
        EXPECT_EQ(c.source(), service::ServiceCredentials::Source::Damaged);
        EXPECT_FALSE(c.accepts("Zemlo", "80716"));
        EXPECT_EQ(readAll(path), bytes);
    }
    // Through the window: the file is said to be damaged (never that the password is wrong,
    // which would send the technician guessing), and the service mode stays locked.
    w.dialogs.onModal = [&](QDialog& login) { logIn(login, "Zemlo", "80716"); };
    (*w.window).openServiceMode();
    ASSERT_EQ(w.prompter.shown.size(), 1u);
    EXPECT_TRUE(w.prompter.shown[0].text.startsWith(QStringLiteral("服务登录文件已损坏")))
        << w.prompter.shown[0].text.toStdString();
    EXPECT_TRUE(w.prompter.shown[0].text.contains(QDir::toNativeSeparators(path)));
    EXPECT_FALSE((*w.window).serviceState().unlocked);
}

TEST(ServiceCredentials, ANewPasswordReplacesTheOldOne) {
    TempFolder folder;
    const QString path = folder.file("login.conf");
    QString error;
    ASSERT_TRUE(service::ServiceCredentials::make("Zemlo", "s3cret!").save(path, error))
        << error.toStdString();
    const service::ServiceCredentials c = service::ServiceCredentials::loadOrCreate(path);
    EXPECT_TRUE(c.accepts("Zemlo", "s3cret!"));
    EXPECT_FALSE(c.accepts("Zemlo", "80716"));
    EXPECT_FALSE(readAll(path).contains("s3cret"));
}

}  // namespace
}  // namespace zq::test_support
