// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/write_to_radio.h"

#include "codec/memory_map.h"
#include "sim/demo_radio.h"
#include "transfer/write_schedule.h"
#include "transfer_fixture.h"

#include <map>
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

// A refusal (0x15) of any block is kept. Where the acknowledgement is required, the write ends
// there; elsewhere it goes on to its end, as it always has, and then fails when the refused block
// carries configuration (the radio may not hold it), naming each; a refused fill or sequence
// block, which a radio may protect by design, is only noted.
TEST_F(WriteToRadio, EveryRequiredAcknowledgementIsCheckedAndEveryRefusalKept) {
    const std::set<int> notRequired = [] {
        std::set<int> s{1, 2, 67, 70, 72};
        for (int r = 1; r <= 15; ++r) s.insert(1 + 2 * r);
        return s;
    }();
    const std::set<int> withoutConfiguration{1, 2, 67, 72};
    // The radio's own message, the refused block, and, since blocks went before or after it,
    // that the radio is left half-written.
    const auto refusedFailure = [](const char* block) {
        return std::vector<QString>{
            QString::fromUtf8("连接错误,请重试!\n"
                              "对讲机拒绝了这些块（回答 0x15），其中的配置可能没有写入：\n") +
                QString::fromUtf8(block),
            QString::fromUtf8("对讲机中现在只有写入了一部分的配置，请重新写频。")};
    };
    const auto refusedNote = [](const char* block) {
        return std::vector<QString>{
            QString::fromUtf8("对讲机拒绝了这些不带配置的块（回答 0x15）：\n") +
            QString::fromUtf8(block) +
            QString::fromUtf8("\n它们可能是对讲机保护的区域；写入的配置不受影响。")};
    };
    // Blocks by what they hold, as the user is told.
    const std::map<int, std::vector<QString>> told{
        {1, refusedNote("块 0x0000")},
        {2, refusedNote("块 0x0008")},
        {3, refusedFailure("CH01 接收/发射频率 (0x0010)")},
        {4, refusedFailure("CH01 亚音、繁忙锁定与尾音消除 (0x0018)")},
        {31, refusedFailure("CH15 接收/发射频率 (0x00F0)")},
        {35, refusedFailure("测试CH01 接收/发射频率 (0x0110)")},
        {67, refusedNote("块 0x0280")},
        {68, refusedFailure("块 0x0288")},
        {69, refusedFailure("扫描设置 (0x03B0)")},
        {70, refusedFailure("扫描信道列表 (0x03B8)")},
        {71, refusedFailure("功能设置 (0x03C0)")},
        {72, refusedNote("块 0x03C8")},
        {73, refusedFailure("频段 (0x03D0)")},
    };
    for (int nakAt = 1; nakAt <= 73; ++nakAt) {
        SCOPED_TRACE(nakAt);
        link::testing::VirtualClock c{0, 0};
        sim::RadioEmulator r;
        r.setFaults({.nakAtBlock = nakAt});
        link::testing::FakeRadioLink l(
            c, [&](std::uint8_t b, std::uint32_t t) { return r.receive(b, t); });
        link::LinkSession s{l, c};
        RecordingObserver o;
        const TransferResult result = writeToRadio(form.configuration(), s, ports, o);
        const bool required = !notRequired.count(nakAt);
        const bool configuration = !withoutConfiguration.count(nakAt);
        EXPECT_EQ(result, required        ? TransferResult::ConnectionError
                          : configuration ? TransferResult::BlocksRefused
                                          : TransferResult::Success);
        // No byte and no pause differs from a write that went well, up to the end of the write.
        EXPECT_EQ((l.sent().size() - 10) / 12, required ? nakAt : 73);
        if (required || configuration) {
            ASSERT_EQ(o.failures.size(), 2u);
            EXPECT_TRUE(o.failures[0].startsWith(refusedFailure("").front()));
            EXPECT_EQ(o.failures[1], refusedFailure("").back());
            EXPECT_TRUE(o.shownNotes.empty());
        } else {
            EXPECT_TRUE(o.failures.empty());
            EXPECT_EQ(o.shownNotes.size(), 1u);
        }
        if (const auto t = told.find(nakAt); t != told.end()) {
            EXPECT_EQ(required || configuration ? o.failures : o.shownNotes, t->second);
        }
        EXPECT_TRUE(o.windowEnabled);
        EXPECT_FALSE(o.progressVisible);
    }
}

// The radio's answer to a frame whose answer is not required may come after the frame's take
// and arrive in front of the next frame's answer: it is never taken for that frame's own, and a
// late 0x15 refuses the frame it answers, not the one whose take it fell into. A radio that
// answers only where an answer is required is written all the same.
TEST_F(WriteToRadio, NeverTakesALateAnswerForAFramesOwn) {
    ASSERT_EQ(writeToRadio(form.configuration(), session, ports, observer),
              TransferResult::Success);
    const sim::RadioImage written = radio.image();
    const auto notRequired = [](int block) {
        return !writeSchedule().at(static_cast<std::size_t>(block - 1)).ackRequired;
    };
    const auto late = [](Answer& a) { a.firstByteMs = 15; };

    struct Case {
        const char* name;
        std::optional<int> refusedBlock;
        Misbehaviour misbehave;
        TransferResult result;
        qsizetype framesSent;
        const char* told;  // a line of the failure or the note; empty: nothing is told
    };
    const Case cases[] = {
        {"late answers where none is required",
         {},
         [&](Said said, int block, Answer& a) {
             if (said == Said::Frame && notRequired(block)) a.firstByteMs = 15;
         },
         TransferResult::Success,
         73,
         ""},
        {"no answers where none is required",
         {},
         [&](Said said, int block, Answer& a) {
             if (said == Said::Frame && notRequired(block)) a.bytes.clear();
         },
         TransferResult::Success,
         73,
         ""},
        {"a late answer in front of a refusal", 4, once(Said::Frame, 3, late),
         TransferResult::ConnectionError, 4, "CH01 亚音、繁忙锁定与尾音消除 (0x0018)"},
        {"a late refusal of CH01's frequencies in front of its tones' answer", 3,
         once(Said::Frame, 3, late), TransferResult::BlocksRefused, 73,
         "CH01 接收/发射频率 (0x0010)"},
        {"a late refusal of the filler block in front of the band block's answer", 72,
         once(Said::Frame, 72, late), TransferResult::Success, 73, "块 0x03C8"},
        // Block 4's take holds only block 3's late answer; its own 0x15 comes in block 5's.
        {"a late refusal of a required block, found in a later take", 4,
         [](Said said, int block, Answer& a) {
             if (said == Said::Frame && (block == 3 || block == 4))
                 a.firstByteMs = block == 3 ? 15 : 60;
         },
         TransferResult::BlocksRefused, 73, "CH01 亚音、繁忙锁定与尾音消除 (0x0018)"},
        // Answers to blocks 1 to 3 never come, so the 0x15 in block 4's take may be block 4's own
        // as well as a late refusal of block 1: the write ends there, and names block 4.
        {"a radio that leaves answers out and refuses a required block", 4,
         [](Said said, int block, Answer& a) {
             if (said == Said::Frame && block <= 3) a.bytes.clear();
         },
         TransferResult::ConnectionError, 4, "CH01 亚音、繁忙锁定与尾音消除 (0x0018)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::RadioEmulator r;
        r.setFaults({.nakAtBlock = c.refusedBlock});
        MisbehavingRadio m(r, c.misbehave);
        RecordingObserver o;
        EXPECT_EQ(writeToRadio(form.configuration(), m.session, ports, o), c.result);
        EXPECT_EQ((m.link.sent().size() - 10) / 12, c.framesSent);
        QStringList told;
        for (const QString& text : o.failures) told << text.split(u'\n');
        for (const QString& text : o.shownNotes) told << text.split(u'\n');
        if (*c.told) {
            EXPECT_TRUE(told.contains(QString::fromUtf8(c.told))) << told.join(u'|').toStdString();
        }
        if (c.result == TransferResult::Success) {
            EXPECT_EQ(r.image(), written);
            EXPECT_TRUE(o.failures.empty());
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
