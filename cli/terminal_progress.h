// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/transfer_observer.h"

#include <QTextStream>

namespace zq::cli {

// The window's progress bar and status text, as one line redrawn on a terminal. Off a terminal
// (a log, a pipe) it stays silent, so that scripts see only messages.
class TerminalProgress final : public transfer::TransferObserver {
  public:
    TerminalProgress(QTextStream& err, bool enabled) : err_(err), enabled_(enabled) {}
    ~TerminalProgress() override { hideProgress(); }

    void setWindowEnabled(bool) override {}
    void setStatusText(const QString& text) override { status_ = text; }
    void showProgress(int maximum) override;
    void setProgress(int value) override;
    void hideProgress() override;
    // On its own line, whether on a terminal or not, as the window's message box would show it.
    void showFailure(const QString& message) override;
    // The same way as a failure.
    void showNote(const QString& message) override { showFailure(message); }
    // One of the tool's own lines, on a line of its own; the progress line is drawn again below.
    void note(const QString& line);

  private:
    void draw();

    QTextStream& err_;
    bool enabled_;
    bool visible_ = false;
    int maximum_ = 0;
    int value_ = 0;
    QString status_;
};

}  // namespace zq::cli
