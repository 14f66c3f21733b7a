#include "app/message_box_prompter.h"

#include "i18n/shown_text.h"

#include <QMessageBox>
#include <QPushButton>

namespace zq::app {

using i18n::shownText;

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
    box.exec();
}

}  // namespace zq::app
