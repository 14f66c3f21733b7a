// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/read_from_radio.h"
#include "transfer/write_to_radio.h"

#include "codec/memory_map.h"
#include "transfer_fixture.h"

#include <set>

using namespace zq;
using namespace zq::transfer;
using namespace zq::transfer::testing;
using editor::Entry;
using editor::PanelCheck;
using editor::SettingCheck;
using editor::SettingCombo;

namespace {

class ReadFromRadio : public TransferFixture {
  protected:
    // A configuration with every kind of channel and non-default settings, written into the
    // emulated radio so that reads have something to find.
    void writeVariedConfiguration(editor::FormState& source) {
        source.resetConfiguration();
        struct Channel {
            int row;
            const char* rx;
            const char* tx;
            const char* rxTone;
            const char* txTone;
            bool busy;
        };
        const Channel channels[] = {
            {1, "400.125", "400.125", "67.0", "OFF", true},
            {2, "401.0125", "", "D023N", "", false},
            {3, "419.99375", "410", "100.0", "D754I", true},
            {7, "405", "405.005", "250.3", "123.0", false},
        };
        for (const Channel& c : channels) {
            source.selectRow(c.row);
            source.setEntryText(Entry::RxFrequency, c.rx);
            source.setEntryText(Entry::TxFrequency, c.tx);
            source.setEntryText(Entry::RxTone, c.rxTone);
            source.setEntryText(Entry::TxTone, c.txTone);
            source.setPanelCheck(PanelCheck::BusyLock, c.busy);
            source.setPanelCheck(PanelCheck::TailElimination, !c.busy);
            source.confirmChannel();
        }
        source.showTestChannels();
        source.selectRow(5);
        source.setEntryText(Entry::RxFrequency, "412.5");
        source.setEntryText(Entry::RxTone, "100");
        source.confirmChannel();
        source.showWorkingChannels();
        source.pickComboItem(SettingCombo::Bandwidth, 1);  // Narrow
        source.setCheck(SettingCheck::ScanEnabled, true);
        source.setScanListBox(0, true);
        source.setScanListBox(2, true);
        source.setCheck(SettingCheck::PriorityScan, true);
        source.setComboText(SettingCombo::PriorityChannel, "CH03");
        source.pickComboItem(SettingCombo::DwellTime, 13);
        source.setCheck(SettingCheck::Beep, false);
        RecordingObserver o;
        ASSERT_EQ(writeToRadio(source.configuration(), session, ports, o), TransferResult::Success);
        clock.clearTimeline();
    }
};

}  // namespace

TEST_F(ReadFromRadio, ReadsBackWhatWasWritten) {
    RecordingPrompter otherPrompter;
    editor::FormState source(otherPrompter);
    writeVariedConfiguration(source);
    const sim::RadioImage written = radio.image();

    ASSERT_EQ(readInto(form, session, ports, observer), TransferResult::Success);
    EXPECT_TRUE(prompter.shown.empty());
    for (int row = 1; row <= 16; ++row)
        EXPECT_EQ(form.listRow(row).cells, source.listRow(row).cells) << row;
    const model::Settings got = form.configuration().settings;
    const model::Settings want = source.configuration().settings;
    EXPECT_EQ(got.bandwidth, "Narrow");
    EXPECT_EQ(got.scanList, want.scanList);
    EXPECT_EQ(got.priorityChannel, "CH03");
    EXPECT_EQ(got.dwellTime, want.dwellTime);
    EXPECT_EQ(got.beep, false);
    EXPECT_EQ(form.record(21).field(model::Field::RxTone), "100  ");  // completed only when shown

    // Written back, the radio holds the same bytes.
    RecordingObserver o;
    ASSERT_EQ(writeToRadio(form.configuration(), session, ports, o), TransferResult::Success);
    EXPECT_EQ(radio.image(), written);
}

TEST_F(ReadFromRadio, FollowsThePacingOfEveryRequest) {
    ASSERT_EQ(readInto(form, session, ports, observer), TransferResult::Success);
    // 0.3 s handshake, 10 ms, 16 working slots of 280 ms, 16 test slots of 260 ms, slot 32
    // with 270 ms, and 1.13 s of settings blocks.
    EXPECT_EQ(clock.elapsed(), 300u + 10 + 16 * 280 + 16 * 260 + 270 + 1130);

    auto byte = [](int b) {
        return QStringLiteral("S%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    };
    auto request = [&](int address, int replyWait) {
        return QStringList{"S52",
                           "W10",
                           byte(address >> 8),
                           "W10",
                           byte(address & 0xFF),
                           "W10",
                           "S08",
                           QStringLiteral("W%1").arg(replyWait),
                           "T"};
    };
    const QStringList ack{"S06", "W10", "T"};
    auto progress = [](int n) { return QStringLiteral("progress:%1").arg(n); };

    QStringList expected{"disabled", "W0"};  // the port opens, no byte delay yet
    expected << handshakeTokens() << QString::fromUtf8("status:正在读频...") << "W10"
             << "show:33" << progress(0);
    for (int k = 0; k < 16; ++k) {
        expected << request(16 * k, 80) << "W10" << ack;
        expected << "W10" << request(16 * k + 8, 80) << "W10" << ack << progress(k + 1) << "W10";
    }
    for (int k = 16; k < 32; ++k) {
        expected << request(16 * k, 80) << "W10" << ack;
        expected << request(16 * k + 8, 80) << "W10" << ack << progress(k + 1);
    }
    expected << request(0x200, 80) << "W10" << ack;
    expected << request(0x208, 80) << "W10" << ack << "W10" << progress(33);
    expected << request(0x3B0, 80) << "W10" << ack;
    expected << request(0x3B8, 80) << "W10" << ack << "W10";
    expected << request(0x3C0, 80) << "W10"
             << "W10" << ack;
    expected << "W10" << request(0x3D0, 100) << "W20"
             << "W10" << ack << "W10";
    expected << request(0x3E0, 80) << "W10" << ack << "W10";
    expected << request(0x3E8, 80) << "W10" << ack << "status:"
             << "hide";
    expected << request(0x3F0, 80) << "W10" << ack;
    expected << request(0x3F8, 80) << "W10" << ack << "enabled";
    EXPECT_EQ(tokens(true), expected);
}

TEST_F(ReadFromRadio, ChecksTheRadiosAnswerOnlyWhereItMatters) {
    // Checked: the answer to the acknowledgement of every tone block and of the blocks 0x03B0,
    // 0x03C0, 0x03E8 and 0x03F8 (blocks 67, 69, 72 and 74 of the read).
    std::set<int> checked{67, 69, 72, 74};
    for (int block = 2; block <= 66; block += 2) checked.insert(block);
    for (int refusedAt = 1; refusedAt <= 74; ++refusedAt) {
        link::testing::VirtualClock c{0, 0};
        sim::RadioEmulator r;
        // A radio that answers the acknowledgement of block `refusedAt` with 0x15.
        link::testing::FakeRadioLink l(c, [&](std::uint8_t b, std::uint32_t t) {
            const bool refuse =
                b == codec::kAck && r.inProgrammingMode() && r.blocksThisSession() == refusedAt;
            const QByteArray answer = r.receive(b, t);
            return refuse ? QByteArray("\x15") : answer;
        });
        link::LinkSession s{l, c};
        editor::FormState target = form;
        RecordingObserver o;
        const bool isChecked = checked.count(refusedAt) > 0;
        EXPECT_EQ(readInto(target, s, ports, o),
                  isChecked ? TransferResult::ConnectionError : TransferResult::Success)
            << refusedAt;
        // After the handshake's ten bytes, five per block: the request and the acknowledgement.
        EXPECT_EQ((l.sent().size() - 10) / 5, isChecked ? refusedAt : 74) << refusedAt;
        EXPECT_EQ(o.failures.size(), isChecked ? 1u : 0u) << refusedAt;
        EXPECT_TRUE(o.windowEnabled);
        EXPECT_FALSE(o.progressVisible);
    }
}

// The radio's answer to an acknowledgement that is not checked comes after its take (a slow
// cable, a busy machine) and so arrives in front of the next reply: the read still keeps every
// block's own bytes, as a read without the delay does.
TEST_F(ReadFromRadio, ALateAnswerToAnUncheckedAcknowledgementShiftsNoReply) {
    RecordingPrompter otherPrompter;
    editor::FormState source(otherPrompter);
    writeVariedConfiguration(source);
    editor::FormState onTime = form;
    ASSERT_EQ(readInto(onTime, session, ports, observer), TransferResult::Success);

    std::set<int> checked{67, 69, 72, 74};
    for (int block = 2; block <= 66; block += 2) checked.insert(block);
    link::testing::VirtualClock c{0, 0};
    link::testing::FakeRadioLink* late = nullptr;
    link::testing::FakeRadioLink l(c, [&](std::uint8_t b, std::uint32_t t) {
        const bool unchecked = b == codec::kAck && radio.inProgrammingMode() &&
                               radio.blocksThisSession() > 0 &&
                               checked.count(radio.blocksThisSession()) == 0;
        late->setReplyLatency(unchecked ? 15 : 0, 0);  // the take comes after 10 ms
        return radio.receive(b, t);
    });
    late = &l;
    link::LinkSession s{l, c};
    editor::FormState target = form;
    RecordingObserver o;
    ASSERT_EQ(readInto(target, s, ports, o), TransferResult::Success);
    EXPECT_EQ(target.configuration(), onTime.configuration());
    for (int row = 1; row <= 16; ++row)
        EXPECT_EQ(target.listRow(row).cells, source.listRow(row).cells) << row;
}

// A byte that is not part of the reply awaited is never kept as a block's data, whoever is late
// (the radio, a USB adapter holding bytes back, a busy machine): a reply that comes after its
// take, one of another block or of another length ends the read with the protocol's own error,
// and a verify then reports no difference the radio does not have; a reply that comes in pieces,
// or behind a late answer the read does not check, is read as if it had come on time. Block 5
// is the frequency block of slot 2, whose 0x06 is not checked; block 6 its tone block.
TEST_F(ReadFromRadio, KeepsOnlyTheReplyToEachRequest) {
    RecordingPrompter otherPrompter;
    editor::FormState source(otherPrompter);
    writeVariedConfiguration(source);
    const RadioRead onTime = readFromRadio(session, ports, observer);
    ASSERT_EQ(onTime.result, TransferResult::Success);
    const sim::RadioImage image = radio.image();
    const auto replyOf = [&](quint16 address) {
        QByteArray reply = codec::replyHeader(address);
        for (int i = 0; i < codec::kBlockLength; ++i)
            reply.append(char(image[static_cast<std::size_t>(address + i)]));
        return reply;
    };

    struct Case {
        const char* name;
        Misbehaviour misbehave;
        TransferResult result;
    };
    const Case cases[] = {
        {"a reply after its take", once(Said::Frame, 5, [](Answer& a) { a.firstByteMs = 90; }),
         TransferResult::ConnectionError},
        {"a reply of another block",
         once(Said::Frame, 5, [&](Answer& a) { a.bytes = replyOf(0x0010); }),
         TransferResult::ConnectionError},
        {"a reply cut short", once(Said::Frame, 5, [](Answer& a) { a.bytes.truncate(6); }),
         TransferResult::ConnectionError},
        {"a reply of another length",
         once(Said::Frame, 5, [](Answer& a) { a.bytes[3] = 0x09, a.bytes.append('\xFF'); }),
         TransferResult::ConnectionError},
        {"a reply with a stray byte behind it",
         once(Said::Frame, 5, [](Answer& a) { a.bytes.append('\x00'); }),
         TransferResult::ConnectionError},
        {"a late answer to a checked 0x06",
         once(Said::AckAnswer, 6, [](Answer& a) { a.firstByteMs = 15; }),
         TransferResult::ConnectionError},
        {"a reply split across takes",
         once(Said::Frame, 5, [](Answer& a) { a.firstByteMs = 75, a.perByteMs = 3; }),
         TransferResult::Success},
        {"a late answer to an unchecked 0x06 in front of a reply split across takes",
         [](Said said, int block, Answer& a) {
             if (said == Said::AckAnswer && block == 5) a.firstByteMs = 15;
             if (said == Said::Frame && block == 6) a.firstByteMs = 70, a.perByteMs = 1;
         },
         TransferResult::Success},
        {"the handshake's answers late, the last in front of the first reply",
         [](Said said, int, Answer& a) {
             if (said == Said::ProgramWord) a.firstByteMs = 130;
             if (said == Said::HandshakeAck) a.firstByteMs = 50;
         },
         TransferResult::Success},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::RadioEmulator r(image);
        MisbehavingRadio m(r, c.misbehave);
        RecordingObserver o;
        const RadioRead read = readFromRadio(m.session, ports, o);
        EXPECT_EQ(read.result, c.result);
        if (read.result == TransferResult::Success) {
            EXPECT_EQ(blocksDiffering(onTime.replies, read.replies), std::vector<std::uint16_t>{});
            EXPECT_TRUE(o.failures.empty());
        } else {
            EXPECT_EQ(o.failures, std::vector{QString::fromUtf8("连接错误,请重试!")});
        }
        EXPECT_TRUE(o.windowEnabled);
    }
}

TEST_F(ReadFromRadio, ScanBlockGoesThroughTheScanRules) {
    // Scan on with priority scan off but revert channel "Priority": the revert channel wins.
    sim::RadioImage image = radio.image();
    image[0x3B0] = 0x4F;
    image[0x3B6] = 0x02;  // priority channel CH03
    image[0x3B8] = 0x02;  // scan list CH01, CH03
    for (int i = 0x3B9; i < 0x3C0; ++i) image[static_cast<std::size_t>(i)] = 0xFF;
    radio.setImage(image);
    ASSERT_EQ(readInto(form, session, ports, observer), TransferResult::Success);
    EXPECT_TRUE(form.check(SettingCheck::ScanEnabled).checked);
    EXPECT_TRUE(form.check(SettingCheck::PriorityScan).checked);
    EXPECT_EQ(form.combo(SettingCombo::RevertChannel).text, "Priority");
    EXPECT_EQ(form.combo(SettingCombo::PriorityChannel).text, "CH03");
    EXPECT_TRUE(form.combo(SettingCombo::PriorityChannel).enabled);
    EXPECT_TRUE(form.label(editor::LabelId::PriorityChannel).enabled);
    EXPECT_TRUE(form.frame(editor::FrameId::ScanList).visible);
    for (int box = 0; box < model::kScanListSize; ++box) {
        EXPECT_EQ(form.scanListBox(box).checked, box == 0 || box == 2) << box;
        EXPECT_TRUE(form.scanListBox(box).enabled) << box;
    }
    EXPECT_TRUE(prompter.shown.empty());

    // Scan off, read while the test channels are shown: the scan list stays hidden although
    // the working view is selected, and scan is turned off without the question.
    radio.setImage(sim::defaultImage());
    form.showTestChannels();
    ASSERT_EQ(readInto(form, session, ports, observer), TransferResult::Success);
    EXPECT_FALSE(form.check(SettingCheck::ScanEnabled).checked);
    EXPECT_EQ(form.combo(SettingCombo::PriorityChannel).text, "OFF");
    EXPECT_FALSE(form.combo(SettingCombo::PriorityChannel).enabled);
    EXPECT_FALSE(form.check(SettingCheck::PriorityScan).enabled);
    EXPECT_FALSE(form.frame(editor::FrameId::ScanList).visible);
    EXPECT_EQ(form.channelView(), editor::ChannelView::Working);
    EXPECT_TRUE(form.frame(editor::FrameId::Scan).enabled);
    for (int box = 0; box < model::kScanListSize; ++box)
        EXPECT_FALSE(form.scanListBox(box).checked || form.scanListBox(box).enabled) << box;
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(ReadFromRadio, BrokenOffReadChangesNothing) {
    RecordingPrompter otherPrompter;
    editor::FormState source(otherPrompter);
    writeVariedConfiguration(source);

    form.resetConfiguration();
    form.selectRow(4);
    form.setEntryText(Entry::RxFrequency, "415");
    form.confirmChannel();
    const editor::FormState before = form;

    for (int stopAfter : {0, 11, 40, 70}) {
        radio.setFaults({.stopAfterBlock = stopAfter});
        RecordingObserver o;
        EXPECT_EQ(readInto(form, session, ports, o), TransferResult::ConnectionError) << stopAfter;
        EXPECT_EQ(form.configuration(), before.configuration()) << stopAfter;
        for (int row = 1; row <= 16; ++row)
            EXPECT_EQ(form.listRow(row).cells, before.listRow(row).cells);
        EXPECT_EQ(o.failures, std::vector{QString::fromUtf8("连接错误,请重试!")});
        EXPECT_TRUE(o.windowEnabled);
        EXPECT_FALSE(o.progressVisible);
        EXPECT_TRUE(o.status.isEmpty());
    }
}

TEST_F(ReadFromRadio, NoRadioChangesNothing) {
    radio.setFaults({.silent = true});
    form.showTestChannels();
    EXPECT_EQ(readInto(form, session, ports, observer), TransferResult::NoRadio);
    EXPECT_EQ(form.channelView(), editor::ChannelView::Test);
    EXPECT_FALSE(observer.everShown);
    EXPECT_EQ(observer.failures, std::vector{QString::fromUtf8("未连接对讲机!")});
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(ReadFromRadio, TakesTheRadiosBandWithoutAskingOrBlanking) {
    sim::RadioImage image = radio.image();
    image[0x3D2] = 0xF1;
    radio.setImage(image);
    form.showTestChannels();
    ASSERT_EQ(readInto(form, session, ports, observer), TransferResult::Success);
    EXPECT_EQ(form.combo(SettingCombo::Band).text, "136-150MHz");
    EXPECT_EQ(form.bandIndex(), 0);
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_FALSE(form.record(1).isEmpty());
    EXPECT_EQ(form.channelView(), editor::ChannelView::Working);
    EXPECT_TRUE(form.button(editor::ButtonId::ShowTest).enabled);
    EXPECT_FALSE(form.frame(editor::FrameId::ChannelEdit).enabled);
    EXPECT_TRUE(form.guards().bandConfirmArmed);
}
