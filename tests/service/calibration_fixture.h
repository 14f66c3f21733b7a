// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/testing/fake_radio_link.h"
#include "link/testing/virtual_clock.h"
#include "service/calibration.h"
#include "sim/radio_emulator.h"
#include "tests/support/recording_prompter.h"  // QStrings printed readably

#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>

namespace zq::service::testing {

using link::testing::FakeRadioLink;
using link::testing::TimelineEvent;
using link::testing::VirtualClock;

// The warnings the calibration gave, in order.
struct RecordedMessages final : CalibrationMessages {
    void warn(const QString& text) override { texts.push_back(text); }
    QStringList texts;
};

struct RecordedBlocks final : CalibrationRecorder {
    void blocksRead(const std::vector<CalibrationBlock>& read) override {
        blocks = read;
        ++calls;
    }
    std::vector<CalibrationBlock> blocks;
    int calls = 0;
};

// The virtual clock as the calibration sees it, with a user who may act while a wait runs, as
// the real clock lets the window's events through during its waits.
class ClockWithUser final : public link::Clock {
  public:
    explicit ClockWithUser(VirtualClock& clock) : clock_(clock) {}
    std::uint32_t tickCount() const override { return clock_.tickCount(); }
    void waitMs(int ms) override {
        clock_.waitMs(ms);
        if (duringWait) duringWait();
    }
    std::function<void()> duringWait;

  private:
    VirtualClock& clock_;
};

// The emulated radio, whose answers to test commands ("t" and three more bytes) a test may
// replace one command at a time: each command takes the next entry of `replies`; an entry
// without a value, or none left, lets the emulator answer. `present = false` is a port with no
// radio behind it.
class ScriptedRadio {
  public:
    QByteArray receive(std::uint8_t byte, std::uint32_t atMs) {
        if (!present) return {};
        QByteArray reply = emulator.receive(byte, atMs);
        if (command_.isEmpty()) {
            if (byte == 't') command_.append('t');
            return reply;
        }
        // "t t f 1 4": the second 't' starts the command again.
        if (!(command_.size() == 1 && byte == 't')) command_.append(static_cast<char>(byte));
        if (command_.size() < 4) return reply;
        command_.clear();
        if (replies.empty()) return reply;
        const std::optional<QByteArray> scripted = replies.front();
        replies.pop_front();
        return scripted ? *scripted : reply;
    }

    sim::RadioEmulator emulator;
    std::deque<std::optional<QByteArray>> replies;
    bool present = true;

  private:
    QByteArray command_;
};

// A byte as the timeline shows it: 't', or 0x02 for what is not printable.
inline QString byteToken(int byte) {
    return byte > 0x20 && byte < 0x7F ? QStringLiteral("'%1'").arg(QChar(byte))
                                      : QStringLiteral("0x%1").arg(byte, 2, 16, QLatin1Char('0'));
}

// A calibration against the scripted radio on a virtual clock without overshoot, so the
// timeline shows the protocol's own pauses.
struct CalibrationRig {
    CalibrationRig() {
        link.open();
        clock.clearTimeline();
        cal.setChangeCallback([this] { ++changes; });
    }

    // The timeline since `from`, written the way the exchange tables are: "100 't'" is a wait of
    // 100 ms and then the byte; "0 't'" a byte sent at once; "100, read" a wait and a take; a
    // bare number a wait alone. Bytes that are not printable are written 0xNN.
    QString beats(std::size_t from = 0) const {
        QStringList tokens;
        int wait = -1;  // none pending; GCC's -O3 misjudges a std::optional here as uninitialised
        const auto flush = [&] {
            if (wait >= 0) tokens << QString::number(wait);
            wait = -1;
        };
        const auto& events = clock.timeline();
        for (std::size_t i = from; i < events.size(); ++i) {
            const TimelineEvent& e = events[i];
            switch (e.kind) {
                case TimelineEvent::Kind::Wait:
                    flush();
                    wait = e.value;
                    break;
                case TimelineEvent::Kind::Send: {
                    tokens
                        << QStringLiteral("%1 %2").arg(std::max(wait, 0)).arg(byteToken(e.value));
                    wait = -1;
                    break;
                }
                case TimelineEvent::Kind::Take:
                    flush();
                    tokens << QStringLiteral("read");
                    break;
                default:
                    flush();
                    tokens << QStringLiteral("?");
            }
        }
        flush();
        return tokens.join(QStringLiteral(", "));
    }
    std::size_t mark() const { return clock.timeline().size(); }

    VirtualClock clock{1000, 0};
    ClockWithUser userClock{clock};
    ScriptedRadio radio;
    FakeRadioLink link{clock,
                       [this](std::uint8_t b, std::uint32_t t) { return radio.receive(b, t); }};
    RecordedMessages messages;
    RecordedBlocks recorded;
    ServiceState state;
    Calibration cal{link, userClock, messages, state, &recorded};
    int changes = 0;
};

}  // namespace zq::service::testing
