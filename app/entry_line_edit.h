// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

#include <functional>

namespace zq::app {

// The editor of a channel entry (frequency or tone). Every character that reaches it, typed,
// pasted (keys, context menu, middle button), dropped or committed by an input method, passes
// the entry's key filter one by one, as if typed; refused characters are dropped. A paste or a
// drop that the filter would turn into another value is refused whole, as the editor's paste
// rule says: nothing changes, the entry beeps and shows why beside itself.
class EntryLineEdit final : public QLineEdit {
    Q_OBJECT
  public:
    // The filter: the character, the entry's text before it, whether text is selected; returns
    // the character when it may be inserted, 0 when not.
    using KeyFilter = std::function<char16_t(char16_t key, const QString& text, bool selected)>;

    explicit EntryLineEdit(KeyFilter filter, QWidget* parent = nullptr);

    // Inserts `text` at the cursor as if each character were typed; emits textEdited once when
    // anything changed.
    void insertFiltered(const QString& text);
    // Pastes `text` at the cursor through the filter, or refuses it whole (pasteRefused).
    void pasteFiltered(const QString& text);

  signals:
    void pasteRefused(const QString& reason);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

  private:
    // Inserts what the filter lets through; returns those characters.
    QString insertThroughFilter(const QString& text);

    KeyFilter filter_;
};

}  // namespace zq::app
