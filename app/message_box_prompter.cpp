// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/message_box_prompter.h"

#include "i18n/shown_text.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

#include <algorithm>

namespace zq::app {

using i18n::shownText;

namespace {

// A message of more lines or characters than these (a verify's differences, a channel plan's
// problems) shows its first line in the box and the whole list in the box's detail, which
// scrolls. A line of the box wraps at about 50 characters.
constexpr int kMostLinesInBox = 12;
constexpr int kMostCharactersInBox = 600;
// The share of the screen's height a box may take, and what the box needs besides its detail
// (title, first line, buttons, margins), in lines of text.
constexpr double kMostOfScreen = 0.85;
constexpr int kLinesBesideDetail = 9;
// What the box keeps of a message that is one endless line.
constexpr int kHeadOfOneLine = 60;

int screenHeight(const QWidget& box) {
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().height() : 600;
}

// The list goes into the detail, shown at once and as tall as the screen leaves room for; the
// box itself keeps the first line, which says what the list is.
void putListInDetail(QMessageBox& box, const QString& text) {
    const qsizetype firstBreak = text.indexOf(u'\n');
    const bool oneLine = firstBreak < 0;
    box.setText(oneLine ? text.left(kHeadOfOneLine) + u'…' : text.left(firstBreak));
    box.setDetailedText(oneLine ? text : text.mid(firstBreak + 1));
    for (QAbstractButton* button : box.buttons())
        if (box.buttonRole(button) == QMessageBox::ActionRole) button->click();
    auto* detail = box.findChild<QTextEdit*>();
    if (!detail) return;
    const int line = detail->fontMetrics().lineSpacing();
    const int lines = static_cast<int>(box.detailedText().count(u'\n')) + 1;
    const int wanted = lines * line + 2 * detail->frameWidth() + 8;
    const int room =
        static_cast<int>(screenHeight(box) * kMostOfScreen) - kLinesBesideDetail * line;
    detail->setFixedHeight(std::clamp(wanted, 3 * line, std::max(room, 3 * line)));
}

// A box never taller than the screen: a long message keeps its list in the scrolling detail.
void fitToScreen(QMessageBox& box, const QString& text) {
    if (text.count(u'\n') >= kMostLinesInBox || text.size() > kMostCharactersInBox)
        putListInDetail(box, text);
}

}  // namespace

// The buttons are the window's own, so they speak its language whatever translations of Qt
// itself are installed.
bool MessageBoxPrompter::askOkCancel(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Warning, shownText(title), shownText(text), QMessageBox::NoButton,
                    parent_);
    QPushButton* ok = box.addButton(shownText(QStringLiteral(QT_TRANSLATE_NOOP("zq572", "确定"))),
                                    QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(
        shownText(QStringLiteral(QT_TRANSLATE_NOOP("zq572", "取消"))), QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(cancel);
    fitToScreen(box, shownText(text));
    box.exec();
    return box.clickedButton() == ok;
}

void MessageBoxPrompter::tell(const QString& text, const QString& title, editor::MessageIcon icon) {
    QMessageBox box(
        icon == editor::MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon,
        shownText(title), shownText(text), QMessageBox::NoButton, parent_);
    QPushButton* ok = box.addButton(shownText(QStringLiteral(QT_TRANSLATE_NOOP("zq572", "确定"))),
                                    QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    fitToScreen(box, shownText(text));
    box.exec();
}

}  // namespace zq::app
