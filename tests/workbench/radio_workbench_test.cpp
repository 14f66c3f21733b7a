// SPDX-License-Identifier: GPL-3.0-or-later
// One conversation on the port at a time, whoever starts it, and a refused one touches nothing:
// no byte, no report, no history.
#include "workbench/radio_workbench.h"
#include "tests/support/temp_folder.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace zq;

namespace {

// Counts every report a conversation makes.
class CountingObserver final : public transfer::TransferObserver, public fleet::FleetObserver {
  public:
    // Every override bumps the same counter, so a test can tell only whether any report was made,
    // not which one.
    void setWindowEnabled(bool) override { ++reports; }
    void setStatusText(const QString&) override { ++reports; }
    void showProgress(int) override { ++reports; }
    void setProgress(int) override { ++reports; }
    void hideProgress() override { ++reports; }
    void showFailure(const QString&) override { ++reports; }
    void showNote(const QString&) override { ++reports; }
    void radioStatus(int, const QString&) override { ++reports; }
    void radioProgress(int, int, int) override { ++reports; }
    void radioFinished(int, const fleet::FleetRadio&) override { ++reports; }
    int reports = 0;
};

class RadioWorkbenchTest : public ::testing::Test {
  protected:
    // The device is a path in the temporary folder that the test never creates, so a conversation
    // finds no radio and the port stays free between tests.
    RadioWorkbenchTest() { workbench.useDevice(folder.file(QStringLiteral("no-cable"))); }

    test_support::TempFolder folder;
    // Every path the workbench gets lies inside the temporary folder, which is declared first so
    // that it exists before the workbench is built from its paths.
    workbench::RadioWorkbench workbench{{folder.path(), folder.path()},
                                        folder.file(QStringLiteral("history"))};
    CountingObserver observer;
    const fleet::RadioJob read{fleet::RadioTask::Read};
};

TEST_F(RadioWorkbenchTest, WhileOneConversationHasThePortEveryOtherIsRefused) {
    {
        // The claim is held only inside this block, and its end is what lets go of the port, which
        // the checks after the block rely on.
        const auto claim = workbench.claimPort();
        ASSERT_TRUE(claim);
        EXPECT_TRUE(workbench.busy());
        EXPECT_FALSE(workbench.claimPort());
        EXPECT_FALSE(workbench.read(observer));
        EXPECT_FALSE(workbench.write(model::startupConfiguration(), true, observer));
        // A fleet is not refused with an empty optional: runFleet returns a run that carries the
        // reason.
        EXPECT_EQ(workbench.runFleet(read, {QStringLiteral("/dev/zq-a")}, observer).refusal,
                  workbench::FleetRefusal::Busy);
        EXPECT_FALSE(workbench.selectPort(2));
        // None of the refused calls reached the observer.
        EXPECT_EQ(observer.reports, 0);
    }
    // Let go, the port serves the next conversation, which ends and lets go in turn.
    EXPECT_FALSE(workbench.busy());
    const std::optional<fleet::RadioOutcome> outcome = workbench.read(observer);
    ASSERT_TRUE(outcome);
    // The conversation did run, and it found no radio because the device path does not exist.
    EXPECT_EQ(outcome->result, transfer::TransferResult::NoRadio);
    EXPECT_GT(observer.reports, 0);
    EXPECT_FALSE(workbench.busy());
    EXPECT_TRUE(workbench.claimPort());
    // A read that found no radio leaves no history file behind.
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("history"))));
}

TEST_F(RadioWorkbenchTest, AFleetWithoutPortsOrWithOneDeviceTwiceDoesNotStart) {
    // An empty port list is refused as NoPort.
    EXPECT_EQ(workbench.runFleet(read, {}, observer).refusal, workbench::FleetRefusal::NoPort);
    const QString device = folder.file(QStringLiteral("ttyZQ"));
    const workbench::FleetRun twice =
        workbench.runFleet(read, {device, QStringLiteral("/dev/zq-b"), device}, observer);
    EXPECT_EQ(twice.refusal, workbench::FleetRefusal::RepeatedPort);
    EXPECT_EQ(twice.repeatedPort, device);
    EXPECT_TRUE(twice.radios.empty());
    EXPECT_EQ(observer.reports, 0);
    EXPECT_FALSE(workbench.busy());
}

}  // namespace
