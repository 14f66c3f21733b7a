// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/clock.h"
#include "link/link_session.h"
#include "link/serial_link.h"
#include "service/calibration_exchanges.h"
#include "service/calibration_view.h"
#include "service/service_state.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace zq::service {

// Where the calibration's warnings go: the window shows each as a message box titled "系统信息"
// with the warning icon and waits for it to be closed.
class CalibrationMessages {
  public:
    virtual ~CalibrationMessages() = default;
    virtual void warn(const QString& text) = 0;
};

// Who keeps the radio's factory calibration that the opening reads (the 16 blocks, in order).
class CalibrationRecorder {
  public:
    virtual ~CalibrationRecorder() = default;
    virtual void blocksRead(const std::vector<CalibrationBlock>& blocks) = 0;
};

inline const QString kSystemInfoTitle = QStringLiteral(QT_TRANSLATE_NOOP("zq572", "系统信息"));

// The keys the calibration tells apart; everything else is Other.
enum class CalibrationKey { Right, Left, Enter, Other };

// The calibration window without its widgets: the conversation with the radio, paced on the
// given clock, and everything the window shows. The window forwards its events to the
// operations below and, whenever the change callback runs, draws view() again; the callback
// also runs in the middle of an exchange, while the clock's waits keep the window's events
// flowing.
//
// Events that arrive while an exchange runs (keys, clicks) are dropped, never queued: only one
// exchange is ever on the wire.
class Calibration {
  public:
    Calibration(link::SerialLink& link, link::Clock& clock, CalibrationMessages& messages,
                ServiceState& state, CalibrationRecorder* recorder = nullptr);

    Calibration(const Calibration&) = delete;
    Calibration& operator=(const Calibration&) = delete;

    void setChangeCallback(std::function<void()> changed) { changed_ = std::move(changed); }
    const CalibrationView& view() const { return view_; }
    // The ticked step, if any.
    std::optional<CalibrationStep> currentStep() const;

    // Before the window is first shown: handshake, the 16 block reads, then the frequency step.
    void load();
    // The window became active. True when it must close now (a pending close, then cleared).
    [[nodiscard]] bool activated();
    // The user ticked or unticked a step box. Ignored unless the box is clickable and no
    // exchange runs. True when the window must close now (a failed frequency step).
    [[nodiscard]] bool stepBoxClicked(CalibrationStep step, bool ticked);
    // A key went down (key preview): the arrows adjust the value, Enter stores it and moves on.
    void keyDown(CalibrationKey key);
    // A typed character: always discarded, so nothing can be typed into the window.
    void character(QChar) {}
    // The window closed: a running exchange ends before its next byte or wait, and nothing
    // more is ever sent.
    void closed();
    bool isClosed() const { return closed_; }

  private:
    enum class Outcome { Done, Aborted };

    Outcome run(const Beats& beats, std::uint16_t address = 0);
    void notify();
    void enterStep(CalibrationStep step);
    void setBoxesForEntry(CalibrationStep step);
    bool replyPasses(ReplyTest test) const;
    void showValue(bool redraw);
    void drawDisplay();
    void arrow(bool raise);
    void enter();
    bool takeCloseRequest();

    link::LinkSession session_;
    CalibrationMessages& messages_;
    ServiceState& state_;
    CalibrationRecorder* recorder_;
    std::function<void()> changed_;
    CalibrationView view_;
    std::vector<CalibrationBlock> blocks_;
    bool loading_ = false;
    bool closed_ = false;
    // A failed arrow exchange leaves the keys off until the window is closed.
    bool keysDead_ = false;
    // The frequency step failed while the window was visible: it is to close at once.
    bool closeNow_ = false;
};

}  // namespace zq::service
