// SPDX-License-Identifier: GPL-3.0-or-later
#include "service/calibration.h"

#include "codec/memory_map.h"
#include "link/handshake.h"

#include <algorithm>

namespace zq::service {

namespace {

constexpr int kByteDelayMs = 10;
constexpr int kMaxValue = 255;
constexpr std::uint8_t kTestCommand = 't';

const QString kHandshakeFailed = QStringLiteral(QT_TRANSLATE_NOOP("zq572", "连接错误,请退出!"));
const QString kExchangeFailed = QStringLiteral(QT_TRANSLATE_NOOP("zq572", "连接错误，请退出!"));
const QString kBatteryFailed = QStringLiteral(QT_TRANSLATE_NOOP("zq572", "连接错误!"));

constexpr int index(CalibrationStep step) {
    return static_cast<int>(step);
}

// The step whose box is unticked when `step` is entered: the one before it in the cycle.
constexpr CalibrationStep previousStep(CalibrationStep step) {
    return static_cast<CalibrationStep>((index(step) + kCalibrationStepCount - 1) %
                                        kCalibrationStepCount);
}

constexpr CalibrationStep nextStep(CalibrationStep step) {
    return static_cast<CalibrationStep>(index(step) + 1);
}

using Look = CaptionLook;
constexpr Look H = Look::Highlighted;
constexpr Look G = Look::Greyed;
// The captions while each step is current: in the frequency step the power caption is lit too,
// as the way on.
// clang-format off
constexpr std::array<std::array<Look, kCalibrationStepCount>, kCalibrationStepCount> kLooks{{
    // 调整频率 调整功率 调整电池 调整SQL
    {H,        H,       G,       G},  // frequency
    {G,        H,       G,       G},  // power
    {G,        G,       H,       G},  // battery
    {G,        G,       G,       H},  // squelch
}};
// clang-format on

// A step's value as the radio reports it: the high nibble in byte 2 and the low one in byte 1,
// each biased. A radio that reports something outside 0..255 is held to it: the bars cannot
// show more, and the arrows must not walk outside what the radio stores in a byte.
int decodeValue(const QByteArray& reply, int offset) {
    const int high = static_cast<std::uint8_t>(reply[2]);
    const int low = static_cast<std::uint8_t>(reply[1]);
    return std::clamp(16 * high + low - offset, 0, kMaxValue);
}

// The data bytes of a block reply "W hi lo 08 d0..d7", when it answers the request for
// `address`; whatever part of the data arrived.
QByteArray blockData(const QByteArray& reply, std::uint16_t address) {
    if (reply.size() < codec::kReplyDataOffset || reply[0] != codec::kWriteCommand ||
        static_cast<std::uint8_t>(reply[1]) != (address >> 8) ||
        static_cast<std::uint8_t>(reply[2]) != (address & 0xFF) ||
        static_cast<std::uint8_t>(reply[3]) != codec::kBlockLength)
        return {};
    return reply.mid(codec::kReplyDataOffset, codec::kBlockLength);
}

}  // namespace

Calibration::Calibration(link::SerialLink& link, link::Clock& clock, CalibrationMessages& messages,
                         ServiceState& state, CalibrationRecorder* recorder)
    : session_{link, clock, kByteDelayMs, {}},
      messages_(messages),
      state_(state),
      recorder_(recorder) {}

std::optional<CalibrationStep> Calibration::currentStep() const {
    for (int i = 0; i < kCalibrationStepCount; ++i)
        if (view_.boxes[i].ticked) return static_cast<CalibrationStep>(i);
    return std::nullopt;
}

void Calibration::notify() {
    if (changed_) changed_();
}

// Every exchange goes through here. The window's events run during the waits, so the window may
// have been closed by the time a beat comes: then nothing more goes on the wire.
Calibration::Outcome Calibration::run(const Beats& beats, std::uint16_t address) {
    for (const Beat& beat : beats) {
        if (closed_) return Outcome::Aborted;
        if (beat.waitMs > 0 || beat.kind == Beat::Kind::Pause) {
            session_.wait(beat.waitMs);
            if (closed_) return Outcome::Aborted;
        }
        switch (beat.kind) {
            case Beat::Kind::Send:
                session_.send(beat.byte);
                break;
            case Beat::Kind::SendAddressHigh:
                session_.send(static_cast<std::uint8_t>(address >> 8));
                break;
            case Beat::Kind::SendAddressLow:
                session_.send(static_cast<std::uint8_t>(address & 0xFF));
                break;
            case Beat::Kind::Read:
                session_.take();
                break;
            case Beat::Kind::ReadBlock:
                blocks_.push_back({address, blockData(session_.take(), address)});
                break;
            case Beat::Kind::Pause:
                break;
        }
    }
    return Outcome::Done;
}

bool Calibration::replyPasses(ReplyTest test) const {
    const QByteArray& reply = session_.rxBuffer;
    return test.index < reply.size() && static_cast<std::uint8_t>(reply[test.index]) == test.value;
}

void Calibration::load() {
    if (closed_ || loading_) return;
    loading_ = true;
    view_.exchangeRunning = true;
    // Only the frequency box may be clicked until the radio has answered.
    for (int i = 0; i < kCalibrationStepCount; ++i) {
        view_.boxes[i].clickable = i == index(CalibrationStep::Frequency);
        view_.boxes[i].look = i == index(CalibrationStep::Frequency) ? Look::Normal : Look::Greyed;
    }
    notify();

    if (!link::programHandshake(session_)) {
        messages_.warn(kHandshakeFailed);
        state_.calibrationClosePending = true;
    } else {
        blocks_.clear();
        bool complete = true;
        for (const std::uint16_t address : openingBlockAddresses())
            if (run(blockReadBeats(), address) == Outcome::Aborted) {
                complete = false;
                break;
            }
        if (complete && recorder_) recorder_->blocksRead(blocks_);
        if (complete) enterStep(CalibrationStep::Frequency);
    }
    view_.exchangeRunning = false;
    loading_ = false;
    notify();
}

bool Calibration::activated() {
    return takeCloseRequest();
}

// A pending close is acted on at the window's next activation. A frequency step that fails while
// the window is already visible closes it at once instead: the message asks the technician to
// leave, and a request left pending would close the next opening of the window for no reason.
bool Calibration::takeCloseRequest() {
    if (!state_.calibrationClosePending && !closeNow_) return false;
    state_.calibrationClosePending = false;
    closeNow_ = false;
    return true;
}

void Calibration::closed() {
    closed_ = true;
}

void Calibration::setBoxesForEntry(CalibrationStep step) {
    view_.boxes[index(step)].ticked = true;
    view_.boxes[index(previousStep(step))].ticked = false;
    for (int i = 0; i < kCalibrationStepCount; ++i) {
        view_.boxes[i].clickable =
            step == CalibrationStep::Frequency && i == index(CalibrationStep::Frequency);
        view_.boxes[i].look = kLooks[index(step)][i];
    }
}

void Calibration::enterStep(CalibrationStep step) {
    setBoxesForEntry(step);
    if (step == CalibrationStep::Frequency) {
        view_.display.clear();
        view_.instruction.clear();
        view_.scaleStart.clear();
        view_.scaleEnd.clear();
        view_.valueLine.clear();
    }
    notify();

    const StepEntryExchange& exchange = stepEntryExchange(step);
    if (run(exchange.first) == Outcome::Aborted) return;
    const bool again =
        exchange.repeat == StepEntryExchange::Repeat::Always || !replyPasses(kTestReplyOk);
    if (again && run(exchange.second) == Outcome::Aborted) return;
    if (run(exchange.then) == Outcome::Aborted) return;

    const StepText& text = stepText(step);
    if (replyPasses(exchange.success)) {
        view_.instruction = text.instruction1 + QLatin1Char('\r') + text.instruction2;
        if (step == CalibrationStep::Frequency) {
            view_.boxes[index(CalibrationStep::Power)].clickable = true;
        } else {
            view_.scaleStart = QStringLiteral("0");
            view_.scaleEnd = QStringLiteral("255");
            // A reply too short to carry the value keeps the one held before.
            if (session_.rxBuffer.size() >= 3)
                state_.adjustValue = decodeValue(session_.rxBuffer, text.valueOffset);
            showValue(true);
        }
        notify();
        return;
    }

    switch (step) {
        case CalibrationStep::Frequency:
            state_.calibrationClosePending = true;
            notify();
            messages_.warn(kExchangeFailed);
            if (!loading_) closeNow_ = true;
            break;
        case CalibrationStep::Power:
        case CalibrationStep::Squelch:
            view_.valueLine.clear();
            notify();
            messages_.warn(kExchangeFailed);
            break;
        case CalibrationStep::Battery:
            view_.valueLine.clear();
            notify();
            messages_.warn(kBatteryFailed);
            break;
    }
}

void Calibration::drawDisplay() {
    const int v = state_.adjustValue;
    view_.display = {
        {1, 24, 32, 26, false},
        {13, 28, 20, 30, false},
        {1, 24, 1 + v / 8, 26, true},
        {13, 28, 13 + v % 8, 30, true},
    };
}

void Calibration::showValue(bool redraw) {
    if (redraw) drawDisplay();
    view_.valueLine = QStringLiteral("Data:%1").arg(state_.adjustValue);
}

bool Calibration::stepBoxClicked(CalibrationStep step, bool ticked) {
    if (closed_ || view_.exchangeRunning || !view_.boxes[index(step)].clickable) {
        notify();  // the box shows what the engine holds again
        return false;
    }
    if (!ticked) {
        view_.boxes[index(step)].ticked = false;
        notify();
        return false;
    }
    if (view_.boxes[index(step)].ticked) return false;
    view_.exchangeRunning = true;
    view_.boxes[index(step)].ticked = true;
    enterStep(step);
    view_.exchangeRunning = false;
    notify();
    return takeCloseRequest();
}

void Calibration::keyDown(CalibrationKey key) {
    if (closed_ || keysDead_ || !view_.keyPreview || view_.exchangeRunning) return;
    view_.keyPreview = false;
    view_.exchangeRunning = true;
    notify();
    switch (key) {
        case CalibrationKey::Right:
            arrow(true);
            break;
        case CalibrationKey::Left:
            arrow(false);
            break;
        case CalibrationKey::Enter:
            enter();
            break;
        case CalibrationKey::Other:
            break;
    }
    view_.exchangeRunning = false;
    if (!keysDead_) view_.keyPreview = true;
    notify();
}

void Calibration::arrow(bool raise) {
    int& v = state_.adjustValue;
    const bool changes = raise ? v < kMaxValue : v > 0;
    if (changes) v += raise ? 1 : -1;
    showValue(changes);
    notify();

    const std::optional<CalibrationStep> step = currentStep();
    if (!step || *step == CalibrationStep::Frequency) return;
    if (run(arrowExchange(*step, raise)) == Outcome::Aborted) return;
    if (replyPasses(kTestReplyOk)) return;
    // The radio no longer follows the count shown: the keys stay off until the window closes.
    keysDead_ = true;
    view_.valueLine.clear();
    notify();
    messages_.warn(kExchangeFailed);
}

void Calibration::enter() {
    const std::optional<CalibrationStep> step = currentStep();
    if (!step) return;
    if (*step == CalibrationStep::Frequency) {
        enterStep(CalibrationStep::Power);
        return;
    }
    // The reply to a store is taken and not looked at.
    if (run(storeExchange(*step)) == Outcome::Aborted) return;
    if (*step == CalibrationStep::Squelch) {
        // Squelch stored: the squelch step stays current and the cycle may begin again.
        view_.boxes[index(CalibrationStep::Frequency)].clickable = true;
        view_.boxes[index(CalibrationStep::Frequency)].look = Look::Normal;
        notify();
        return;
    }
    const CalibrationStep next = nextStep(*step);
    view_.boxes[index(next)].look = Look::Normal;
    notify();
    enterStep(next);
}

}  // namespace zq::service
