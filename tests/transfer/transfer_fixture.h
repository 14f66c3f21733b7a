// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/form_state.h"
#include "link/link_session.h"
#include "link/port_selection.h"
#include "link/settings_file.h"
#include "link/testing/fake_radio_link.h"
#include "link/testing/virtual_clock.h"
#include "sim/radio_emulator.h"
#include "tests/support/recording_observer.h"
#include "tests/support/recording_prompter.h"
#include "transfer/read_from_radio.h"
#include "transfer/transfer_observer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace zq::transfer::testing {

using link::testing::TimelineEvent;

using test_support::RecordingPrompter;

using test_support::RecordingObserver;

// A form, a link to an emulated radio on a virtual clock without overshoot (so times are the
// protocol's own), and a settings folder of its own.
class TransferFixture : public ::testing::Test {
  protected:
    TransferFixture()
        : link(clock,
               [this](std::uint8_t byte, std::uint32_t at) { return radio.receive(byte, at); }),
          ports(link::SettingsFile(link::SettingsFolders{dir.path(), dir.path()})),
          session{link, clock},
          form(prompter) {
        observer.clock = &clock;
    }

    // The timeline as tokens: "S52" a byte sent, "W10" a pause, "T" a take; with
    // `withObserver`, what the fixture's observer was told ("progress:3", "status:", "hide")
    // stands where it happened.
    QStringList tokens(bool withObserver = false) const {
        QStringList out;
        std::size_t nextNote = 0;
        auto notesUpTo = [&](std::size_t position) {
            while (withObserver && nextNote < observer.notes.size() &&
                   observer.notes[nextNote].first <= position)
                out << observer.notes[nextNote++].second;
        };
        const std::vector<TimelineEvent>& timeline = clock.timeline();
        for (std::size_t i = 0; i < timeline.size(); ++i) {
            notesUpTo(i);
            const TimelineEvent& e = timeline[i];
            switch (e.kind) {
                case TimelineEvent::Kind::Send:
                    out << QStringLiteral("S%1").arg(e.value, 2, 16, QLatin1Char('0')).toUpper();
                    break;
                case TimelineEvent::Kind::Wait:
                    out << QStringLiteral("W%1").arg(e.value);
                    break;
                case TimelineEvent::Kind::Take:
                    out << QStringLiteral("T");
                    break;
                default:
                    break;
            }
        }
        notesUpTo(timeline.size());
        return out;
    }

    QTemporaryDir dir;
    link::testing::VirtualClock clock{0, 0};
    sim::RadioEmulator radio;
    link::testing::FakeRadioLink link;
    link::PortSelection ports;
    link::LinkSession session;
    RecordingPrompter prompter;
    editor::FormState form;
    RecordingObserver observer;
};

// What the emulated radio answers, as a radio that misbehaves sees it.
enum class Said {
    ProgramWord,   // its 0x06 to "PROGRAM"
    HandshakeAck,  // its 0x06 to the handshake's last byte
    Frame,         // its answer to a read or write frame: a reply, 0x06 or 0x15
    AckAnswer,     // its 0x06 to the utility's 0x06 after a reply
};

// One answer on its way: its bytes, when its first byte comes and how far apart the others.
struct Answer {
    QByteArray bytes;
    std::uint32_t firstByteMs = 0;
    std::uint32_t perByteMs = 0;
};

// Changes the emulated radio's answers; `block` is the frame it served last in the session.
using Misbehaviour = std::function<void(Said said, int block, Answer& answer)>;

// Changes one answer only.
inline Misbehaviour once(Said said, int block, std::function<void(Answer&)> change) {
    return [=](Said s, int b, Answer& answer) {
        if (s == said && b == block) change(answer);
    };
}

// A session with `radio` whose answers pass through `misbehave`, on a virtual clock of its own
// without overshoot.
struct MisbehavingRadio {
    MisbehavingRadio(sim::RadioEmulator& radio, Misbehaviour misbehave)
        : link(clock, [this, &radio, misbehave](std::uint8_t byte, std::uint32_t at) {
              const int blocksBefore = radio.blocksThisSession();
              const int handshakesBefore = radio.handshakes();
              const bool programming = radio.inProgrammingMode();
              Answer answer{radio.receive(byte, at)};
              if (!answer.bytes.isEmpty()) {
                  const Said said = radio.handshakes() != handshakesBefore      ? Said::HandshakeAck
                                    : radio.blocksThisSession() != blocksBefore ? Said::Frame
                                    : programming                               ? Said::AckAnswer
                                                                                : Said::ProgramWord;
                  misbehave(said, radio.blocksThisSession(), answer);
              }
              link.setReplyLatency(answer.firstByteMs, answer.perByteMs);
              return answer.bytes;
          }) {}

    link::testing::VirtualClock clock{0, 0};
    link::testing::FakeRadioLink link;
    link::LinkSession session{link, clock};
};

// A read as the window and the command-line tool make it: the transfer, then, when the radio
// answered to the end, its replies applied to the form.
inline TransferResult readInto(editor::FormState& form, link::LinkSession& session,
                               link::PortSelection& ports, TransferObserver& observer) {
    const RadioRead read = readFromRadio(session, ports, observer);
    if (read.result == TransferResult::Success) form.applyRadioReplies(read.replies);
    return read.result;
}

// The handshake as the radio must see it, in tokens.
inline QStringList handshakeTokens() {
    QStringList t{"S02", "W100"};
    for (char c : QByteArrayLiteral("PROGRAM"))
        t << QStringLiteral("S%1").arg(int(c), 2, 16).toUpper() << "W10";
    t << "T"
      << "W10"
      << "S02"
      << "W100"
      << "T"
      << "W10"
      << "S06"
      << "W10"
      << "T";
    return t;
}

}  // namespace zq::transfer::testing
