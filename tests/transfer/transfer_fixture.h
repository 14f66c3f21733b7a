#pragma once

#include "editor/form_state.h"
#include "link/link_session.h"
#include "link/port_selection.h"
#include "link/settings_file.h"
#include "link/testing/fake_radio_link.h"
#include "link/testing/virtual_clock.h"
#include "sim/radio_emulator.h"
#include "tests/editor/recording_prompter.h"
#include "transfer/transfer_observer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace zq::transfer::testing {

using link::testing::TimelineEvent;

using editor::testing::RecordingPrompter;

class RecordingObserver final : public TransferObserver {
  public:
    void setWindowEnabled(bool enabled) override {
        windowEnabled = enabled;
        everDisabled = everDisabled || !enabled;
    }
    void setStatusText(const QString& text) override { status = text; }
    void showProgress(int max) override {
        maximum = max;
        progressVisible = true;
        everShown = true;
    }
    void setProgress(int value) override { progress.push_back(value); }
    void hideProgress() override { progressVisible = false; }

    bool windowEnabled = true;
    bool everDisabled = false;
    QString status;
    int maximum = -1;
    bool progressVisible = false;
    bool everShown = false;
    std::vector<int> progress;
};

// A form, a link to an emulated radio on a virtual clock without overshoot (so times are the
// protocol's own), and a settings folder of its own.
class TransferFixture : public ::testing::Test {
  protected:
    TransferFixture()
        : link(clock,
               [this](std::uint8_t byte, std::uint32_t at) { return radio.receive(byte, at); }),
          ports(link::SettingsFile(link::SettingsFolders{dir.path(), dir.path()})),
          session{link, clock},
          form(prompter) {}

    // The timeline as tokens: "S52" a byte sent, "W10" a pause, "T" a take.
    QStringList tokens() const {
        QStringList out;
        for (const TimelineEvent& e : clock.timeline()) {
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
