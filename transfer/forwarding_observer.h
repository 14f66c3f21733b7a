// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/transfer_observer.h"

namespace zq::transfer {

// An observer that passes everything on to the next one; an observer on a transfer's way derives
// from it and overrides only what it adds to.
class ForwardingObserver : public TransferObserver {
  public:
    explicit ForwardingObserver(TransferObserver& next) : next_(next) {}

    void setWindowEnabled(bool enabled) override { next_.setWindowEnabled(enabled); }
    void setStatusText(const QString& text) override { next_.setStatusText(text); }
    void showProgress(int maximum) override { next_.showProgress(maximum); }
    void setProgress(int value) override { next_.setProgress(value); }
    void hideProgress() override { next_.hideProgress(); }
    void showFailure(const QString& message) override { next_.showFailure(message); }
    void showNote(const QString& message) override { next_.showNote(message); }

  protected:
    TransferObserver& next() { return next_; }

  private:
    TransferObserver& next_;
};

}  // namespace zq::transfer
