// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/write_to_radio.h"

#include "codec/memory_map.h"
#include "sim/demo_radio.h"
#include "transfer/write_schedule.h"
#include "transfer_fixture.h"

#include <numeric>
#include <optional>
#include <set>
#include <thread>

using namespace zq;
using namespace zq::transfer;
using namespace zq::transfer::testing;
using editor::Entry;
using editor::SettingCheck;

namespace {

// Pause tokens of one block of 12 bytes, from its pacing and settle pause.
QStringList frameTokens(const QByteArray& frame, const QString& pacing, int settle) {
    QStringList t;
    for (qsizetype i = 0; i < frame.size(); ++i) {
        const QString send =
            QStringLiteral("S%1").arg(quint8(frame[i]), 2, 16, QLatin1Char('0')).toUpper();
        if (pacing == "after") {
            t << send << (i + 1 < frame.size() ? "W10" : QStringLiteral("W%1").arg(settle));
            continue;
        }
        if (i > 0)
            t << "W10";
        else if (pacing == "before")
            t << "W10";
        else if (pacing == "first 5 ms")
            t << "W5";
        t << send;
    }
    if (pacing != "after") t << QStringLiteral("W%1").arg(settle);
    t << "T";
    return t;
}

void enterChannel(editor::FormState& form, int row, const QString& rx, const QString& tx) {
    form.selectRow(row);
    form.setEntryText(Entry::RxFrequency, rx);
    form.setEntryText(Entry::TxFrequency, tx);
    form.confirmChannel();
}

class WriteToRadio : public TransferFixture {
  protected:
    WriteToRadio() {
        form.resetConfiguration();
        enterChannel(form, 1, "136.125", "136.125");
        prompter.shown.clear();
    }
    qsizetype framesSent() const { return (link.sent().size() - 10) / 12; }
};

}  // namespace

TEST_F(WriteToRadio, ScanSettingsThatCannotBeWrittenStopBeforeAnythingIsSent) {
    form.setCheck(SettingCheck::ScanEnabled, true);  // scan on, no channel in the list
    EXPECT_EQ(writeToRadio(form.configuration(), session, ports, observer),
              TransferResult::ScanSettingsInvalid);

    form.setCheck(SettingCheck::PriorityScan, true);  // priority channel still "OFF"
    form.setCheck(SettingCheck::ScanEnabled, false);  // asks; the recording prompter says OK
    ASSERT_TRUE(form.check(SettingCheck::PriorityScan).checked);
    EXPECT_EQ(writeToRadio(form.configuration(), session, ports, observer),
              TransferResult::ScanSettingsInvalid);

    EXPECT_TRUE(link.sent().isEmpty());
    EXPECT_FALSE(observer.everDisabled);
    // The radio's own message, then the setting that stops the write: a greyed box keeps its
    // tick when scan is turned off, so the user must be told where to look.
    EXPECT_EQ(observer.failures,
              (std::vector<QString>{
                  QString::fromUtf8("扫描信道设置错误 !\n"
                                    "信道扫描已勾选，但“选扫描信道”中一个信道也没有勾选。"),
                  QString::fromUtf8("扫描信道设置错误 !\n"
                                    "优先扫描还勾选着（信道扫描关闭时它是灰的）：勾选信道扫描会"
                                    "取消它，然后可以再关闭信道扫描。")}));
}

TEST_F(WriteToRadio, WholeWriteFollowsThePacingOfEveryBlock) {
    ASSERT_EQ(writeToRadio(form.configuration(), session, ports, observer),
              TransferResult::Success);

    const QByteArray frames = link.sent().mid(10);
    ASSERT_EQ(frames.size(), 73 * 12);
    auto frame = [&](int block) { return frames.mid(12 * (block - 1), 12); };
    EXPECT_EQ(frame(3).toHex(' '), "57 00 10 08 00 25 61 13 00 25 61 13");

    QStringList expected{"W0"};  // the port opens, with no byte delay yet in the first transfer
    expected << handshakeTokens();
    expected << "W10";  // before the progress bar shows
    int block = 1;
    auto add = [&](const QString& pacing, int settle) {
        expected << frameTokens(frame(block++), pacing, settle);
    };
    add("after", 10);
    add("after", 10);
    for (int r = 1; r <= 15; ++r) add("before", 10), add("first at once", 40);
    for (int r = 16; r <= 31; ++r) add("before", 20), add("before", 20);
    add("before", 20), add("before", 50);
    add("before", 100), add("before", 100), add("before", 100), add("before", 100);
    add("first 5 ms", 100);
    add("before", 100), add("before", 100);
    EXPECT_EQ(tokens(), expected);
    // 0.3 s of handshake, 10 ms before the bar, 10.765 s of blocks.
    EXPECT_EQ(clock.elapsed(), 11075u);

    std::vector<int> steps(35);
    std::iota(steps.begin(), steps.end(), 0);
    EXPECT_EQ(observer.progress, steps);
    EXPECT_EQ(observer.maximum, 34);
    EXPECT_FALSE(observer.progressVisible);
    EXPECT_TRUE(observer.status.isEmpty());
    EXPECT_TRUE(observer.windowEnabled);
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(radio.image()[0x10], 0x00);
    EXPECT_EQ(radio.image()[0x13], 0x13);
}

// The emulator's demo radio is built without the write; it must still be exactly what the write
// leaves behind.
TEST_F(WriteToRadio, TheDemoRadioHoldsWhatAWriteOfTheDemoLeavesInAnErasedRadio) {
    sim::RadioImage erased;
    erased.fill(0xFF);
    radio.setImage(erased);
    ASSERT_EQ(writeToRadio(sim::demoConfiguration(), session, ports, observer),
              TransferResult::Success);
    EXPECT_EQ(radio.image(), sim::demoImage());
}

TEST_F(WriteToRadio, EveryRequiredAcknowledgementIsChecked) {
    const std::set<int> notRequired = [] {
        std::set<int> s{1, 2, 67, 70, 72};
        for (int r = 1; r <= 15; ++r) s.insert(1 + 2 * r);
        return s;
    }();
    for (int nakAt = 1; nakAt <= 73; ++nakAt) {
        link::testing::VirtualClock c{0, 0};
        sim::RadioEmulator r;
        r.setFaults({.nakAtBlock = nakAt});
        link::testing::FakeRadioLink l(
            c, [&](std::uint8_t b, std::uint32_t t) { return r.receive(b, t); });
        link::LinkSession s{l, c};
        RecordingObserver o;
        const TransferResult result = writeToRadio(form.configuration(), s, ports, o);
        const bool required = !notRequired.count(nakAt);
        EXPECT_EQ(result, required ? TransferResult::ConnectionError : TransferResult::Success)
            << nakAt;
        EXPECT_EQ((l.sent().size() - 10) / 12, required ? nakAt : 73) << nakAt;
        // Blocks went before the first one that needs an acknowledgement: the radio is left
        // half-written, and the user is told so after the radio's own message.
        const std::vector<QString> failures{
            QString::fromUtf8("连接错误,请重试!"),
            QString::fromUtf8("对讲机中现在只有写入了一部分的配置，请重新写频。")};
        EXPECT_EQ(o.failures, required ? failures : std::vector<QString>{}) << nakAt;
        EXPECT_TRUE(o.windowEnabled);
        EXPECT_FALSE(o.progressVisible);
    }
}

// The radio's answer to a frame whose answer is not required may come after the frame's take
// and arrive in front of the next frame's answer: it is never taken for that frame's own. A
// radio that answers only where an answer is required is written all the same.
TEST_F(WriteToRadio, NeverTakesALateAnswerForAFramesOwn) {
    ASSERT_EQ(writeToRadio(form.configuration(), session, ports, observer),
              TransferResult::Success);
    const sim::RadioImage written = radio.image();
    const auto notRequired = [](int block) {
        return !writeSchedule().at(static_cast<std::size_t>(block - 1)).ackRequired;
    };

    struct Case {
        const char* name;
        std::optional<int> refusedBlock;
        Misbehaviour misbehave;
        TransferResult result;
    };
    const Case cases[] = {
        {"late answers where none is required",
         {},
         [&](Said said, int block, Answer& a) {
             if (said == Said::Frame && notRequired(block)) a.firstByteMs = 15;
         },
         TransferResult::Success},
        {"no answers where none is required",
         {},
         [&](Said said, int block, Answer& a) {
             if (said == Said::Frame && notRequired(block)) a.bytes.clear();
         },
         TransferResult::Success},
        {"a late answer in front of a refusal", 4,
         once(Said::Frame, 3, [](Answer& a) { a.firstByteMs = 15; }),
         TransferResult::ConnectionError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::RadioEmulator r;
        r.setFaults({.nakAtBlock = c.refusedBlock});
        MisbehavingRadio m(r, c.misbehave);
        RecordingObserver o;
        EXPECT_EQ(writeToRadio(form.configuration(), m.session, ports, o), c.result);
        if (c.result == TransferResult::Success) {
            EXPECT_EQ(r.image(), written);
        }
    }
}

TEST_F(WriteToRadio, NoRadioEndsAfterTheHandshake) {
    radio.setFaults({.silent = true});
    EXPECT_EQ(writeToRadio(form.configuration(), session, ports, observer),
              TransferResult::NoRadio);
    EXPECT_EQ(link.sent(), QByteArray("\x02PROGRAM\x02\x06"));
    EXPECT_FALSE(observer.everShown);
    EXPECT_TRUE(observer.windowEnabled);
    EXPECT_EQ(observer.failures, std::vector{QString::fromUtf8("未连接对讲机!")});
}

TEST_F(WriteToRadio, RadioThatStopsAfterRecordTwentyKeepsWhatItGot) {
    enterChannel(form, 16, "410", "410");
    radio.setFaults({.stopAfterBlock = 2 + 2 * 20});
    EXPECT_EQ(writeToRadio(form.configuration(), session, ports, observer),
              TransferResult::ConnectionError);
    EXPECT_EQ(framesSent(), 43);  // the frequency block of record 21 finds no acknowledgement
    EXPECT_EQ(radio.image()[16 * 16 + 3], 0x41);  // record 16 arrived
}

// Transfers keep no state of their own between calls: two radios written at once from two
// threads see exactly what one radio written alone sees.
TEST_F(WriteToRadio, TwoTransfersOnTwoThreadsDoNotDisturbEachOther) {
    ASSERT_EQ(writeToRadio(form.configuration(), session, ports, observer),
              TransferResult::Success);
    const QByteArray alone = link.sent();
    const sim::RadioImage image = radio.image();

    auto writeOnce = [this](QByteArray& sent, sim::RadioImage& written) {
        link::testing::VirtualClock c{0, 0};
        sim::RadioEmulator r;
        link::testing::FakeRadioLink l(
            c, [&](std::uint8_t b, std::uint32_t t) { return r.receive(b, t); });
        link::LinkSession s{l, c};
        link::PortSelection p(link::SettingsFile(link::SettingsFolders{dir.path(), dir.path()}));
        RecordingObserver o;
        const editor::FormState copy = form;
        if (writeToRadio(copy.configuration(), s, p, o) == TransferResult::Success) {
            sent = l.sent();
            written = r.image();
        }
    };
    QByteArray sent[2];
    sim::RadioImage written[2]{};
    std::thread first(writeOnce, std::ref(sent[0]), std::ref(written[0]));
    std::thread second(writeOnce, std::ref(sent[1]), std::ref(written[1]));
    first.join();
    second.join();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(sent[i], alone);
        EXPECT_EQ(written[i], image);
    }
}
