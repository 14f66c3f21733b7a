#include "app/message_box_prompter.h"

#include "app/shown_text.h"

#include <QMessageBox>

namespace zq::app {

bool MessageBoxPrompter::askOkCancel(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Warning, shownText(title), shownText(text),
                    QMessageBox::Ok | QMessageBox::Cancel, parent_);
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}

void MessageBoxPrompter::tell(const QString& text, const QString& title, editor::MessageIcon icon) {
    QMessageBox box(
        icon == editor::MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon,
        shownText(title), shownText(text), QMessageBox::Ok, parent_);
    box.exec();
}

}  // namespace zq::app
