#include "transfer/read_from_radio.h"
#include "transfer/write_to_radio.h"

#include "transfer_fixture.h"

#include <numeric>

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
        ASSERT_EQ(writeToRadio(source, session, ports, o), TransferResult::Success);
        clock.clearTimeline();
    }
};

}  // namespace

TEST_F(ReadFromRadio, ReadsBackWhatWasWritten) {
    RecordingPrompter otherPrompter;
    editor::FormState source(otherPrompter);
    writeVariedConfiguration(source);
    const sim::RadioImage written = radio.image();

    ASSERT_EQ(readFromRadio(form, session, ports, observer), TransferResult::Success);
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
    ASSERT_EQ(writeToRadio(form, session, ports, o), TransferResult::Success);
    EXPECT_EQ(radio.image(), written);
}

TEST_F(ReadFromRadio, FollowsThePacingOfEveryRequest) {
    ASSERT_EQ(readFromRadio(form, session, ports, observer), TransferResult::Success);
    // 0.3 s handshake, 10 ms, 16 working slots of 280 ms, 16 test slots of 260 ms, slot 32
    // with 270 ms, and 1.13 s of settings blocks.
    EXPECT_EQ(clock.elapsed(), 300u + 10 + 16 * 280 + 16 * 260 + 270 + 1130);

    const QStringList t = tokens();
    const QStringList request{"S52", "W10", "S00", "W10"};
    auto find = [&](const QStringList& needle) {
        for (qsizetype i = 0; i + needle.size() <= t.size(); ++i)
            if (t.mid(i, needle.size()) == needle) return i;
        return qsizetype(-1);
    };
    // A test slot: its tone block follows the acknowledgement at once, and its own final
    // acknowledgement has no pause before it.
    EXPECT_GE(find({"S52", "W10", "S01", "W10", "S08", "W10", "S08", "W80", "T", "W10", "S06",
                    "W10", "T", "S52", "W10", "S01", "W10", "S10"}),
              0);
    // The band block: 100 ms for its reply, 20 ms after.
    EXPECT_GE(find({"W10", "S52", "W10", "S03", "W10", "SD0", "W10", "S08", "W100", "T", "W20",
                    "W10", "S06", "W10", "T", "W10"}),
              0);
    std::vector<int> steps(34);  // 0..33
    std::iota(steps.begin(), steps.end(), 0);
    EXPECT_EQ(observer.progress, steps);
    EXPECT_FALSE(observer.progressVisible);
    EXPECT_TRUE(observer.status.isEmpty());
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
        prompter.shown.clear();
        RecordingObserver o;
        EXPECT_EQ(readFromRadio(form, session, ports, o), TransferResult::ConnectionError)
            << stopAfter;
        EXPECT_EQ(form.configuration(), before.configuration()) << stopAfter;
        for (int row = 1; row <= 16; ++row)
            EXPECT_EQ(form.listRow(row).cells, before.listRow(row).cells);
        ASSERT_EQ(prompter.shown.size(), 1u);
        EXPECT_EQ(prompter.shown[0].text, QString::fromUtf8("连接错误,请重试!"));
        EXPECT_TRUE(o.windowEnabled);
        EXPECT_FALSE(o.progressVisible);
        EXPECT_TRUE(o.status.isEmpty());
    }
}

TEST_F(ReadFromRadio, NoRadioChangesNothing) {
    radio.setFaults({.silent = true});
    form.showTestChannels();
    EXPECT_EQ(readFromRadio(form, session, ports, observer), TransferResult::NoRadio);
    EXPECT_EQ(form.channelView(), editor::ChannelView::Test);
    EXPECT_FALSE(observer.everShown);
    EXPECT_EQ(prompter.shown.at(0).text, QString::fromUtf8("未连接对讲机!"));
}

TEST_F(ReadFromRadio, TakesTheRadiosBandWithoutAskingOrBlanking) {
    sim::RadioImage image = radio.image();
    image[0x3D2] = 0xF1;
    radio.setImage(image);
    form.showTestChannels();
    ASSERT_EQ(readFromRadio(form, session, ports, observer), TransferResult::Success);
    EXPECT_EQ(form.combo(SettingCombo::Band).text, "136-150MHz");
    EXPECT_EQ(form.bandIndex(), 0);
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_FALSE(form.record(1).isEmpty());
    EXPECT_EQ(form.channelView(), editor::ChannelView::Working);
    EXPECT_TRUE(form.button(editor::ButtonId::ShowTest).enabled);
    EXPECT_FALSE(form.frame(editor::FrameId::ChannelEdit).enabled);
    EXPECT_TRUE(form.guards().bandConfirmArmed);
}
