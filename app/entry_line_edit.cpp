#include "app/entry_line_edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalBlocker>

#include <memory>

namespace zq::app {

namespace {

constexpr char16_t kBackspace = 8;

// Keys that stand for a character the filter judges: printable ones and Backspace. Navigation,
// Delete and shortcuts carry no such character and are the line edit's own.
bool isFilteredCharacter(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.size() != 1) return false;
    const char16_t c = text.at(0).unicode();
    if (c == kBackspace) return true;
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
    return text.at(0).isPrint();
}

}  // namespace

EntryLineEdit::EntryLineEdit(KeyFilter filter, QWidget* parent)
    : QLineEdit(parent), filter_(std::move(filter)) {}

void EntryLineEdit::insertFiltered(const QString& text) {
    const QString before = this->text();
    {
        const QSignalBlocker blocker(this);
        for (const QChar c : text) {
            if (filter_(c.unicode(), this->text(), hasSelectedText()) != 0) insert(QString(c));
        }
    }
    if (this->text() != before) emit textEdited(this->text());
}

void EntryLineEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        insertFiltered(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    if (isFilteredCharacter(*event) &&
        filter_(event->text().at(0).unicode(), text(), hasSelectedText()) == 0) {
        event->accept();  // discarded, as the key filter asks
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EntryLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        deselect();
        insertFiltered(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void EntryLineEdit::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasText() || isReadOnly()) {
        event->ignore();
        return;
    }
    if (event->source() != this) deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    insertFiltered(event->mimeData()->text());
    event->acceptProposedAction();
}

void EntryLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        if (action->objectName() != QLatin1String("edit-paste")) continue;
        action->disconnect();
        connect(action, &QAction::triggered, this,
                [this] { insertFiltered(QGuiApplication::clipboard()->text()); });
    }
    menu->exec(event->globalPos());
}

void EntryLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The composition ends; its characters are inserted one by one through the filter.
    const QString committed = event->commitString();
    QInputMethodEvent cleared(QString(), event->attributes());
    QLineEdit::inputMethodEvent(&cleared);
    insertFiltered(committed);
}

}  // namespace zq::app
