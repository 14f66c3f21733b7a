// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zq::editor {

enum class MessageIcon { None, Warning };

// Questions and messages for the user. The window shows message boxes; the command-line tool
// prints; tests answer and record.
class Prompter {
  public:
    virtual ~Prompter() = default;
    // A question with the warning icon and the buttons OK and Cancel; true when answered OK.
    virtual bool askOkCancel(const QString& text, const QString& title) = 0;
    // A message with a single OK button.
    virtual void tell(const QString& text, const QString& title, MessageIcon icon) = 0;
};

// For code that applies settings under its guard flags, where no question comes up and nothing
// is to be shown: answers OK, shows nothing.
class SilentPrompter final : public Prompter {
  public:
    bool askOkCancel(const QString&, const QString&) override { return true; }
    void tell(const QString&, const QString&, MessageIcon) override {}
};

// Titles of the message boxes.
inline const QString kSystemTitle = QStringLiteral(QT_TRANSLATE_NOOP("zq572", "系统信息"));
inline const QString kConfirmTitle = QStringLiteral(QT_TRANSLATE_NOOP("zq572", "请确认"));
inline const QString kEditorTitle = QStringLiteral("Message");

}  // namespace zq::editor
