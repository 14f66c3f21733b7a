// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/read_from_radio.h"
#include "transfer/write_to_radio.h"

#include "codec/memory_map.h"
#include "editor/undecoded_values.h"
#include "transfer_fixture.h"

#include <functional>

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

// A code the read cannot decode, or one whose text a write would send back as another byte, is
// named (the field, the address, the radio's bytes) while the field keeps what it showed before
// (the squelch level, resume time and priority channel show the radio's number as the read has
// always shown it). What the read blanks, a 0xFF marker and a code that comes back as it was
// are no such code.
TEST_F(ReadFromRadio, NamesEveryCodeItCannotDecode) {
    RecordingPrompter otherPrompter;
    editor::FormState source(otherPrompter);
    writeVariedConfiguration(source);
    const sim::RadioImage written = radio.image();

    // Values the radio does not hold, so that a field that keeps its value is seen to.
    const auto prepare = [](editor::FormState& f) {
        f.loadBand(4);                                   // 450-470MHz
        f.pickComboItem(SettingCombo::TimeOutTimer, 1);  // 60秒
        f.pickComboItem(SettingCombo::MonitorKey, 1);    // Monitor Lock
        f.setCheck(SettingCheck::BatterySave, false);
        f.loadChannelField(1, model::Field::RxFrequency, "415");
        f.loadChannelField(1, model::Field::RxTone, "D023N");
        f.loadChannelField(3, model::Field::TxFrequency, "416");
        f.loadChannelField(3, model::Field::TxTone, "88.5");
        f.loadChannelField(21, model::Field::RxFrequency, "417");
    };
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::uint8_t>> bytes;
        QStringList named;
        std::function<QString(const editor::FormState&)> field;
        const char* shown;
    };
    const auto combo = [](SettingCombo c) {
        return [c](const editor::FormState& f) { return f.combo(c).text; };
    };
    const auto truth = [](SettingCheck c) {
        return [c](const editor::FormState& f) {
            return QString(f.check(c).checked ? "True" : "False");
        };
    };
    const auto field = [](int record, model::Field fld) {
        return [record, fld](const editor::FormState& f) {
            return f.record(record).field(fld).trimmed();
        };
    };
    const Case cases[] = {
        {"a band code no band has",
         {{0x3D2, 0x00}},
         {"频段: 0x03D2 = 00"},
         combo(SettingCombo::Band),
         "450-470MHz"},
        {"a time-out code outside 1..10",
         {{0x3C3, 0x7F}},
         {"发射限时TOT: 0x03C3 = 7F"},
         combo(SettingCombo::TimeOutTimer),
         "60秒"},
        {"a monitor-key code outside 0..3",
         {{0x3C2, 0x07}},
         {"Monitor Key: 0x03C2 = 07"},
         combo(SettingCombo::MonitorKey),
         "Monitor Lock"},
        {"a squelch level above 9",
         {{0x3C1, 0x77}},
         {"噪音级数: 0x03C1 = 77"},
         combo(SettingCombo::SquelchLevel),
         "119级"},
        {"a switches byte below 0xFC",
         {{0x3C0, 0x00}},
         {"省电功能: 0x03C0 = 00", "Beep标志: 0x03C0 = 00"},
         truth(SettingCheck::BatterySave),
         "False"},
        {"a resume time between tenths of a second",
         {{0x3B3, 26}},
         {"回扫时间: 0x03B3 = 1A"},
         combo(SettingCombo::ResumeTime),
         "0.5秒"},
        {"a priority channel past CH99",
         {{0x3B6, 0x70}},
         {"优先扫描信道: 0x03B6 = 70"},
         combo(SettingCombo::PriorityChannel),
         "CH113"},
        {"a receive frequency with a nibble above 9",
         {{0x0011, 0x2A}},
         {"CH01 接收频率MHz: 0x0010 = 00 2A 01 40"},
         field(1, model::Field::RxFrequency),
         "415"},
        {"a transmit frequency with a nibble above 9",
         {{0x0036, 0x1F}},
         {"CH03 发射频率MHz: 0x0034 = 00 00 1F 41"},
         field(3, model::Field::TxFrequency),
         "416"},
        {"a CTCSS tone with a nibble above 9",
         {{0x0018, 0x7A}},
         {"CH01 接收亚音: 0x0018 = 7A 06"},
         field(1, model::Field::RxTone),
         "D023N"},
        {"a DCS code with a hundreds digit above 9",
         {{0x003B, 0xCA}},
         {"CH03 发射亚音: 0x003A = 54 CA"},
         field(3, model::Field::TxTone),
         "88.5"},
        {"a test channel's frequency",
         {{0x0152, 0xF5}},
         {"测试CH05 接收频率MHz: 0x0150 = 00 00 F5 41"},
         field(21, model::Field::RxFrequency),
         "417"},
        // No such code.
        {"an absent receive frequency, whatever follows",
         {{0x0010, 0xFF}, {0x0012, 0xAB}},
         {},
         field(1, model::Field::RxFrequency),
         ""},
        {"a receive-only channel's transmit tone",
         {{0x002A, 0xAB}, {0x002B, 0xCD}},
         {},
         field(2, model::Field::TxTone),
         ""},
        {"a tone off, whatever its high byte",
         {{0x0018, 0xFF}, {0x0019, 0xAB}},
         {},
         field(1, model::Field::RxTone),
         "OFF"},
        {"scan off, whatever the scan block holds",
         {{0x3B0, 0xFF}, {0x3B3, 26}, {0x3B6, 0x70}},
         {},
         combo(SettingCombo::PriorityChannel),
         "OFF"},
        {"a dwell time outside the list, written back as it is",
         {{0x3B2, 77}},
         {},
         combo(SettingCombo::DwellTime),
         "7.7秒"},
        {"a priority channel past CH15, written back as it is",
         {{0x3B6, 0x20}},
         {},
         combo(SettingCombo::PriorityChannel),
         "CH33"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::RadioImage image = written;
        for (const auto& [address, byte] : c.bytes) image[static_cast<std::size_t>(address)] = byte;
        radio.setImage(image);
        RecordingPrompter p;
        editor::FormState read(p);
        prepare(read);
        RecordingObserver o;
        ASSERT_EQ(readInto(read, session, ports, o), TransferResult::Success);
        EXPECT_EQ(editor::undecodedLines(read.undecodedCodes()), c.named);
        EXPECT_EQ(c.field(read), c.shown);
        // Each stands in the form until its field is edited.
        EXPECT_EQ(read.substitutedValues(), read.undecodedCodes());
        EXPECT_TRUE(p.shown.empty());
    }
}

// What stands in for a code the read could not decode is settled by editing that field, and
// forgotten with the configuration (File/New, a file opened).
TEST_F(ReadFromRadio, AStandInIsSettledByEditingItsField) {
    sim::RadioImage image = radio.image();
    image[0x3C3] = 0x7F;  // time-out
    image[0x3D2] = 0x00;  // band
    radio.setImage(image);
    ASSERT_EQ(readInto(form, session, ports, observer), TransferResult::Success);
    ASSERT_EQ(form.substitutedValues().size(), 2u);
    form.pickComboItem(SettingCombo::TimeOutTimer, 0);
    EXPECT_EQ(editor::undecodedLines(form.substitutedValues()), QStringList{"频段: 0x03D2 = 00"});
    EXPECT_EQ(form.undecodedCodes().size(), 2u);  // what the read met stays known
    form.resetConfiguration();
    EXPECT_TRUE(form.undecodedCodes().empty());
}
