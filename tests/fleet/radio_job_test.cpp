// SPDX-License-Identifier: GPL-3.0-or-later
// One radio's job as a fleet's row and zq572ctl see it: what its failure leaves in the outcome
// must say what the single radio's messages say.
#include "fleet/radio_job.h"

#include "fleet/radio_outcome_text.h"
#include "link/port_selection.h"
#include "link/settings_file.h"
#include "link/testing/fake_radio_link.h"
#include "link/testing/virtual_clock.h"
#include "sim/demo_radio.h"
#include "sim/radio_emulator.h"
#include "tests/support/recording_observer.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace zq::fleet {
namespace {

using transfer::TransferResult;

TEST(RadioJob, AFailureKeepsWhatTheSingleRadioIsTold) {
    const QString partial = QString::fromUtf8("对讲机中现在只有写入了一部分的配置，请重新写频。");
    const QString connection = QString::fromUtf8("连接错误,请重试!");
    const QString incomplete = QString::fromUtf8("写频已完成，但写频后校验没有读完。");
    const struct {
        const char* name;
        void (*misbehave)(sim::RadioFaults&);
        bool verify;
        TransferResult result;
        bool verifyIncomplete;
        std::vector<QString> told;  // the messages shown, in order
        QString row;                // the fleet's row, as the window shows it
    } cases[] = {
        {"stops answering mid-write",
         [](sim::RadioFaults& f) { f.stopAfterBlock = 12; },
         true,
         TransferResult::ConnectionError,
         false,
         {connection, partial},
         connection + u' ' + partial},
        {"refuses CH01's frequencies",
         [](sim::RadioFaults& f) { f.nakAtBlock = 3; },
         false,
         TransferResult::BlocksRefused,
         false,
         {connection +
              QString::fromUtf8("\n对讲机拒绝了这些块（回答 0x15），其中的配置可能没有写入：\n"
                                "CH01 接收/发射频率 (0x0010)"),
          partial},
         connection + u' ' + partial},
        // The write leaves no answer out where one is required; the read-back of block 3 breaks
        // off.
        {"breaks off in the read-back",
         [](sim::RadioFaults& f) { f.shortAtBlock = 3; },
         true,
         TransferResult::ConnectionError,
         true,
         {incomplete + u'\n' + connection},
         incomplete},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::TempFolder folder;
        link::testing::VirtualClock clock{0, 0};
        sim::RadioEmulator radio;
        sim::RadioFaults faults;
        c.misbehave(faults);
        radio.setFaults(faults);
        link::testing::FakeRadioLink link(
            clock, [&](std::uint8_t b, std::uint32_t t) { return radio.receive(b, t); });
        link::LinkSession session{link, clock};
        link::PortSelection ports(link::SettingsFile({folder.path(), folder.path()}));
        test_support::RecordingObserver observer;
        const RadioOutcome outcome =
            runRadioJob({RadioTask::Write, sim::demoConfiguration(), c.verify}, session, ports,
                        observer, nullptr, QStringLiteral("radio"));
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.verifyIncomplete, c.verifyIncomplete);
        EXPECT_FALSE(outcome.verified);
        EXPECT_EQ(observer.failures, c.told);
        EXPECT_EQ(outcomeText(outcome, i18n::Reader::Window), c.row);
        EXPECT_TRUE(observer.windowEnabled);
    }
}

}  // namespace
}  // namespace zq::fleet
