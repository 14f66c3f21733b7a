// The windows around the main window: the splash and the About box; and the channel entries'
// way of taking text in.
#include "app/about_dialog.h"
#include "app/entry_line_edit.h"
#include "app/splash_window.h"
#include "editor/form_state.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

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

// Text reaches a frequency entry only through its key filter, however it comes.
TEST(EntryLineEdit, EveryWayInPassesTheKeyFilter) {
    const auto filter = [](char16_t key, const QString& text, bool selected) {
        return editor::FormState::filterEntryKey(editor::Entry::RxFrequency, key, text, selected);
    };
    const QString offered = QStringLiteral("4x0y3.1z2345678");
    const QString expected = QStringLiteral("403.12345");  // letters dropped, nine at most
    const std::vector<std::pair<const char*, std::function<void(EntryLineEdit&)>>> ways{
        {"typed", [&](EntryLineEdit& e) { QTest::keyClicks(&e, offered); }},
        {"pasted",
         [&](EntryLineEdit& e) {
             QApplication::clipboard()->setText(offered);
             QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
         }},
        {"dropped",
         [&](EntryLineEdit& e) {
             QMimeData data;
             data.setText(offered);
             // As a drag arrives: entering, then dropping.
             QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, {});
             QApplication::sendEvent(&e, &enter);
             QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, {});
             QApplication::sendEvent(&e, &drop);
         }},
        {"input method",
         [&](EntryLineEdit& e) {
             QInputMethodEvent commit;
             commit.setCommitString(offered);
             QApplication::sendEvent(&e, &commit);
         }},
    };
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        EntryLineEdit entry(filter);
        entry.show();
        entry.setFocus();
        QStringList edits;
        QObject::connect(&entry, &QLineEdit::textEdited,
                         [&](const QString& text) { edits << text; });
        way(entry);
        EXPECT_EQ(entry.text(), expected);
        ASSERT_FALSE(edits.isEmpty());
        EXPECT_EQ(edits.last(), expected);
    }
}

}  // namespace
}  // namespace zq::app
