// SPDX-License-Identifier: GPL-3.0-or-later
// The main window over the form state: what it shows, what it forwards, its menus, toolbar and
// keys. The rules themselves are the form state's and are tested there.
#include "form_state_shown.h"
#include "window_fixture.h"

#include "app/control_names.h"
#include "app/help_key.h"
#include "app/help_window.h"
#include "editor/texts.h"
#include "editor/values_held.h"
#include "files/channel_plan_csv.h"
#include "files/configuration_file.h"
#include "link/settings_file.h"
#include "transfer/transfer_observer.h"

#ifndef Q_OS_WIN
#include "tests/support/failing_disk.h"
#include "tests/support/file_mode.h"
#include "tests/support/other_users_file.h"

#include <sys/stat.h>
#include <unistd.h>
#endif

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>

#include <functional>

namespace zq::test_support {
namespace {

using editor::SettingCheck;
using editor::SettingCombo;

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        w.window->show();
        QApplication::setActiveWindow(w.window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
    }

    app::MainWindow& window() { return *w.window; }
    const editor::FormState& form() { return w.window->form(); }

    void click(const QString& name) {
        auto* widget = w.find<QWidget>(name);
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
    }
    void clickRow(int row) {
        auto* list = w.find<QTreeView>(QStringLiteral("ListView1"));
        const QRect cell = list->visualRect(list->model()->index(row - 1, 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }
    QLineEdit* entryEditor(const QString& comboName) {
        return w.find<QComboBox>(comboName)->lineEdit();
    }
    QString rowCell(int row, int column) {
        auto* list = w.find<QTreeView>(QStringLiteral("ListView1"));
        return list->model()->index(row - 1, column).data().toString();
    }

    WindowUnderTest w;
};

TEST_F(MainWindowTest, StartsShowingTheStartUpState) {
    expectWindowShowsForm(window());
    EXPECT_EQ(window().objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(window().windowTitle(), QStringLiteral("岚拓对讲机ZQ572编程"));
    EXPECT_TRUE(w.find<QWidget>(QStringLiteral("ProgressBar1"))->isHidden());
    EXPECT_TRUE(w.find<QAction>(QStringLiteral("vv1"))->isChecked());
    // The channel list's columns.
    auto* list = w.find<QTreeView>(QStringLiteral("ListView1"));
    QStringList titles;
    for (int c = 0; c < list->model()->columnCount(); ++c)
        titles << list->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titles, QStringList({"信道", "接收频率MHz", "发射频率MHz", "接收亚音", "发射亚音",
                                   "繁忙锁定", "尾音去除"}));
    EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);
}

// One editing session by mouse and keyboard; after every step each widget shows the form state.
TEST_F(MainWindowTest, UserActionsRunTheRulesAndShowEverywhere) {
    // A settings list, chosen with the keyboard; typed letters pick nothing.
    auto* bandwidth = w.find<QComboBox>(QStringLiteral("Combo13"));
    bandwidth->setFocus();
    QTest::keyClicks(bandwidth, QStringLiteral("W"));
    EXPECT_EQ(form().combo(SettingCombo::Bandwidth).text, QStringLiteral("Wide"));
    QTest::keyClick(bandwidth, Qt::Key_Down);
    EXPECT_EQ(form().combo(SettingCombo::Bandwidth).text, QStringLiteral("Narrow"));
    expectWindowShowsForm(window());

    // Scan on opens the scan controls; the box of an empty channel does not stay ticked.
    click(QStringLiteral("Check1"));
    EXPECT_TRUE(form().check(SettingCheck::ScanEnabled).checked);
    click(QStringLiteral("Check3_2"));
    EXPECT_FALSE(form().scanListBox(2).checked);
    expectWindowShowsForm(window());

    // A row click loads the panel; the entries take only digits and points, typed or pasted.
    clickRow(3);
    EXPECT_EQ(form().currentRow(), 3);
    QLineEdit* rx = entryEditor(QStringLiteral("Combo15"));
    rx->setFocus();
    QTest::keyClicks(rx, QStringLiteral("4x0y3.1z"));
    EXPECT_EQ(form().entry(editor::Entry::RxFrequency).text, QStringLiteral("403.1"));
    // A paste the filter would change is refused whole; one it keeps goes in.
    QApplication::clipboard()->setText(QStringLiteral("2a5-6789012"));
    QTest::keyClick(rx, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(rx->text(), QStringLiteral("403.1"));
    QApplication::clipboard()->setText(QStringLiteral("2567\n"));
    QTest::keyClick(rx, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(rx->text(), QStringLiteral("403.12567"));
    EXPECT_EQ(form().entry(editor::Entry::RxFrequency).text, rx->text());
    QLineEdit* rxTone = entryEditor(QStringLiteral("Combo10"));
    rxTone->setFocus();
    QTest::keyClicks(rxTone, QStringLiteral("88.5"));
    click(QStringLiteral("Command2"));
    EXPECT_EQ(rowCell(3, 1), QStringLiteral("403.12500"));  // raster-corrected on confirm
    EXPECT_EQ(rowCell(3, 3).trimmed(), QStringLiteral("88.5"));
    expectWindowShowsForm(window());

    // Now channel 3 can join the scan list and appears in the priority-channel list.
    click(QStringLiteral("Check3_2"));
    EXPECT_TRUE(form().scanListBox(2).checked);
    EXPECT_TRUE(form().combo(SettingCombo::PriorityChannel).items.contains("CH03"));
    expectWindowShowsForm(window());

    // The test view hides the scan list and renames the channel frame.
    click(QStringLiteral("Command4"));
    EXPECT_EQ(w.find<QGroupBox>(QStringLiteral("Frame5"))->title(), QStringLiteral("测试信道参数"));
    EXPECT_TRUE(w.find<QWidget>(QStringLiteral("Frame10"))->isHidden());
    EXPECT_EQ(rowCell(3, 1), QString());
    click(QStringLiteral("Command3"));
    expectWindowShowsForm(window());

    // A band change answered Cancel leaves the band list showing the band in force.
    w.prompter.answer(false);
    auto* band = w.find<QComboBox>(QStringLiteral("Combo14"));
    band->setFocus();
    QTest::keyClick(band, Qt::Key_Down);
    ASSERT_EQ(w.prompter.texts().size(), 1u);
    EXPECT_EQ(band->currentText(), QStringLiteral("400-420MHz"));
    EXPECT_EQ(rowCell(3, 1), QStringLiteral("403.12500"));
    expectWindowShowsForm(window());
}

TEST_F(MainWindowTest, MenusAndToolbarAreAsTheProgramHasAlwaysHadThem) {
    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
    };
    const std::vector<Item> items{
        {"MM11", "新建(&N)", "Ctrl+N"},    {"mm12", "打开(&O)...", "Ctrl+O"},
        {"mm13", "保存(&S)...", "Ctrl+S"}, {"mm14", "另存(&A)...", "Ctrl+A"},
        {"mm16", "打印(&P)...", "Ctrl+P"}, {"mm15", "退出(&X)", "Ctrl+X"},
        {"edi1", "读频(&R)", "Ctrl+R"},    {"edi2", "写频(&W)", "Ctrl+W"},
        {"edi4", "调试(&F)...", "Ctrl+F"}, {"vv1", "COM1(&1)", ""},
        {"vv2", "COM2(&2)", ""},           {"vv3", "COM3(&3)", ""},
        {"vv4", "COM4(&4)", ""},           {"help1", "帮助(&H)....", ""},
        {"help2", "关于(&A)....", ""},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        auto* action = w.find<QAction>(QString::fromLatin1(item.name));
        EXPECT_EQ(action->text(), QString::fromUtf8(item.caption));
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(item.shortcut)));
    }
    QStringList menus;
    for (QAction* menu : window().menuBar()->actions()) menus << menu->text();
    EXPECT_EQ(menus, QStringList({"文件(&F)", "编辑(&E)", "通讯端口(&V)", "工具(&T)", "帮助(&H)"}));
    QStringList file;
    for (QAction* a : w.find<QMenu>(QStringLiteral("mm1"))->actions())
        file << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    EXPECT_EQ(file, QStringList({"MM11", "mm12", "mm13", "mm14", "-", "mm16", "-", "mm15"}));

    QStringList toolbar;
    for (QAction* a : w.find<QToolBar>(QStringLiteral("Toolbar1"))->actions())
        toolbar << (a->isSeparator() ? QStringLiteral("-") : a->data().toString() + a->text());
    EXPECT_EQ(toolbar,
              QStringList({"A1新建", "A2打开", "A3保存", "-", "A4读频", "A5写频", "-", "A6调试"}));
    auto* bar = w.find<QToolBar>(QStringLiteral("Toolbar1"));
    EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(bar->iconSize(), QSize(16, 16));
}

// The page the help shows in the help window that belongs to `owner` (a top-level one for
// none), or nothing when no such help window is shown.
QString shownHelpPage(const QWidget* owner) {
    std::vector<app::HelpWindow*> helps;
    if (owner)
        helps.push_back(owner->findChild<app::HelpWindow*>(QString(), Qt::FindDirectChildrenOnly));
    else
        for (QWidget* top : QApplication::topLevelWidgets())
            if (!top->parentWidget()) helps.push_back(qobject_cast<app::HelpWindow*>(top));
    for (const app::HelpWindow* help : helps) {
        if (!help || !help->isVisible()) continue;
        return help->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"))->source().fileName();
    }
    return {};
}

// F1 opens the help at the page for the panel or window that has the focus; over a modal
// window, in a help window of that one's own, which the modal one does not block.
TEST_F(MainWindowTest, F1OpensTheHelpAtThePageOfWhereTheFocusIs) {
    const std::vector<std::pair<QString, QString>> cases{
        {QStringLiteral("Combo15_edit"), QStringLiteral("信道编辑.htm")},
        {QStringLiteral("ListView1"), QStringLiteral("信道编辑.htm")},
        {QStringLiteral("Command2"), QStringLiteral("信道编辑.htm")},
        {QStringLiteral("Combo2"), QStringLiteral("功能与扫描设置.htm")},
        {QStringLiteral("Combo1"), QStringLiteral("功能与扫描设置.htm")},
        {QStringLiteral("Form1"), QStringLiteral("概述.htm")},
    };
    clickRow(1);  // the edit panel takes the focus only with a channel in it
    for (const auto& [focus, page] : cases) {
        SCOPED_TRACE(focus.toStdString());
        QWidget* widget = focus == QLatin1String("Form1") ? w.window.get() : w.find<QWidget>(focus);
        widget->setFocus();
        ASSERT_TRUE(widget->hasFocus());
        QTest::keyClick(widget, Qt::Key_F1);
        EXPECT_EQ(shownHelpPage(nullptr), page);
    }

    for (const bool modal : {false, true}) {
        SCOPED_TRACE(modal ? "modal" : "not modal");
        QString seen;
        QString seenOwn;
        w.dialogs.onModal = [&](QDialog& login) {
            login.setModal(modal);
            login.show();
            QTest::keyClick(login.focusWidget(), Qt::Key_F1);
            seen = shownHelpPage(nullptr);
            seenOwn = shownHelpPage(&login);
            login.reject();
        };
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<app::HelpWindow*>(top)) top->hide();
        window().openServiceMode();
        EXPECT_EQ(modal ? seenOwn : seen, QStringLiteral("调试模式.htm"));
        EXPECT_TRUE((modal ? seen : seenOwn).isEmpty());
    }
    QMessageBox box;
    EXPECT_EQ(app::helpTopicFor(box, nullptr), QStringLiteral("消息.htm"));
}

// The window fits the screens dealers have at the scales they use: sized to a screen's free
// area (a 40-pixel task bar and the window's frame taken off, all at the screen's scale) it
// is no larger than that, and every control is in view or in the panels, which scroll. On a
// 1366 x 768 laptop at 100 % and larger, nothing has to scroll. Its own first size and place
// on such a screen are inside the free area too.
TEST_F(MainWindowTest, FitsTheScreenAtEveryScaleWithEveryControlReachable) {
    struct Screen {
        int width, height, scale;
        bool scrolls;
    };
    const std::vector<Screen> screens{
        {1366, 768, 1, false}, {1920, 1080, 1, false}, {1280, 1024, 1, false},
        {1920, 1080, 2, true}, {1600, 1000, 2, true},  {1024, 600, 1, true},
    };
    const QSize frame(16, 48);
    for (const Screen& screen : screens) {
        SCOPED_TRACE(QStringLiteral("%1x%2 at %3x")
                         .arg(screen.width)
                         .arg(screen.height)
                         .arg(screen.scale)
                         .toStdString());
        const QRect available(0, 0, screen.width / screen.scale, screen.height / screen.scale - 40);
        const QSize room = available.size() - frame;
        window().resize(room);
        QApplication::processEvents();
        EXPECT_LE(window().width(), room.width());
        EXPECT_LE(window().height(), room.height());

        auto* area = w.find<QScrollArea>(QStringLiteral("panelsArea"));
        QWidget* panels = area->widget();
        for (QWidget* control : window().findChildren<QWidget*>()) {
            if (control->objectName().isEmpty() || control->objectName().startsWith("qt_") ||
                !control->isVisibleTo(w.window.get()))
                continue;
            SCOPED_TRACE(control->objectName().toStdString());
            const bool inPanels = panels->isAncestorOf(control);
            QWidget* within = inPanels ? panels : w.window.get();
            EXPECT_TRUE(within->rect().contains(
                QRect(control->mapTo(within, QPoint(0, 0)), control->size())));
        }
        const bool scrolled =
            area->verticalScrollBar()->isVisible() || area->horizontalScrollBar()->isVisible();
        EXPECT_TRUE(screen.scrolls || !scrolled);

        window().fitToScreen(available);
        EXPECT_TRUE(available.contains(QRect(window().pos(), window().size() + frame)));
    }
}

// Closing or 退出 with edits not saved keeps them in the data folder, without a word; the next
// start offers them back. Saved edits, or an offer declined, leave nothing behind.
TEST_F(MainWindowTest, UnsavedEditsAreKeptOnExitAndOfferedAtTheNextStart) {
    const auto another = [&] {
        return std::make_unique<app::MainWindow>(
            app::MainWindowSetup{w.prompter,
                                 w.dialogs,
                                 {w.settings.path(), w.settings.path()},
                                 w.settings.file("help"),
                                 w.settings.file("data")});
    };
    const QString recovery = window().recoveryPath();
    EXPECT_TRUE(recovery.startsWith(w.settings.file("data")));
    click(app::objectNameOf(SettingCheck::Beep));
    ASSERT_TRUE(form().hasUnsavedEdits());
    const model::RadioConfiguration edited = form().configuration();
    window().exitProgram();
    EXPECT_TRUE(w.prompter.shown.empty());  // 退出 still ends at once
    ASSERT_TRUE(QFileInfo::exists(recovery));

    // Declined: the start-up configuration, and the kept edits are gone.
    {
        auto next = another();
        w.prompter.answer(false);
        next->offerRecovery();
        ASSERT_EQ(w.prompter.shown.size(), 1U);
        EXPECT_TRUE(w.prompter.shown.back().question);
        EXPECT_TRUE(w.prompter.shown.back().text.startsWith(QStringLiteral("上次未保存的修改")));
        EXPECT_NE(next->form().configuration(), edited);
        EXPECT_FALSE(QFileInfo::exists(recovery));
    }
    // Accepted: the edits are back, still unsaved, and kept again by a close.
    window().exitProgram();
    {
        auto next = another();
        w.prompter.answer(true);
        next->offerRecovery();
        EXPECT_EQ(next->form().configuration(), edited);
        EXPECT_TRUE(next->form().hasUnsavedEdits());
        next->show();
        next->close();
        EXPECT_TRUE(QFileInfo::exists(recovery));
    }
    // Saved before closing: nothing is kept.
    {
        auto next = another();
        w.prompter.answer(true);
        next->offerRecovery();
        w.dialogs.answer(w.settings.file("saved.zml"));
        next->saveFile();
        EXPECT_FALSE(next->form().hasUnsavedEdits());
        next->show();
        next->close();
        EXPECT_FALSE(QFileInfo::exists(recovery));
    }
}

#ifndef Q_OS_WIN
// The kept edits are read as the service login is: a link at the name is never followed, a file
// another user owns or that others may change is never restored. Such a file is told once, with
// why, and renamed aside: it is not offered again, and the name is free for the next edits.
TEST_F(MainWindowTest, ARecoveryFileThatCannotBeTrustedIsToldOnceAndNotRestored) {
    const QString recovery = window().recoveryPath();
    click(app::objectNameOf(SettingCheck::Beep));
    const model::RadioConfiguration edited = form().configuration();
    window().exitProgram();
    const QByteArray kept = readAll(recovery);
    ASSERT_FALSE(kept.isEmpty());
    const QByteArray name = QFile::encodeName(recovery);
    const QString elsewhere = w.settings.file("elsewhere.zml");
    const OtherUsersFile otherOwner(true, 0);

    struct Case {
        const char* name;
        std::function<void()> prepare;
        const storage::SystemCalls* calls;
        QString reason;
    };
    const Case cases[] = {
        {"a link to edits elsewhere",
         [&] {
             ASSERT_TRUE(writeAll(elsewhere, kept));
             ASSERT_EQ(::symlink(QFile::encodeName(elsewhere).constData(), name.constData()), 0);
         },
         nullptr, storage::FileResult(storage::FileProblem::SymbolicLink, {}).reason()},
        {"another user's file that anyone may change",
         [&] {
             ASSERT_TRUE(writeAll(recovery, kept));
             ASSERT_EQ(::chmod(name.constData(), 0666), 0);
         },
         &otherOwner, QStringLiteral("属于另一个用户")},
        {"another user's file that only its owner may change",
         [&] {
             ASSERT_TRUE(writeAll(recovery, kept));
             ASSERT_EQ(::chmod(name.constData(), 0600), 0);
         },
         &otherOwner, QStringLiteral("属于另一个用户")},
        {"my own file that the group may change",
         [&] {
             ASSERT_TRUE(writeAll(recovery, kept));
             ASSERT_EQ(::chmod(name.constData(), 0620), 0);
         },
         nullptr, QStringLiteral("其他用户可以修改")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(recovery);
        for (const QString& aside : QDir(w.settings.file("data")).entryList({"unsaved-refused*"}))
            QFile::remove(w.settings.file("data/" + aside));
        c.prepare();
        w.prompter.shown.clear();
        {
            auto next = w.another(c.calls);
            next->offerRecovery();
            ASSERT_EQ(w.prompter.shown.size(), 1U);
            const RecordingPrompter::Shown& told = w.prompter.shown.front();
            EXPECT_FALSE(told.question);
            EXPECT_EQ(told.icon, MessageIcon::Warning);
            EXPECT_TRUE(told.text.contains(c.reason)) << told.text.toStdString();
            EXPECT_TRUE(told.text.contains(recovery)) << told.text.toStdString();
            EXPECT_TRUE(told.text.contains(w.settings.file("data/unsaved-refused.zml")))
                << told.text.toStdString();
            EXPECT_NE(next->form().configuration(), edited);
        }
        EXPECT_FALSE(QFileInfo(recovery).exists() || QFileInfo(recovery).isSymLink());
        if (QFileInfo::exists(elsewhere)) {
            EXPECT_EQ(readAll(elsewhere), kept);
        }
        // Told once: the next start finds nothing to offer.
        w.prompter.shown.clear();
        w.another(c.calls)->offerRecovery();
        EXPECT_TRUE(w.prompter.shown.empty());
    }
}

// The kept edits are the user's alone from the moment the file exists, whatever an earlier file
// allowed.
TEST_F(MainWindowTest, KeptEditsAreReadableByTheirOwnerAlone) {
    const QString recovery = window().recoveryPath();
    click(app::objectNameOf(SettingCheck::Beep));
    window().exitProgram();
    EXPECT_EQ(modeOf(recovery), 0600U);
    ASSERT_EQ(::chmod(QFile::encodeName(recovery).constData(), 0644), 0);
    window().exitProgram();
    EXPECT_EQ(modeOf(recovery), 0600U);
}

// When the edits cannot be kept, closing (and 退出) says so and why and offers to save them
// elsewhere: the one question on closing. Cancel there asks whether to close without them, and
// Cancel again leaves the window open.
TEST_F(MainWindowTest, EditsThatCannotBeKeptAreOfferedElsewhereBeforeClosing) {
    const QString recovery = window().recoveryPath();
    const QString target = w.settings.file("target.txt");
    const FailingDisk fullDisk({.name = "a full disk", .writeError = ENOSPC});
    struct Case {
        const char* name;
        std::function<void()> prepare;
        const storage::SystemCalls* calls;
        storage::FileProblem problem;
    };
    const Case cases[] = {
        {"a folder at the name", [&] { ASSERT_TRUE(QDir().mkpath(recovery)); }, nullptr,
         storage::FileProblem::Folder},
        {"a link at the name",
         [&] {
             ASSERT_TRUE(QDir().mkpath(w.settings.file("data")));
             ASSERT_TRUE(writeAll(target, "not the edits"));
             ASSERT_EQ(::symlink(QFile::encodeName(target).constData(),
                                 QFile::encodeName(recovery).constData()),
                       0);
         },
         nullptr, storage::FileProblem::SymbolicLink},
        {"a full disk", [] {}, &fullDisk, storage::FileProblem::DiskFull},
    };
    const auto edit = [](app::MainWindow& next) {
        next.findChild<QCheckBox*>(app::objectNameOf(SettingCheck::Beep))->click();
        ASSERT_TRUE(next.form().hasUnsavedEdits());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(recovery);
        QDir(recovery).removeRecursively();
        c.prepare();
        const QString reason = storage::FileResult(c.problem, {}).reason();
        const QString elsewhere = w.settings.file(QStringLiteral("elsewhere.zml"));
        QFile::remove(elsewhere);

        // Saved elsewhere: the window closes, and the file holds the edits.
        auto next = w.another(c.calls);
        next->show();
        edit(*next);
        const model::RadioConfiguration edited = next->form().configuration();
        w.prompter.shown.clear();
        w.dialogs.asked.clear();
        w.dialogs.answer(elsewhere);
        EXPECT_TRUE(next->close());
        ASSERT_EQ(w.prompter.shown.size(), 1U);
        EXPECT_TRUE(w.prompter.shown[0].question);
        EXPECT_TRUE(w.prompter.shown[0].text.contains(reason))
            << w.prompter.shown[0].text.toStdString();
        EXPECT_TRUE(w.prompter.shown[0].text.contains(recovery))
            << w.prompter.shown[0].text.toStdString();
        ASSERT_EQ(w.dialogs.asked.size(), 1U);
        EXPECT_EQ(w.dialogs.asked[0].kind, QStringLiteral("save"));
        EXPECT_EQ(w.dialogs.asked[0].title, QStringLiteral("另存为"));
        RecordingPrompter quiet;
        editor::FormState reopened(quiet);
        ASSERT_EQ(files::openConfiguration(reopened, elsewhere), files::OpenResult::Opened);
        EXPECT_EQ(reopened.configuration(), edited);
        if (QFileInfo::exists(target)) {
            EXPECT_EQ(readAll(target), "not the edits");
        }

        // Not saved elsewhere, and not closed without them: the window stays.
        next = w.another(c.calls);
        next->show();
        edit(*next);
        w.prompter.shown.clear();
        w.prompter.answer(false);
        w.prompter.answer(false);
        EXPECT_FALSE(next->close());
        EXPECT_TRUE(next->isVisible());
        ASSERT_EQ(w.prompter.shown.size(), 2U);
        EXPECT_TRUE(w.prompter.shown[1].question);
        // 退出 asks the same; the save dialog cancelled, closing without them ends the program.
        QSignalSpy exits(next.get(), &app::MainWindow::exitRequested);
        w.prompter.shown.clear();
        w.prompter.answer(true);
        w.dialogs.cancel();
        w.prompter.answer(true);
        next->exitProgram();
        EXPECT_EQ(exits.size(), 1);
        EXPECT_EQ(w.prompter.shown.size(), 2U);
        EXPECT_FALSE(next->keepUnsavedEdits());  // still nothing kept, asking nothing
        if (QFileInfo::exists(target)) {
            EXPECT_EQ(readAll(target), "not the edits");
        }
        next.reset();
    }
}

// Printing into a PDF file writes it as every file is written: never through a link at the
// path, and a file that cannot be written is told with why and where.
TEST_F(MainWindowTest, PrintingIntoAPdfFileNeverFollowsALink) {
    const QString target = w.settings.file(QStringLiteral("precious.txt"));
    ASSERT_TRUE(writeAll(target, "precious"));
    const QString pdf = w.settings.file(QStringLiteral("report.pdf"));
    ASSERT_TRUE(QFile::link(target, pdf));
    w.dialogs.answer(pdf);
    window().printReport();
    EXPECT_EQ(readAll(target), "precious");
    ASSERT_EQ(w.prompter.shown.size(), 1U);
    EXPECT_TRUE(w.prompter.shown[0].text.contains(pdf)) << w.prompter.shown[0].text.toStdString();
    EXPECT_TRUE(w.prompter.shown[0].text.contains(
        storage::FileResult(storage::FileProblem::SymbolicLink, {}).reason()));
}
#endif

// The menu's keys act wherever the focus is, even where a line edit claims them.
TEST_F(MainWindowTest, MenuKeysWinInsideEntriesListsAndCombos) {
    clickRow(1);
    QSignalSpy exits(&window(), &app::MainWindow::exitRequested);
    const std::vector<QWidget*> places{
        entryEditor(QStringLiteral("Combo15")), entryEditor(QStringLiteral("Combo11")),
        w.find<QWidget>(QStringLiteral("ListView1")), w.find<QWidget>(QStringLiteral("Combo2"))};
    for (QWidget* place : places) {
        SCOPED_TRACE(place->objectName().toStdString());
        place->setFocus();
        const std::size_t asked = w.dialogs.asked.size();
        QTest::keyClick(place, Qt::Key_A, Qt::ControlModifier);
        ASSERT_EQ(w.dialogs.asked.size(), asked + 1);
        EXPECT_EQ(w.dialogs.asked.back().title, QStringLiteral("另存为"));
        const qsizetype exited = exits.size();
        QTest::keyClick(place, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(exits.size(), exited + 1);
    }
    // The entry's own text was neither selected nor cut.
    EXPECT_EQ(entryEditor(QStringLiteral("Combo15"))->selectedText(), QString());
}

TEST_F(MainWindowTest, ToolbarKeysAndMenuShortcutsRunTheirCommands) {
    const QString filter = QStringLiteral("对讲机文件(*.zml)");
    for (const char* key : {"A2", "A3", "A6", "A7", "a1"}) window().runToolbarKey(key);
    QTest::keyClick(&window(), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(&window(), Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(&window(), Qt::Key_F, Qt::ControlModifier);
    w.find<QAction>(QStringLiteral("help2"))->trigger();
    const std::vector<ScriptedDialogs::Asked> expected{
        {"open", "打开文件", filter}, {"save", "保存文件", filter}, {"modal", "frmLogin", {}},
        {"open", "打开文件", filter}, {"save", "保存文件", filter}, {"print", {}, {}},
        {"modal", "frmLogin", {}},    {"modal", "frmAbout", {}},
    };
    EXPECT_EQ(w.dialogs.asked, expected);

    // A1 and Ctrl+N are New.
    click(QStringLiteral("Check1"));
    window().runToolbarKey(QStringLiteral("A1"));
    EXPECT_EQ(form().combo(SettingCombo::PriorityChannel).text, QStringLiteral("CH01"));
    EXPECT_FALSE(form().check(SettingCheck::ScanEnabled).checked);
    expectWindowShowsForm(window());
}

// Scan turned off leaves priority scan ticked in its greyed box, which stops every write: the box
// says why, and the write's message names it on its second line.
TEST_F(MainWindowTest, AGreyedPriorityScanTickIsExplained) {
    auto* priority = w.find<QCheckBox>(QStringLiteral("Check4"));
    click(QStringLiteral("Check1"));
    click(QStringLiteral("Check4"));
    EXPECT_TRUE(priority->toolTip().isEmpty());
    click(QStringLiteral("Check1"));  // asks; the recording prompter answers OK
    ASSERT_TRUE(priority->isChecked());
    ASSERT_FALSE(priority->isEnabled());
    EXPECT_EQ(priority->toolTip(), editor::kPriorityScanStuckHint);
    expectWindowShowsForm(window());

    w.prompter.shown.clear();
    EXPECT_EQ(window().writeToRadio(), transfer::TransferResult::ScanSettingsInvalid);
    ASSERT_EQ(w.prompter.texts().size(), 1u);
    const QStringList lines = w.prompter.texts()[0].split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], transfer::kScanSettingsInvalidText);
    EXPECT_TRUE(lines[1].startsWith(QString::fromUtf8("优先扫描还勾选着")))
        << lines[1].toStdString();

    click(QStringLiteral("Check1"));
    EXPECT_FALSE(priority->isChecked());
    EXPECT_TRUE(priority->toolTip().isEmpty());
}

// A configuration without channels would empty the radio: the window asks first ("请确认"), and
// Cancel sends nothing. Values the radio cannot hold are refused with their channel and field.
TEST_F(MainWindowTest, WritesThatWouldEmptyOrMisprogramTheRadioStopFirst) {
    w.prompter.answer(false);
    EXPECT_EQ(window().writeToRadio(), transfer::TransferResult::ValuesUnwritable);
    ASSERT_EQ(w.prompter.shown.size(), 1u);
    EXPECT_TRUE(w.prompter.shown[0].question);
    EXPECT_EQ(w.prompter.shown[0].title, editor::kConfirmTitle);
    EXPECT_EQ(w.prompter.shown[0].text, editor::kEmptyWriteQuestion);
    EXPECT_TRUE(window().isEnabled());

    const QString saved = w.settings.file(QStringLiteral("bad.zml"));
    {
        editor::FormState form(w.prompter);
        files::openConfiguration(form, QStringLiteral(ZQ_GOLDEN_DIR "/writable.zml"));
        form.loadChannelField(1, model::Field::RxFrequency, QStringLiteral("1.0"));
        ASSERT_EQ(files::saveConfiguration(form, saved), files::SaveResult::Saved);
    }
    w.dialogs.answer(saved);
    window().openFile();
    w.prompter.shown.clear();
    EXPECT_EQ(window().writeToRadio(), transfer::TransferResult::ValuesUnwritable);
    ASSERT_EQ(w.prompter.shown.size(), 1u);
    EXPECT_FALSE(w.prompter.shown[0].question);
    EXPECT_EQ(w.prompter.shown[0].title, editor::kSystemTitle);
    EXPECT_TRUE(w.prompter.shown[0].text.contains(QStringLiteral("\nCH01 ")))
        << w.prompter.shown[0].text.toStdString();
}

TEST_F(MainWindowTest, SaveOpenAndPrintGoThroughTheDialogs) {
    clickRow(2);
    QTest::keyClicks(entryEditor(QStringLiteral("Combo15")), QStringLiteral("410.5"));
    click(QStringLiteral("Command2"));
    const QString saved = w.settings.file(QStringLiteral("radio.zml"));
    w.dialogs.answer(saved);
    window().saveFileAs();
    window().newConfiguration();
    EXPECT_EQ(rowCell(2, 1), QString());

    w.dialogs.answer(saved);
    window().openFile();
    EXPECT_EQ(rowCell(2, 1), QStringLiteral("410.50000"));
    expectWindowShowsForm(window());

    // A file that is not a configuration: the message, and nothing changes.
    const QString other = w.settings.file(QStringLiteral("other.txt"));
    writeAll(other, "hello\r\n");
    w.dialogs.answer(other);
    window().openFile();
    EXPECT_EQ(w.prompter.texts(), std::vector<QString>{files::kOpenFailedText});
    EXPECT_EQ(rowCell(2, 1), QStringLiteral("410.50000"));

    // Cancelled dialogs do nothing; the report goes to the printer chosen (a PDF here).
    window().openFile();
    window().printReport();
    const QString pdf = w.settings.file(QStringLiteral("report.pdf"));
    w.dialogs.answer(pdf);
    window().printReport();
    EXPECT_TRUE(readAll(pdf).startsWith("%PDF"));
}

// `zq572 FILE.zml` opens the file once the window is up. A file it cannot open is told with the
// window's own message, word for word, and the window shows the empty form of a start.
TEST_F(MainWindowTest, AFileGivenAtTheStartOpensOrLeavesTheEmptyForm) {
    ASSERT_TRUE(QDir().mkpath(w.settings.file(QStringLiteral("folder.zml"))));
    writeAll(w.settings.file(QStringLiteral("words.zml")), "hello\r\n");
    writeAll(w.settings.file(QStringLiteral("binary.zml")),
             QByteArray::fromHex("89504e470d0a1a0a") + QByteArray(64, '\0'));
    const model::RadioConfiguration startUp = form().configuration();
    const QString allKinds = QStringLiteral(ZQ_GOLDEN_DIR "/all_kinds.zml");
    const struct {
        QString path;
        bool opens;
    } cases[] = {
        {allKinds, true},
        {w.settings.file(QStringLiteral("missing.zml")), false},
        {w.settings.file(QStringLiteral("folder.zml")), false},
        {w.settings.file(QStringLiteral("words.zml")), false},
        {w.settings.file(QStringLiteral("binary.zml")), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        WindowUnderTest started;
        started.window->show();
        started.window->openFileAt(c.path);
        if (c.opens) {
            EXPECT_TRUE(started.prompter.shown.empty());
            RecordingPrompter quiet;
            editor::FormState opened(quiet);
            ASSERT_EQ(files::openConfiguration(opened, allKinds), files::OpenResult::Opened);
            EXPECT_EQ(started.window->form().configuration(), opened.configuration());
            EXPECT_NE(started.window->form().configuration(), startUp);
        } else {
            ASSERT_EQ(started.prompter.shown.size(), 1u);
            EXPECT_EQ(started.prompter.shown[0].text, files::kOpenFailedText);
            EXPECT_EQ(started.prompter.shown[0].title, editor::kSystemTitle);
            EXPECT_EQ(started.window->form().configuration(), startUp);
        }
        expectWindowShowsForm(*started.window);
    }
}

// "导出CSV..." writes the channel plan; "导入CSV..." brings it back through the channel editor,
// and a plan with a row the editor refuses changes nothing and says which line.
TEST_F(MainWindowTest, ChannelPlansGoOutAndComeBackAsCsv) {
    clickRow(3);
    QTest::keyClicks(entryEditor(QStringLiteral("Combo15")), QStringLiteral("410.5"));
    click(QStringLiteral("Command2"));
    const QString plan = w.settings.file(QStringLiteral("plan.csv"));
    w.dialogs.answer(plan);
    w.find<QAction>(QStringLiteral("toolsExportCsv"))->trigger();
    EXPECT_TRUE(readAll(plan).startsWith("Location,Name,Frequency,"));

    window().newConfiguration();
    w.dialogs.answer(plan);
    w.find<QAction>(QStringLiteral("toolsImportCsv"))->trigger();
    EXPECT_EQ(rowCell(3, 1), QStringLiteral("410.50000"));
    ASSERT_EQ(w.prompter.shown.size(), 1u);
    EXPECT_EQ(w.prompter.shown[0].text, QStringLiteral("已从 CSV 文件导入 1 个信道。"));
    expectWindowShowsForm(window());

    QByteArray bad = readAll(plan);
    bad.replace("410.500000", "999.000000");
    writeAll(plan, bad);
    window().newConfiguration();
    w.dialogs.answer(plan);
    w.find<QAction>(QStringLiteral("toolsImportCsv"))->trigger();
    EXPECT_EQ(rowCell(3, 1), QString());
    ASSERT_EQ(w.prompter.shown.size(), 2u);
    EXPECT_TRUE(w.prompter.shown[1].text.startsWith(
        QStringLiteral("CSV 文件没有导入，信道都没有改变：\n第 2 行：")))
        << w.prompter.shown[1].text.toStdString();
}

// A plan numbered from 0 brings the question whether to number its rows in file order: Cancel
// changes nothing, OK imports them into CH01.. and lists the frequencies moved onto the raster.
TEST_F(MainWindowTest, APlanFromLocationZeroIsNumberedOnRequest) {
    const QString plan = w.settings.file(QStringLiteral("zero.csv"));
    writeAll(plan, "Location,Frequency,Mode,Power\n0,410.003,NFM,5.0W\n1,410.5,NFM,1W\n");
    w.dialogs.answer(plan);
    w.prompter.answer(false);
    w.find<QAction>(QStringLiteral("toolsImportCsv"))->trigger();
    ASSERT_EQ(w.prompter.shown.size(), 2u);
    EXPECT_TRUE(w.prompter.shown[0].question);
    EXPECT_EQ(w.prompter.shown[0].text, files::renumberQuestion());
    EXPECT_TRUE(w.prompter.shown[1].text.startsWith(
        QStringLiteral("CSV 文件没有导入，信道都没有改变：\n第 2 行：Location“0”")));
    EXPECT_EQ(rowCell(1, 1), QString());

    w.prompter.shown.clear();
    w.dialogs.answer(plan);
    w.prompter.answer(true);
    w.find<QAction>(QStringLiteral("toolsImportCsv"))->trigger();
    ASSERT_EQ(w.prompter.shown.size(), 2u);
    EXPECT_EQ(w.prompter.shown[1].text,
              QStringLiteral("已从 CSV 文件导入 2 个信道。\n第 2 行：410.003 → 410.005"));
    EXPECT_EQ(rowCell(1, 1), QStringLiteral("410.00500"));
    EXPECT_EQ(rowCell(2, 1), QStringLiteral("410.50000"));
    EXPECT_EQ(w.find<QComboBox>(QStringLiteral("Combo13"))->currentText(),
              QStringLiteral("Narrow"));
    expectWindowShowsForm(window());
}

TEST_F(MainWindowTest, PortMenuTicksTheChoiceStoresItAndNamesTheDevice) {
    writeAll(w.settings.file(QStringLiteral("ports.conf")), "COM3=/dev/ttyZQ-test\n");
    w.find<QAction>(QStringLiteral("vv3"))->trigger();
    EXPECT_TRUE(w.find<QAction>(QStringLiteral("vv3"))->isChecked());
    EXPECT_FALSE(w.find<QAction>(QStringLiteral("vv1"))->isChecked());
    EXPECT_EQ(w.settings.read(QStringLiteral("Zemlo.dat")), QByteArray("\x03\x00", 2));
    EXPECT_EQ(w.find<QAction>(QStringLiteral("vv3"))->toolTip(), QStringLiteral("/dev/ttyZQ-test"));
    EXPECT_EQ(w.find<QAction>(QStringLiteral("vv4"))->toolTip(), link::PortMap::defaultDevice(4));
}

// A save that fails says why and which file below "文件保存失败!"; a history folder no file
// manager can show is named instead.
TEST_F(MainWindowTest, FileFailuresSayWhy) {
    const QString nowhere = w.settings.file(QStringLiteral("missing/radio.zml"));
    w.dialogs.answer(nowhere);
    window().saveFile();
    EXPECT_EQ(w.prompter.texts(),
              std::vector<QString>{QStringLiteral("文件保存失败!\n文件夹不存在\n") +
                                   QDir::toNativeSeparators(nowhere)});

    w.prompter.shown.clear();
    w.find<QAction>(QStringLiteral("toolsHistory"))->trigger();
    EXPECT_TRUE(w.prompter.shown.empty());
    w.dialogs.fileManagerStarts = false;
    w.find<QAction>(QStringLiteral("toolsHistory"))->trigger();
    ASSERT_EQ(w.prompter.shown.size(), 1u);
    EXPECT_TRUE(w.prompter.shown[0].text.endsWith(
        QDir::toNativeSeparators(w.settings.file(QStringLiteral("data/history")))))
        << w.prompter.shown[0].text.toStdString();
}

// Without a settings folder the window keeps nothing anywhere else (never in the working
// folder) and says so where a setting or the login would be kept.
TEST(MainWindowSettings, AnUnusableSettingsFolderIsTold) {
    TempFolder folder;
    writeAll(folder.file(QStringLiteral("blocker")), "a file where the folders should be");
    RecordingPrompter prompter;
    ScriptedDialogs dialogs;
    app::MainWindow window(app::MainWindowSetup{prompter,
                                                dialogs,
                                                {folder.file(QStringLiteral("blocker/program")),
                                                 folder.file(QStringLiteral("blocker/user"))},
                                                folder.file(QStringLiteral("help")),
                                                folder.file(QStringLiteral("data"))});

    window.openServiceMode();
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_TRUE(prompter.shown[0].text.startsWith(link::kSettingsFolderUnusableText + u'\n'))
        << prompter.shown[0].text.toStdString();
    EXPECT_TRUE(dialogs.asked.empty());  // no login window

    auto* verify = window.findChild<QAction*>(QStringLiteral("toolsVerify"));
    ASSERT_NE(verify, nullptr);
    verify->trigger();
    EXPECT_FALSE(verify->isChecked());
    EXPECT_EQ(prompter.shown.size(), 2u);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("blocker")});
}

}  // namespace
}  // namespace zq::test_support
