// SPDX-License-Identifier: GPL-3.0-or-later
// zq572-sim --demo as scripts/run.sh and scripts/screenshot.sh start it, read the way the
// window's 读频 reads a radio: the transfer through the real serial port, then the form state.

#include "sim/demo_radio.h"
#include "e2e_support.h"
#include "editor/form_state.h"
#include "link/link_session.h"
#include "link/port_selection.h"
#include "link/settings_file.h"
#include "tests/support/recording_observer.h"
#include "tests/support/recording_prompter.h"
#include "transfer/read_from_radio.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace zq::model {

// Readable records and settings in failure messages.
void PrintTo(const ChannelRecord& record, std::ostream* os) {
    // Each field is written with a '|' before it and one closes the record, so a failed comparison
    // shows field by field where the two records part.
    for (const Field field : kAllFields) *os << '|' << record.field(field).toStdString();
    *os << '|';
}

void PrintTo(const Settings& s, std::ostream* os) {
    // Only the scan list boxes that are set are named, by channel title; boxes count from 0, so
    // box 0 is printed as the title of channel 1.
    QStringList scanned;
    for (int box = 0; box < kScanListSize; ++box)
        if (s.scanList[static_cast<std::size_t>(box)]) scanned << channelTitle(box + 1);
    const QStringList texts{s.model,        s.band,       s.bandwidth,       s.squelchLevel,
                            s.timeOutTimer, s.monitorKey, scanned.join(' '), s.priorityChannel,
                            s.scanMode,     s.dwellTime,  s.resumeTime,      s.revertChannel};
    *os << texts.join(QStringLiteral(", ")).toStdString() << "; battery save " << s.batterySave
        << ", beep " << s.beep << ", scan " << s.scanEnabled << ", priority scan " << s.priorityScan
        << ", fix " << s.fixOption;
}

}  // namespace zq::model

using namespace zq;

TEST(DemoRadio, ReadingItGivesTheDemoConfiguration) {
    e2e::TempFolder folder;
    QProcess simulator;
    // startSimulator returns only once the simulator has printed where its radio is, so the device
    // exists before the port below opens it; on failure the simulator's standard error explains
    // why.
    ASSERT_TRUE(e2e::startSimulator(simulator, {"--demo", "--link", folder.file("radio")}))
        << simulator.readAllStandardError().toStdString();

    link::PortLink port;
    port.setDevice(folder.file("radio"));
    link::RealClock clock;
    link::LinkSession session{port, clock};
    // Both folders given to the settings file are the temporary folder, so the port choice does
    // not depend on settings kept outside this test.
    link::PortSelection ports(link::SettingsFile({folder.path(), folder.path()}));
    test_support::RecordingObserver observer;
    const transfer::RadioRead read = transfer::readFromRadio(session, ports, observer);
    // The port is closed and the simulator stopped before any ASSERT below can return early, so a
    // failed read still leaves no running simulator behind.
    port.close();
    simulator.terminate();
    EXPECT_TRUE(simulator.waitForFinished(5000));
    ASSERT_EQ(read.result, transfer::TransferResult::Success);
    EXPECT_TRUE(observer.failures.empty());

    test_support::RecordingPrompter prompter;
    editor::FormState form(prompter);
    // The replies go through the form as the window's read puts them; the recording prompter keeps
    // every question or warning it would have shown, and there should be none.
    form.applyRadioReplies(read.replies);
    EXPECT_TRUE(prompter.shown.empty());

    const model::RadioConfiguration got = form.configuration();
    const model::RadioConfiguration demo = sim::demoConfiguration();
    // Records are compared one by one, rather than as whole configurations, so a failure names the
    // record index and prints both records through PrintTo above.
    for (int r = 0; r < model::kRecordCount; ++r)
        EXPECT_EQ(got.channels[static_cast<std::size_t>(r)],
                  demo.channels[static_cast<std::size_t>(r)])
            << "record " << r;
    EXPECT_EQ(got.settings, demo.settings);
}
