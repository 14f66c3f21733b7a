// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/entry_line_edit.h"

#include "editor/form_state.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalBlocker>
#include <QToolTip>

#include <memory>

namespace zq::app {

namespace {

constexpr char16_t kBackspace = 8;

// Keys that stand for a character the filter judges: printable ones and Backspace. Navigation,
// Delete and shortcuts carry no such character and are the line edit's own.
bool isFilteredCharacter(const QKeyEvent& event) {
    const QString text = event.text();
    // Keys with no text, such as arrows, and keys that carry several characters are left to the
    // line edit.
    if (text.size() != 1) return false;
    const char16_t c = text.at(0).unicode();
    // Backspace is tested before the modifiers, so it reaches the filter even with Ctrl held.
    // Other characters typed with Ctrl or Meta are shortcuts.
    if (c == kBackspace) return true;
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
    return text.at(0).isPrint();
}

}  // namespace

EntryLineEdit::EntryLineEdit(KeyFilter filter, QWidget* parent)
    : QLineEdit(parent), filter_(std::move(filter)) {}

QString EntryLineEdit::insertThroughFilter(const QString& text) {
    // Signals are blocked while the characters go in one by one, so no insert emits textEdited.
    // Callers compare the text before and after and emit once.
    const QSignalBlocker blocker(this);
    QString kept;
    for (const QChar c : text) {
        // The filter sees the text as it stands after the characters already inserted, as though
        // each were typed in turn. A result of 0 drops only that character, and the rest still go
        // through.
        if (filter_(c.unicode(), this->text(), hasSelectedText()) == 0) continue;
        insert(QString(c));
        kept.append(c);
    }
    return kept;
}

void EntryLineEdit::insertFiltered(const QString& text) {
    const QString before = this->text();
    insertThroughFilter(text);
    if (this->text() != before) emit textEdited(this->text());
}

void EntryLineEdit::pasteFiltered(const QString& text) {
    const QString before = this->text();
    // The cursor and the selection are saved before anything is inserted, so that a refused paste
    // can restore them exactly.
    const int cursor = cursorPosition();
    const int selectionFrom = selectionStart();
    const auto selected = static_cast<int>(selectedText().size());
    const QString kept = insertThroughFilter(text);
    // The form state decides refusal by comparing what was offered, what got through and the
    // resulting text. An empty reason means the paste stands.
    const QString refusal = editor::FormState::entryPasteRefusal(text, kept, this->text());
    if (refusal.isEmpty()) {
        if (this->text() != before) emit textEdited(this->text());
        return;
    }
    {
        const QSignalBlocker blocker(this);
        // The text is restored with signals blocked, so the entry looks as though the paste never
        // happened and emits no textEdited for it.
        setText(before);
        if (selected > 0)
            setSelection(selectionFrom, selected);
        else
            setCursorPosition(cursor);
    }
    QApplication::beep();
    QToolTip::showText(mapToGlobal(QPoint(0, height())), refusal, this);
    emit pasteRefused(refusal);
}

void EntryLineEdit::keyPressEvent(QKeyEvent* event) {
    // Paste is caught before the character test. The whole clipboard text then goes through
    // pasteFiltered instead of the line edit's own paste.
    if (event->matches(QKeySequence::Paste)) {
        pasteFiltered(QGuiApplication::clipboard()->text());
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
    // Middle-button paste of the primary selection happens only where the clipboard supports one.
    // The entry's selection is cleared first, so the text goes in at the cursor instead of
    // replacing it.
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        deselect();
        pasteFiltered(clipboard->text(QClipboard::Selection));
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
    // Text dropped from elsewhere replaces nothing. In a drop from the entry itself the selection
    // is kept, so the insert replaces the selected text.
    if (event->source() != this) deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    pasteFiltered(event->mimeData()->text());
    event->acceptProposedAction();
}

void EntryLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        // The standard menu's paste action is found by its object name. Its own connections are
        // cut and it is routed through pasteFiltered; every other action is untouched.
        if (action->objectName() != QLatin1String("edit-paste")) continue;
        action->disconnect();
        connect(action, &QAction::triggered, this,
                [this] { pasteFiltered(QGuiApplication::clipboard()->text()); });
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
    // An event with an empty commit string and the same attributes ends the composition without
    // inserting anything. The committed text then goes through the filter.
    QInputMethodEvent cleared(QString(), event->attributes());
    QLineEdit::inputMethodEvent(&cleared);
    insertFiltered(committed);
}

}  // namespace zq::app
