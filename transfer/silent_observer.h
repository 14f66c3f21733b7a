// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/transfer_observer.h"

namespace zq::transfer {

// For code that runs transfers nobody watches (fuzzing, making seeds): every report is dropped.
class SilentObserver final : public TransferObserver {
  public:
    void setWindowEnabled(bool) override {}
    void setStatusText(const QString&) override {}
    void showProgress(int) override {}
    void setProgress(int) override {}
    void hideProgress() override {}
    void showFailure(const QString&) override {}
    void showNote(const QString&) override {}
};

}  // namespace zq::transfer
