// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/prompter.h"

class QWidget;

namespace zq::app {

// Questions and messages as message boxes over the main window, with their titles and icons.
class MessageBoxPrompter final : public editor::Prompter {
  public:
    void setParent(QWidget* parent) { parent_ = parent; }
    bool askOkCancel(const QString& text, const QString& title) override;
    void tell(const QString& text, const QString& title, editor::MessageIcon icon) override;

  private:
    QWidget* parent_ = nullptr;
};

}  // namespace zq::app
