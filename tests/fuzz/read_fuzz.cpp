// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for a whole read from the radio, as the window and zq572ctl make it: the
// read on a virtual clock against a radio that answers whatever the fuzzer scripts, then, when
// it succeeded, its replies applied to the form. Any answers must be survived, the read must
// end, applying a read must never ask the user anything, and a read that failed must leave the
// form as it was.
//
// The input: a byte whose lowest bit picks the form the read goes into (0 the start-up form,
// 1 one in use), then the radio's script (read_script.h).
#include "editor/form_state.h"
#include "editor/prompter.h"
#include "link/link_session.h"
#include "link/port_selection.h"
#include "link/settings_file.h"
#include "link/testing/fake_radio_link.h"
#include "link/testing/virtual_clock.h"
#include "model/value_lists.h"
#include "tests/fuzz/read_script.h"
#include "transfer/read_from_radio.h"
#include "transfer/silent_observer.h"
#include "transfer/transfer_observer.h"

#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace zq;

class NoQuestionsPrompter final : public editor::Prompter {
  public:
    bool askOkCancel(const QString& text, const QString&) override {
        std::fprintf(stderr, "applying a read asked: %s\n", qPrintable(text));
        std::abort();
    }
    void tell(const QString& text, const QString&, editor::MessageIcon) override {
        std::fprintf(stderr, "applying a read told: %s\n", qPrintable(text));
        std::abort();
    }
};

// A whole read keeps to a fixed schedule of about eleven seconds; one still going after ten
// minutes would never end. Every wait moves the virtual clock on by at least a millisecond.
class BoundedClock final : public link::Clock {
  public:
    explicit BoundedClock(link::testing::VirtualClock& clock) : clock_(clock) {}
    std::uint32_t tickCount() const override { return clock_.tickCount(); }
    void waitMs(int ms) override {
        clock_.waitMs(ms);
        if (clock_.elapsed() > kLongestReadMs) {
            std::fprintf(stderr, "the read was still going after %u ms\n", clock_.elapsed());
            std::abort();
        }
    }

  private:
    static constexpr std::uint32_t kLongestReadMs = 10 * 60 * 1000;
    link::testing::VirtualClock& clock_;
};

NoQuestionsPrompter noQuestions;

// Building a form runs the whole start-up initialisation; a copy of one built once is the same
// state (the form is a value type) for far less.
const editor::FormState& startupForm() {
    static const editor::FormState form(noQuestions);
    return form;
}

// A form the user has worked on: another band, scan on, the test channels shown. A read that
// changes the band or turns scan off must not ask what the user's own change would.
const editor::FormState& formInUse() {
    static const editor::FormState form = [] {
        editor::SilentPrompter answersOk;
        editor::FormState f = startupForm();
        f.setPrompter(answersOk);
        f.chooseBand(int(model::kBands.size()) - 1);
        f.setCheck(editor::SettingCheck::ScanEnabled, true);
        f.setScanListBox(0, true);
        f.showTestChannels();
        f.setPrompter(noQuestions);
        return f;
    }();
    return form;
}

// The settings file the port selection reads before every transfer, in a folder of its own.
const link::SettingsFolders& settingsFolders() {
    static const QTemporaryDir dir;
    static const link::SettingsFolders folders{dir.path(), dir.path()};
    return folders;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const editor::FormState& before = data[0] & 1 ? formInUse() : startupForm();
    fuzz::ReadScript script(data + 1, size - 1);
    link::testing::VirtualClock clock;
    clock.setRecording(false);
    const fuzz::ReadScript::Pace pace = script.pace();
    link::testing::FakeRadioLink radio(clock, [&](std::uint8_t, std::uint32_t) {
        fuzz::ReadScript::Answer answer = script.next();
        radio.setReplyLatency(pace.firstByteMs + answer.lateMs, pace.perByteMs);
        return answer.bytes;
    });
    BoundedClock bounded(clock);
    link::LinkSession session{radio, bounded};
    link::PortSelection ports{link::SettingsFile(settingsFolders())};
    transfer::SilentObserver observer;

    editor::FormState form = before;
    const transfer::RadioRead read = transfer::readFromRadio(session, ports, observer);
    if (read.result == transfer::TransferResult::Success) {
        form.applyRadioReplies(read.replies);
    } else if (!(form.configuration() == before.configuration())) {
        std::fprintf(stderr, "a failed read changed the form\n");
        std::abort();
    }
    return 0;
}
