// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/testing/virtual_clock.h"
#include "transfer/transfer_observer.h"

#include <QString>

#include <utility>
#include <vector>

namespace zq::test_support {

// Records how a transfer shows itself: the window's state, the status, the progress and every
// failure and note told.
class RecordingObserver final : public transfer::TransferObserver {
  public:
    void setWindowEnabled(bool enabled) override {
        windowEnabled = enabled;
        everDisabled = everDisabled || !enabled;
        note(enabled ? QStringLiteral("enabled") : QStringLiteral("disabled"));
    }
    void setStatusText(const QString& text) override {
        status = text;
        note(QStringLiteral("status:") + text);
    }
    void showProgress(int max) override {
        maximum = max;
        progressVisible = true;
        everShown = true;
        note(QStringLiteral("show:%1").arg(max));
    }
    void setProgress(int value) override {
        progress.push_back(value);
        note(QStringLiteral("progress:%1").arg(value));
    }
    void hideProgress() override {
        progressVisible = false;
        note(QStringLiteral("hide"));
    }
    void showFailure(const QString& message) override {
        failures.push_back(message);
        note(QStringLiteral("failure:") + message);
    }
    void showNote(const QString& message) override {
        shownNotes.push_back(message);
        note(QStringLiteral("note:") + message);
    }

    bool windowEnabled = true;
    bool everDisabled = false;
    QString status;
    int maximum = -1;
    bool progressVisible = false;
    bool everShown = false;
    std::vector<int> progress;
    std::vector<QString> failures;
    std::vector<QString> shownNotes;

    // With a clock, every call is also noted with the number of timeline events before it, so
    // that it can be placed among the bytes and pauses.
    const link::testing::VirtualClock* clock = nullptr;
    std::vector<std::pair<std::size_t, QString>> notes;

  private:
    void note(const QString& what) {
        if (clock) notes.emplace_back(clock->timeline().size(), what);
    }
};

}  // namespace zq::test_support
