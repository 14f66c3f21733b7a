// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/prompter.h"

#include <QTextStream>

namespace zq::cli {

// The tool runs unattended: every message goes to the error stream as its text on one line,
// and every question is printed with " -> OK" and answered OK, as a user confirming it would.
class CliPrompter : public editor::Prompter {
  public:
    explicit CliPrompter(QTextStream& err) : err_(err) {}

    bool askOkCancel(const QString& text, const QString& title) override;
    void tell(const QString& text, const QString& title, editor::MessageIcon icon) override;

  private:
    QTextStream& err_;
};

}  // namespace zq::cli
