// SPDX-License-Identifier: GPL-3.0-or-later
// ideal_timeline read | write FILE.zml
//
// The bytes zq572ctl sends the demo radio for a read, or for a write of FILE.zml with --verify,
// each with its time in milliseconds on a clock whose waits last exactly as long as asked and
// against a radio that answers at once: the least time by which each byte may follow the one
// before it. scripts/windows/serial_e2e.sh holds the emulator's stamps of a real run against it.

#include "editor/form_state.h"
#include "files/configuration_file.h"
#include "fleet/radio_job.h"
#include "link/link_session.h"
#include "link/port_selection.h"
#include "link/settings_file.h"
#include "link/testing/fake_radio_link.h"
#include "link/testing/virtual_clock.h"
#include "sim/demo_radio.h"
#include "sim/radio_emulator.h"
#include "tests/support/recording_prompter.h"
#include "transfer/silent_observer.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const bool write = args.size() == 2 && args[0] == QLatin1String("write");
    if (!write && !(args.size() == 1 && args[0] == QLatin1String("read"))) {
        std::fprintf(stderr, "usage: ideal_timeline read | write FILE.zml\n");
        return 2;
    }

    zq::fleet::RadioJob job{zq::fleet::RadioTask::Read};
    zq::test_support::RecordingPrompter prompter;
    if (write) {
        zq::editor::FormState form(prompter);
        if (zq::files::openConfiguration(form, args[1]) != zq::files::OpenResult::Opened) {
            std::fprintf(stderr, "ideal_timeline: cannot open %s\n", qPrintable(args[1]));
            return 1;
        }
        job = {zq::fleet::RadioTask::Write, form.configuration(), true};
    }

    zq::link::testing::VirtualClock clock{0, 0};
    zq::sim::RadioEmulator radio(zq::sim::demoImage());
    zq::link::testing::FakeRadioLink link(
        clock, [&](std::uint8_t byte, std::uint32_t at) { return radio.receive(byte, at); });
    const QTemporaryDir settings;
    zq::link::PortSelection ports(
        zq::link::SettingsFile(zq::link::SettingsFolders{settings.path(), settings.path()}));
    zq::link::LinkSession session{link, clock};
    zq::transfer::SilentObserver observer;
    const zq::fleet::RadioOutcome outcome =
        zq::fleet::runRadioJob(job, session, ports, observer, nullptr, QStringLiteral("COM1"));

    for (const zq::link::testing::TimelineEvent& e : clock.timeline())
        if (e.kind == zq::link::testing::TimelineEvent::Kind::Send)
            std::printf("%u %02X\n", e.atMs, static_cast<unsigned>(e.value));
    return outcome.succeeded() ? 0 : 1;
}
