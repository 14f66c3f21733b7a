// SPDX-License-Identifier: GPL-3.0-or-later
// The windows around the main window: the splash and the About box; the channel entries' way
// of taking text in; and every window in both languages.
#include "app/about_dialog.h"
#include "app/entry_line_edit.h"
#include "app/fleet_write_dialog.h"
#include "app/help_window.h"
#include "app/login_dialog.h"
#include "app/main_window.h"
#include "app/message_box_prompter.h"
#include "app/port_settings_dialog.h"
#include "app/screen_fit.h"
#include "app/splash_window.h"
#include "editor/form_state.h"
#include "tests/app/spoken_language.h"
#include "tests/app/window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace zq::app {
namespace {

TEST(SplashWindow, ShowsTheBusyPointerForItsTimeThenTheMainWindowOnce) {
    int mainWindowsShown = 0;
    SplashWindow splash([&] { ++mainWindowsShown; });
    EXPECT_EQ(splash.objectName(), QStringLiteral("Form2"));
    EXPECT_FALSE(splash.timer().isActive());
    splash.show();
    EXPECT_TRUE(splash.timer().isActive());
    EXPECT_TRUE(splash.timer().isSingleShot());
    EXPECT_EQ(splash.timer().interval(), 3000);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_EQ(mainWindowsShown, 0);

    splash.timeUp();
    splash.timeUp();
    EXPECT_EQ(mainWindowsShown, 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(splash.timer().isActive());
}

TEST(AboutDialog, ClosesWithItsButtonEnterAndEsc) {
    const std::vector<std::function<void(AboutDialog&)>> ways{
        [](AboutDialog& d) { d.findChild<QPushButton*>("cmdOK")->click(); },
        [](AboutDialog& d) { QTest::keyClick(&d, Qt::Key_Return); },
        [](AboutDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
    };
    for (std::size_t i = 0; i < ways.size(); ++i) {
        SCOPED_TRACE(i);
        AboutDialog about;
        EXPECT_EQ(about.windowTitle(), QStringLiteral("关于ZQ-572对讲机编程软件"));
        about.show();
        ways[i](about);
        EXPECT_FALSE(about.isVisible());
    }
}

// The real message boxes: title, icon, text, Chinese buttons, and the answer taken from the
// button pressed.
TEST(MessageBoxPrompter, ShowsBoxesWithTheirTitlesIconsAndButtons) {
    struct Seen {
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;
    };
    MessageBoxPrompter prompter;
    Seen seen;
    const auto answerWith = [&](const QString& press) {
        QTimer::singleShot(0, [&seen, press] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = {box->windowTitle(), box->text(), box->icon(), {}};
            for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
            seen.buttons.sort();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == press) b->click();
        });
    };
    answerWith(QStringLiteral("取消"));
    EXPECT_FALSE(prompter.askOkCancel(QStringLiteral("改变?"), QStringLiteral("请确认")));
    EXPECT_EQ(seen.title, QStringLiteral("请确认"));
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.buttons, QStringList({"取消", "确定"}));
    answerWith(QStringLiteral("确定"));
    EXPECT_TRUE(prompter.askOkCancel(QStringLiteral("改变?"), QStringLiteral("请确认")));

    answerWith(QStringLiteral("确定"));
    prompter.tell(QStringLiteral("请注意"), QStringLiteral("Message"), editor::MessageIcon::None);
    EXPECT_EQ(seen.title, QStringLiteral("Message"));
    EXPECT_EQ(seen.text, QStringLiteral("请注意"));
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QStringList({"确定"}));
    answerWith(QStringLiteral("确定"));
    prompter.tell(QStringLiteral("未连接对讲机!"), QStringLiteral("系统信息"),
                  editor::MessageIcon::Warning);
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
}

// A box is never taller than the screen, and its button is on the screen: a long list (a
// verify's differences, a channel plan's problems) goes into the box's detail, which scrolls,
// whole and in order; a short message stays in the box.
TEST(MessageBoxPrompter, LongListsScrollInTheDetailAndTheBoxFitsTheScreen) {
    QStringList differences;
    for (int i = 1; i <= 300; ++i)
        differences << QStringLiteral("CH%1 字节 0x%2: 写入 0x01, 读回 0xA5")
                           .arg(i % 16 + 1, 2, 10, QChar('0'))
                           .arg(i * 16 + 13, 4, 16, QChar('0'));
    const QString heading = QStringLiteral("写频后校验发现对讲机中的数据与写入的不同：");
    struct Case {
        const char* name;
        QString text;
        bool inDetail;
    };
    const std::vector<Case> cases{
        {"short", QStringLiteral("未连接对讲机!"), false},
        {"a few lines", heading + u'\n' + differences.mid(0, 5).join(u'\n'), false},
        {"300 lines", heading + u'\n' + differences.join(u'\n'), true},
        {"one endless line", QString(20000, QChar(u'错')), true},
    };
    MessageBoxPrompter prompter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTimer::singleShot(0, [&c] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            const QRect screen = box->screen()->availableGeometry();
            EXPECT_LE(box->height(), screen.height());
            EXPECT_LE(box->sizeHint().height(), screen.height());
            QAbstractButton* ok = box->buttons().front();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QStringLiteral("确定")) ok = b;
            EXPECT_TRUE(box->rect().contains(QRect(ok->mapTo(box, QPoint(0, 0)), ok->size())));
            EXPECT_EQ(!box->detailedText().isEmpty(), c.inDetail);
            if (c.inDetail) {
                const auto* detail = box->findChild<QTextEdit*>();
                EXPECT_TRUE(detail && detail->isVisible());
                // Every line is there, in order, to be scrolled through and copied.
                EXPECT_TRUE(detail && c.text.endsWith(detail->toPlainText()));
                // The box keeps the beginning: the first line, or of one endless line its
                // start and "…".
                QString head = box->text();
                if (head.endsWith(u'…')) head.chop(1);
                EXPECT_TRUE(c.text.startsWith(head));
            } else {
                EXPECT_EQ(box->text(), c.text);
            }
            if (const QString pictures = qEnvironmentVariable("ZQ_PICTURES_DIR");
                !pictures.isEmpty() && c.inDetail)
                box->grab().save(QDir(pictures).filePath(
                    QStringLiteral("message-%1.png").arg(QString::fromLatin1(c.name).left(3))));
            ok->click();
        });
        prompter.tell(c.text, QStringLiteral("系统信息"), editor::MessageIcon::Warning);
    }
}

// Text reaches a frequency entry only through its key filter, however it comes. Typed text
// and an input method's text lose what the filter refuses; a paste or a drop the filter would
// change is refused whole, so that it never turns into another value than the one pasted.
TEST(EntryLineEdit, EveryWayInPassesTheKeyFilter) {
    const auto filter = [](char16_t key, const QString& text, bool selected) {
        return editor::FormState::filterEntryKey(editor::Entry::RxFrequency, key, text, selected);
    };
    const auto paste = [](const QString& offered) {
        return [offered](EntryLineEdit& e) {
            QApplication::clipboard()->setText(offered);
            QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
        };
    };
    const auto drop = [](const QString& offered) {
        return [offered](EntryLineEdit& e) {
            QMimeData data;
            data.setText(offered);
            // As a drag arrives: entering, then dropping.
            QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(&e, &enter);
            QDropEvent dropped(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(&e, &dropped);
        };
    };
    const QString offered = QStringLiteral("4x0y3.1z2345678");
    const QString filtered = QStringLiteral("403.12345");  // letters dropped, nine at most
    const struct {
        const char* name;
        std::function<void(EntryLineEdit&)> way;
        QString expected;  // empty: refused, the entry unchanged
    } ways[] = {
        {"typed", [&](EntryLineEdit& e) { QTest::keyClicks(&e, offered); }, filtered},
        {"input method",
         [&](EntryLineEdit& e) {
             QInputMethodEvent commit;
             commit.setCommitString(offered);
             QApplication::sendEvent(&e, &commit);
         },
         filtered},
        {"pasted", paste(offered), {}},
        {"dropped", drop(offered), {}},
        {"pasted, a number", paste(QStringLiteral("462.125\n")), QStringLiteral("462.125")},
        {"pasted, two points", paste(QStringLiteral("462.125.5")), {}},
        {"dropped, a number", drop(QStringLiteral("435.0125")), QStringLiteral("435.0125")},
    };
    for (const auto& [name, way, expected] : ways) {
        SCOPED_TRACE(name);
        EntryLineEdit entry(filter);
        entry.show();
        entry.setFocus();
        QStringList edits;
        QStringList refusals;
        QObject::connect(&entry, &QLineEdit::textEdited,
                         [&](const QString& text) { edits << text; });
        QObject::connect(&entry, &EntryLineEdit::pasteRefused,
                         [&](const QString& reason) { refusals << reason; });
        way(entry);
        EXPECT_EQ(entry.text(), expected);
        if (expected.isEmpty()) {
            EXPECT_TRUE(edits.isEmpty());
            ASSERT_EQ(refusals.size(), 1);
            EXPECT_TRUE(refusals[0].contains(QStringLiteral("462.125.5")) ||
                        refusals[0].contains(offered))
                << refusals[0].toStdString();
        } else {
            EXPECT_TRUE(refusals.isEmpty());
            ASSERT_FALSE(edits.isEmpty());
            EXPECT_EQ(edits.last(), expected);
        }
    }
}

// A refused paste leaves a tone entry exactly as it was: its text and the selection it replaced.
TEST(EntryLineEdit, ARefusedPasteChangesNothing) {
    EntryLineEdit entry([](char16_t key, const QString& text, bool selected) {
        return editor::FormState::filterEntryKey(editor::Entry::RxTone, key, text, selected);
    });
    entry.show();
    entry.setText(QStringLiteral("88.5"));
    entry.setSelection(0, 2);
    QApplication::clipboard()->setText(QStringLiteral("D023N"));
    QTest::keyClick(&entry, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(entry.text(), QStringLiteral("88.5"));
    EXPECT_EQ(entry.selectedText(), QStringLiteral("88"));
    QApplication::clipboard()->setText(QStringLiteral("67"));
    QTest::keyClick(&entry, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(entry.text(), QStringLiteral("67.5"));
}

using test_support::hasChinese;
using test_support::shownTexts;
using test_support::SpokenLanguage;

class WindowPictures : public ::testing::TestWithParam<i18n::Language> {};

// No text of any window is cut, in either language: every label, button and column is at least
// as large as its text needs. In English no Chinese text is left, but for the help pages
// themselves. With ZQ_PICTURES_DIR set, each window is also saved as a picture there, to be looked
// at.
TEST_P(WindowPictures, NoTextIsCut) {
    const bool english = GetParam() == i18n::Language::English;
    const SpokenLanguage spoken(GetParam());
    test_support::WindowUnderTest main;
    SplashWindow splash([] {});
    AboutDialog about;
    HelpWindow help(QStringLiteral(ZQ_HELP_SOURCE_DIR));
    help.showTopic(QStringLiteral("概述.htm"));
    const service::ServiceCredentials credentials =
        service::ServiceCredentials::make(QStringLiteral("Zemlo"), QStringLiteral("x"));
    service::ServiceState state;
    link::RealClock clock;
    // Over the main window, as the service-mode command opens it.
    LoginDialog login(
        credentials, state, main.prompter, clock, [] {}, main.window.get());
    FleetWriteDialog fleet({{.device = QStringLiteral("/dev/ttyUSB0"),
                             .description = QStringLiteral("USB Serial"),
                             .maker = QStringLiteral("QinHeng Electronics")}},
                           true, [](const QStringList&, fleet::FleetObserver&) {
                               return std::vector<fleet::FleetRadio>{};
                           });
    PortSettingsDialog ports(
        link::PortMap::fromText(QStringLiteral("COM1=/dev/ttyUSB0\n")), 1, {}, main.prompter, [] {
            return std::vector<link::SerialPortFacts>{
                {QStringLiteral("/dev/ttyUSB0"), QStringLiteral("USB Serial"),
                 QStringLiteral("1a86:7523"), QStringLiteral("QinHeng Electronics"),
                 QStringLiteral("0001")}};
        });
    const std::vector<std::pair<const char*, QWidget*>> windows{
        {"main", main.window.get()}, {"splash", &splash}, {"about", &about}, {"help", &help},
        {"login", &login},           {"fleet", &fleet},   {"ports", &ports}};
    const QString pictures = qEnvironmentVariable("ZQ_PICTURES_DIR");
    for (const auto& [name, window] : windows) {
        SCOPED_TRACE(name);
        window->show();
        QApplication::processEvents();
        for (const QHeaderView* header : window->findChildren<QHeaderView*>()) {
            if (!header->isVisibleTo(window)) continue;
            for (int i = 0; i < header->count(); ++i)
                EXPECT_GE(header->sectionSize(i), header->sectionSizeHint(i))
                    << header->model()
                           ->headerData(i, header->orientation())
                           .toString()
                           .toStdString();
        }
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window) ||
                (!qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w)))
                continue;
            const QSize need = w->minimumSizeHint().expandedTo(QSize(0, 0));
            EXPECT_GE(w->width(), need.width()) << w->objectName().toStdString();
            EXPECT_GE(w->height(), need.height()) << w->objectName().toStdString();
        }
        // The main window and the help, which can take any size, are no larger than the
        // screen, with their frames.
        if (window == main.window.get() || window == &help) {
            const QSize room = window->screen()->availableGeometry().size() - kWindowFrame;
            EXPECT_LE(window->width(), room.width());
            EXPECT_LE(window->height(), room.height());
        }
        if (english) {
            for (const QString& text : shownTexts(*window))
                EXPECT_FALSE(hasChinese(text)) << text.toStdString();
        }
        if (!pictures.isEmpty())
            window->grab().save(QDir(pictures).filePath(
                QStringLiteral("%1-%2.png")
                    .arg(QLatin1StringView(name),
                         english ? QStringLiteral("en") : QStringLiteral("zh"))));
    }
}

// The login window over the main window, as the service-mode command opens it: every control
// inside the window, none over another, each text box at least as wide as designed and wide
// enough for the user name it holds, Cancel beside OK.
TEST_P(WindowPictures, LoginShowsEveryControlWhole) {
    const SpokenLanguage spoken(GetParam());
    test_support::WindowUnderTest main;
    const service::ServiceCredentials credentials =
        service::ServiceCredentials::make(QStringLiteral("Zemlo"), QStringLiteral("x"));
    service::ServiceState state;
    link::RealClock clock;
    LoginDialog login(
        credentials, state, main.prompter, clock, [] {}, main.window.get());
    login.show();
    QApplication::processEvents();
    const QStringList names{"lblLabels_0", "txtUserName", "lblLabels_1",
                            "txtPassword", "cmdOK",       "cmdCancel"};
    std::vector<QWidget*> controls;
    for (const QString& name : names) {
        auto* control = login.findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << name.toStdString();
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(control->isVisibleTo(&login));
        EXPECT_TRUE(login.rect().contains(control->geometry()));
        EXPECT_GE(control->width(), control->minimumSizeHint().width());
        EXPECT_GE(control->height(), control->minimumSizeHint().height());
        controls.push_back(control);
    }
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                << names[static_cast<qsizetype>(i)].toStdString() << " over "
                << names[static_cast<qsizetype>(j)].toStdString();
    for (const char* name : {"txtUserName", "txtPassword"}) {
        auto* box = login.findChild<QLineEdit*>(QString::fromLatin1(name));
        EXPECT_GE(box->width(), 2325 / 15) << name;
        EXPECT_GT(box->width(), box->fontMetrics().horizontalAdvance(QStringLiteral("Zemlo")) + 12)
            << name;
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, WindowPictures,
                         ::testing::Values(i18n::Language::Chinese, i18n::Language::English),
                         [](const auto& tested) {
                             return tested.param == i18n::Language::English ? "English" : "Chinese";
                         });

}  // namespace
}  // namespace zq::app
