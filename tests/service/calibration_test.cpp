// SPDX-License-Identifier: GPL-3.0-or-later
// The calibration against a scripted radio on a virtual clock: every exchange's bytes and pauses,
// the window's state after each event, and every way the radio can let it down.
#include "calibration_fixture.h"

#include "service/calibration_exchanges.h"

#include <gtest/gtest.h>

namespace zq::service::testing {
namespace {

using Step = CalibrationStep;
using Key = CalibrationKey;
using Look = CaptionLook;
using Replies = std::deque<std::optional<QByteArray>>;

// Each failure message text belongs to one kind of failure: the handshake, a command exchange or
// the battery entry. They differ only in their comma or their ending, and the tests compare them
// exactly.
const QString kHandshakeFailed = QStringLiteral("连接错误,请退出!");  // ASCII comma
const QString kExchangeFailed = QStringLiteral("连接错误，请退出!");  // U+FF0C
const QString kBatteryFailed = QStringLiteral("连接错误!");

// The handshake sends STX, then the letters 100 ms and 10 ms apart, and takes a reply. It then
// sends STX again with a read after 100 ms, and finally ACK with a read.
const QString kHandshake = QStringLiteral(
    "0 0x02, 100 'P', 10 'R', 10 'O', 10 'G', 10 'R', 10 'A', 10 'M', 10, read, 10 0x02, 100, "
    "read, 10 0x06, 10, read");
// The frequency entry sends "t t f 1 4" and reads, then "t f 1 4" and reads, then waits 100 ms.
// The doubled 't' is why ScriptedRadio restarts a command on a second 't'.
const QString kFrequencyEntry = QStringLiteral(
    "100 't', 100 't', 100 'f', 100 '1', 100 '4', 100, read, "
    "100 't', 100 'f', 100 '1', 100 '4', 100, read, 100");

// A block read sends 'R', the address's high and low bytes and a length of 8, reads after 40 ms,
// then sends ACK and reads again. For example, blockRead(0x248) writes the address as "10 0x02, 10
// 'H'".
QString blockRead(int address) {
    return QStringLiteral("0 'R', 10 %1, 10 %2, 10 0x08, 40, read, 10 0x06, 10, read")
        .arg(byteToken(address >> 8), byteToken(address & 0xFF));
}

// The reply of a power, battery or squelch entry that reports `value`: low nibble and high
// nibble, each with the step's bias.
QByteArray reportOf(Step step, int value) {
    // For example, a value of 99 gives the bytes 3 + bias and 6 + bias, after the leading 't'.
    const int bias = stepText(step).valueOffset / 17;  // 0x220 = 0x20 * 17, and so on
    return QByteArray{"t"} + char(value % 16 + bias) + char(value / 16 + bias);
}

// The display is two outline bars and then two filled ones. The filled coarse bar starts at x = 1
// and is value / 8 wide; the fine bar starts at x = 13 and is value % 8 wide. A value of 143 gives
// bars(17, 7).
std::vector<DisplayRect> bars(int coarse, int fine) {
    return {{1, 24, 32, 26, false},
            {13, 28, 20, 30, false},
            {1, 24, 1 + coarse, 26, true},
            {13, 28, 13 + fine, 30, true}};
}

// The box index equals the step's integer value, so boxes 0 to 3 are frequency, power, battery and
// squelch.
std::array<Look, 4> looks(const CalibrationView& view) {
    return {view.boxes[0].look, view.boxes[1].look, view.boxes[2].look, view.boxes[3].look};
}
std::array<bool, 4> ticked(const CalibrationView& view) {
    return {view.boxes[0].ticked, view.boxes[1].ticked, view.boxes[2].ticked, view.boxes[3].ticked};
}
std::array<bool, 4> clickable(const CalibrationView& view) {
    return {view.boxes[0].clickable, view.boxes[1].clickable, view.boxes[2].clickable,
            view.boxes[3].clickable};
}

// Each case of a table is named after its first member.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& param) {
    // The name becomes part of the gtest case name, so each case's name must use only letters,
    // digits and underscores.
    return param.param.name;
}

// One-letter names keep the expected arrays of looks short enough to read at a glance.
constexpr Look H = Look::Highlighted;
constexpr Look G = Look::Greyed;
constexpr Look N = Look::Normal;

class CalibrationTest : public ::testing::Test {
  protected:
    // Opens on the emulator and walks with Enter to `step`, every exchange answered.
    void reach(Step step) {
        // Each Enter stores the current step, where it has one, and enters the next. Starting from
        // the frequency step, the step's integer value counts the presses needed.
        rig.cal.load();
        ASSERT_EQ(rig.cal.currentStep(), Step::Frequency);
        for (int i = 0; i < static_cast<int>(step); ++i) rig.cal.keyDown(Key::Enter);
        ASSERT_EQ(rig.cal.currentStep(), step);
        // A warning on the way would mean an exchange failed, and the step reached would not be
        // fit for the test.
        ASSERT_TRUE(rig.messages.texts.isEmpty()) << rig.messages.texts.join(' ').toStdString();
    }
    // Squelch stored: the cycle may begin again from the frequency box.
    void reachSquelchStored() {
        // Enter in the squelch step stores it and stays there. That makes the frequency box
        // clickable again.
        reach(Step::Squelch);
        rig.cal.keyDown(Key::Enter);
    }

    // rig must stay declared above view: members are initialised in declaration order, and view is
    // bound from rig.cal.
    CalibrationRig rig;
    // view is bound as a reference, so each check reads the view as it stands at that moment.
    const CalibrationView& view = rig.cal.view();
};

TEST_F(CalibrationTest, OpeningHandshakesReadsTheSixteenBlocksAndEntersTheFrequencyStep) {
    sim::RadioImage image = sim::defaultImage();
    // 0x200 to 0x25F and 0x3E0 to 0x3FF are 96 and 32 bytes, which is the 12 and 4 blocks of eight
    // read on opening. The patterns make each block's bytes distinct enough to catch one taken
    // from the wrong address.
    for (int a = 0x200; a < 0x260; ++a) image[a] = static_cast<std::uint8_t>(a * 7);
    for (int a = 0x3E0; a < 0x400; ++a) image[a] = static_cast<std::uint8_t>(a * 3);
    rig.radio.emulator.setImage(image);

    rig.cal.load();

    QStringList expected{kHandshake};
    // Twelve block reads run from 0x200 to 0x258 and four from 0x3E0 to 0x3F8, all in ascending
    // order between the handshake and the frequency entry.
    for (int a = 0x200; a <= 0x258; a += 8) expected << blockRead(a);
    for (int a = 0x3E0; a <= 0x3F8; a += 8) expected << blockRead(a);
    expected << kFrequencyEntry;
    EXPECT_EQ(rig.beats(), expected.join(QStringLiteral(", ")));

    // The factory calibration, block by block, handed on once.
    ASSERT_EQ(rig.recorded.calls, 1);
    ASSERT_EQ(rig.recorded.blocks.size(), 16u);
    for (const CalibrationBlock& block : rig.recorded.blocks) {
        QByteArray data;
        // The expected data is taken straight from the image the emulator was given.
        for (int i = 0; i < 8; ++i) data.append(static_cast<char>(image[block.address + i]));
        EXPECT_EQ(block.data, data) << std::hex << block.address;
    }
    EXPECT_EQ(rig.recorded.blocks.front().address, 0x200);
    EXPECT_EQ(rig.recorded.blocks.back().address, 0x3F8);

    EXPECT_TRUE(rig.messages.texts.isEmpty());
    // After opening, only the frequency box is ticked. It and the power box can be clicked and are
    // highlighted, and the battery and squelch boxes are greyed.
    EXPECT_EQ(ticked(view), (std::array{true, false, false, false}));
    EXPECT_EQ(clickable(view), (std::array{true, true, false, false}));
    EXPECT_EQ(looks(view), (std::array{H, H, G, G}));
    // The two instruction lines are joined with '\r'.
    EXPECT_EQ(view.instruction,
              QStringLiteral("请调整VR2使发射频率误差在+/-100HZ\r按回车键进入调整功率"));
    EXPECT_TRUE(view.display.empty());
    EXPECT_EQ(view.valueLine, QString());
    EXPECT_TRUE(view.keyPreview);
    EXPECT_FALSE(view.exchangeRunning);
    // activated returns false when no close is pending; a failure sets that pending close.
    EXPECT_FALSE(rig.cal.activated());
    // The change callback set by CalibrationRig has fired at least once.
    EXPECT_GT(rig.changes, 0);
}

// A block reply that is short or answers another request keeps what it carried, no more.
TEST_F(CalibrationTest, ShortBlockRepliesAreRecordedAsFarAsTheyGo) {
    // The fault is counted from 1, so it lands on blocks[2]. That block keeps the two data bytes
    // it received and is not complete, and the next block is whole again.
    rig.radio.emulator.setFaults({.shortAtBlock = 3, .shortReplyLength = 6});
    rig.cal.load();
    ASSERT_EQ(rig.recorded.blocks.size(), 16u);
    EXPECT_EQ(rig.recorded.blocks[2].data.size(), 2);
    EXPECT_FALSE(rig.recorded.blocks[2].complete());
    EXPECT_TRUE(rig.recorded.blocks[3].complete());
}

// blocksRead tells whether the failure comes after the sixteen block reads, so the record has been
// handed on.
struct OpeningFailure {
    const char* name;
    bool radioPresent;
    Replies replies;
    QString message;
    bool blocksRead;
};

class OpeningFailureTest : public CalibrationTest,
                           public ::testing::WithParamInterface<OpeningFailure> {};

// After a failed opening, the first activation reports the pending close and clears it. A second
// activation returns false, and unlocked survives both.
TEST_P(OpeningFailureTest, ShowsItsMessageAndClosesAtTheFirstActivation) {
    const OpeningFailure& c = GetParam();
    rig.radio.present = c.radioPresent;
    rig.radio.replies = c.replies;
    // unlocked is set so that the test can see the close does not clear it.
    rig.state.unlocked = true;

    rig.cal.load();

    EXPECT_EQ(rig.messages.texts, QStringList{c.message});
    EXPECT_TRUE(rig.state.calibrationClosePending);
    EXPECT_EQ(rig.recorded.calls, c.blocksRead ? 1 : 0);
    // The handshake sends ten bytes, namely STX, the seven letters, STX and ACK. More than that
    // means the block reads ran.
    EXPECT_EQ(rig.link.sent().size() > 10, c.blocksRead);  // more than the handshake's bytes
    EXPECT_FALSE(view.boxes[1].clickable);                 // the power box was never offered
    EXPECT_TRUE(rig.cal.activated());
    EXPECT_FALSE(rig.state.calibrationClosePending);
    EXPECT_TRUE(rig.state.unlocked);
    EXPECT_FALSE(rig.cal.activated());
}

// Each reply entry replaces the answer to one test command in turn: the first covers "t t f 1 4"
// and the second the repeat. std::nullopt leaves the emulator's own answer. With no radio present,
// the handshake itself fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpeningFailureTest,
    ::testing::Values(
        OpeningFailure{"NoRadio", false, {}, kHandshakeFailed, false},
        OpeningFailure{"FrequencyReplyWithoutF",
                       true,
                       {std::nullopt, QByteArray("tx")},
                       kExchangeFailed,
                       true},
        OpeningFailure{
            "SilentAfterTheHandshake", true, {QByteArray(), QByteArray()}, kExchangeFailed, true},
        OpeningFailure{"FrequencyReplyTooShort",
                       true,
                       {QByteArray("tf"), QByteArray("t")},
                       kExchangeFailed,
                       true}),
    caseName<OpeningFailure>);

// Each step entered the way the technician enters it, with the radio's replies scripted from
// the first command after the event (a store comes first where Enter leads to the step).
struct EntryCase {
    // The case name, which gtest uses as the test's name.
    const char* name;
    Step step;
    // Scripted answers, starting from the first command after the Enter, which is a store wherever
    // Enter leads to the step.
    Replies replies;
    QString beats;
    QString message;  // empty: the entry succeeds
    int value;        // AdjustValue afterwards
    // The expected bars; they are only checked when the entry succeeds.
    std::vector<DisplayRect> display;
};

// In these tables the second byte names the step ('a' power, 'b' battery, 'c' squelch) and the
// third byte the action ('1' read, '2' raise, '3' lower, '4' store).
const QString kPowerStore = QStringLiteral("50 't', 10 'a', 10 '4', 30 '4', 30, read, ");
const QString kBatteryStore = QStringLiteral("50 't', 50 'b', 50 '4', 50 '4', 50, read, ");
const QString kPowerOnce = QStringLiteral("200 't', 200 'a', 200 '1', 200 '4', 200, read");
// Power is asked a second time when the first reply does not serve, with the same pauses.
const QString kPowerTwice = kPowerOnce + QStringLiteral(", ") + kPowerOnce;
// The first battery request waits 100 ms per byte, a repeat waits 200 ms, and every successful or
// silent battery entry ends with a further wait of 200 ms.
const QString kBatteryOnce = QStringLiteral("100 't', 100 'b', 100 '1', 100 '4', 200, read");
const QString kBatteryAgain = QStringLiteral("200 't', 200 'b', 200 '1', 200 '4', 200, read");
// The squelch entry sends its 't' at once. A repeat waits 100 ms for the reply instead of 50.
const QString kSquelchOnce = QStringLiteral("0 't', 20 'c', 20 '1', 20 '4', 50, read");
const QString kSquelchAgain = QStringLiteral("0 't', 20 'c', 20 '1', 20 '4', 100, read");
const QString kSquelchStore = QStringLiteral("10 't', 50 'c', 50 '4', 50 '4', 50, read");

// The emulator's values before anything is scripted: power 143, battery 120, squelch 64.
const std::vector<EntryCase> kEntryCases{
    {"PowerFirstReplyStartsWithT",
     Step::Power,
     {QByteArray("\x74\x2F\x28")},
     kPowerOnce,
     {},
     143,
     bars(17, 7)},
    {"PowerAnsweredOnlyOnTheRepeat",
     Step::Power,
     {QByteArray("x"), QByteArray("\x74\x2F\x28")},
     kPowerTwice,
     {},
     143,
     bars(17, 7)},
    {"PowerSilent", Step::Power, {QByteArray(), QByteArray()}, kPowerTwice, kExchangeFailed, 0, {}},
    {"PowerValueAboveTheRange",
     Step::Power,
     {QByteArray("t\xFF\xFF")},
     kPowerOnce,
     {},
     255,
     bars(31, 7)},
    {"PowerValueBelowTheRange",
     Step::Power,
     {QByteArray("t\x01\x01")},
     kPowerOnce,
     {},
     0,
     bars(0, 0)},
    {"BatteryWaitsBeforeAndAfter",
     Step::Battery,
     {std::nullopt, reportOf(Step::Battery, 99)},
     kPowerStore + kBatteryOnce + QStringLiteral(", 200"),
     {},
     99,
     bars(12, 3)},
    {"BatteryAnsweredOnlyOnTheRepeat",
     Step::Battery,
     {std::nullopt, QByteArray(), reportOf(Step::Battery, 99)},
     kPowerStore + kBatteryOnce + QStringLiteral(", ") + kBatteryAgain + QStringLiteral(", 200"),
     {},
     99,
     bars(12, 3)},
    {"BatterySilent",
     Step::Battery,
     {std::nullopt, QByteArray(), QByteArray()},
     kPowerStore + kBatteryOnce + QStringLiteral(", ") + kBatteryAgain + QStringLiteral(", 200"),
     kBatteryFailed,
     143,
     bars(17, 7)},
    {"SquelchZero",
     Step::Squelch,
     {std::nullopt, QByteArray("\x74\x50\x50")},
     kBatteryStore + kSquelchOnce,
     {},
     0,
     bars(0, 0)},
    {"SquelchReplyTooShortForTheValueKeepsTheOldOne",
     Step::Squelch,
     {std::nullopt, QByteArray(), QByteArray("t")},
     kBatteryStore + kSquelchOnce + QStringLiteral(", ") + kSquelchAgain,
     {},
     120,
     bars(15, 0)},
    {"SquelchSilent",
     Step::Squelch,
     {std::nullopt, QByteArray(), QByteArray()},
     kBatteryStore + kSquelchOnce + QStringLiteral(", ") + kSquelchAgain,
     kExchangeFailed,
     120,
     bars(15, 0)},
};

// Each case starts one step before its own and presses Enter.
class EntryTest : public CalibrationTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryTest, SendsItsCommandsWithTheirPausesAndShowsTheValue) {
    const EntryCase& c = GetParam();
    // Steps are consecutive integers, so minus one is the step just before.
    reach(static_cast<Step>(static_cast<int>(c.step) - 1));
    const QString before = view.instruction;
    const std::vector<DisplayRect> displayBefore = view.display;
    rig.radio.replies = c.replies;
    const std::size_t from = rig.mark();

    rig.cal.keyDown(Key::Enter);

    EXPECT_EQ(rig.beats(from), c.beats);
    EXPECT_EQ(rig.cal.currentStep(), c.step);
    EXPECT_EQ(rig.state.adjustValue, c.value);
    EXPECT_TRUE(view.keyPreview);
    EXPECT_FALSE(rig.state.calibrationClosePending);
    // During the entered step only its box is highlighted, and no box can be clicked.
    std::array<Look, 4> expectedLooks{G, G, G, G};
    expectedLooks[static_cast<int>(c.step)] = H;
    EXPECT_EQ(looks(view), expectedLooks);
    EXPECT_EQ(clickable(view), (std::array{false, false, false, false}));
    // On success Data shows the value, the scale runs from 0 to 255, and the instruction is the
    // step's two lines joined with '\r'.
    if (c.message.isEmpty()) {
        EXPECT_TRUE(rig.messages.texts.isEmpty()) << rig.messages.texts.join(' ').toStdString();
        EXPECT_EQ(view.valueLine, QStringLiteral("Data:%1").arg(c.value));
        EXPECT_EQ(view.display, c.display);
        EXPECT_EQ(view.scaleStart, QStringLiteral("0"));
        EXPECT_EQ(view.scaleEnd, QStringLiteral("255"));
        const StepText& text = stepText(c.step);
        EXPECT_EQ(view.instruction, text.instruction1 + '\r' + text.instruction2);
    } else {
        EXPECT_EQ(rig.messages.texts, QStringList{c.message});
        EXPECT_EQ(view.valueLine, QString());
        EXPECT_EQ(view.instruction, before);  // kept as it was
        EXPECT_EQ(view.display, displayBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EntryTest, ::testing::ValuesIn(kEntryCases), caseName<EntryCase>);

// A click that ticks the power box runs the same single power entry that Enter does. The false
// return means the window stays open.
TEST_F(CalibrationTest, PowerBoxClickEntersThePowerStepAsEnterDoes) {
    reach(Step::Frequency);
    const std::size_t from = rig.mark();
    EXPECT_FALSE(rig.cal.stepBoxClicked(Step::Power, true));
    EXPECT_EQ(rig.beats(from), kPowerOnce);
    EXPECT_EQ(ticked(view), (std::array{false, true, false, false}));
    EXPECT_EQ(view.valueLine, QStringLiteral("Data:143"));
}

// Unticking the frequency box leaves no current step. Enter then does nothing and Right only
// raises the count from 0 to 1.
TEST_F(CalibrationTest, FrequencyBoxUntickedSendsNothingAndLeavesNoStep) {
    reach(Step::Frequency);
    const std::size_t from = rig.mark();
    EXPECT_FALSE(rig.cal.stepBoxClicked(Step::Frequency, false));
    EXPECT_EQ(rig.cal.currentStep(), std::nullopt);
    rig.cal.keyDown(Key::Enter);  // no step: nothing
    rig.cal.keyDown(Key::Right);  // the count moves, nothing is sent
    EXPECT_EQ(rig.beats(from), QString());
    EXPECT_EQ(rig.state.adjustValue, 1);
    EXPECT_EQ(view.valueLine, QStringLiteral("Data:1"));
    // Ticked again: the whole frequency entry runs again.
    EXPECT_FALSE(rig.cal.stepBoxClicked(Step::Frequency, true));
    EXPECT_EQ(rig.beats(from), kFrequencyEntry);
    EXPECT_EQ(view.valueLine, QString());
    EXPECT_TRUE(view.display.empty());
}

// In the power step, clicks on other boxes and unticking the power box are ignored, and none of
// them sends anything.
TEST_F(CalibrationTest, BoxesThatAreNotClickableIgnoreClicks) {
    reach(Step::Power);
    const std::size_t from = rig.mark();
    for (const Step step : {Step::Frequency, Step::Battery, Step::Squelch})
        EXPECT_FALSE(rig.cal.stepBoxClicked(step, true));
    EXPECT_FALSE(rig.cal.stepBoxClicked(Step::Power, false));
    EXPECT_EQ(rig.beats(from), QString());
    EXPECT_EQ(rig.cal.currentStep(), Step::Power);
}

// The arrows, from a given value, in a given step.
struct ArrowCase {
    // The case name, which gtest uses as the test's name.
    const char* name;
    Step step;
    int from;
    Key key;
    int to;
    // Whether the bars are drawn again; at the ends of the range the value does not move, so they
    // are not.
    bool redrawn;
    QString beats;
};

// Raising and lowering power differ in their pauses as well as their third byte.
const QString kPowerRaise = QStringLiteral("20 't', 10 'a', 10 '2', 10 '4', 100, read");
const QString kPowerLower = QStringLiteral("20 't', 10 'a', 10 '3', 30 '4', 80, read");

// At 255 Right and at 0 Left keep the value but still send the command. In the frequency step the
// arrows only count and send nothing.
const std::vector<ArrowCase> kArrowCases{
    {"PowerRightFrom254", Step::Power, 254, Key::Right, 255, true, kPowerRaise},
    {"PowerRightAt255StaysAndStillSends", Step::Power, 255, Key::Right, 255, false, kPowerRaise},
    {"PowerLeftAt0StaysAndStillSends", Step::Power, 0, Key::Left, 0, false, kPowerLower},
    {"PowerRightFrom7", Step::Power, 7, Key::Right, 8, true, kPowerRaise},
    {"PowerLeftFrom8", Step::Power, 8, Key::Left, 7, true, kPowerLower},
    {"BatteryRight", Step::Battery, 100, Key::Right, 101, true,
     QStringLiteral("50 't', 10 'b', 10 '2', 10 '4', 100, read")},
    {"BatteryLeft", Step::Battery, 100, Key::Left, 99, true,
     QStringLiteral("50 't', 10 'b', 10 '3', 10 '4', 100, read")},
    {"SquelchRight", Step::Squelch, 100, Key::Right, 101, true,
     QStringLiteral("50 't', 10 'c', 10 '2', 10 '4', 100, read")},
    {"SquelchLeft", Step::Squelch, 100, Key::Left, 99, true,
     QStringLiteral("50 't', 10 'c', 10 '3', 10 '4', 100, read")},
    {"FrequencyRightSendsNothing", Step::Frequency, 30, Key::Right, 31, true, {}},
    {"FrequencyLeftSendsNothing", Step::Frequency, 30, Key::Left, 29, true, {}},
};

class ArrowTest : public CalibrationTest, public ::testing::WithParamInterface<ArrowCase> {};

// The expected bars follow the new value: 255 gives bars(31, 7), and 7 gives bars(0, 7).
TEST_P(ArrowTest, CountsWithinTheByteAndSendsTheStepsCommand) {
    const ArrowCase& c = GetParam();
    reach(c.step);
    rig.state.adjustValue = c.from;
    const std::vector<DisplayRect> before = view.display;
    const std::size_t from = rig.mark();

    rig.cal.keyDown(c.key);

    EXPECT_EQ(rig.beats(from), c.beats);
    EXPECT_EQ(rig.state.adjustValue, c.to);
    EXPECT_EQ(view.valueLine, QStringLiteral("Data:%1").arg(c.to));
    EXPECT_EQ(view.display, c.redrawn ? bars(c.to / 8, c.to % 8) : before);
    EXPECT_TRUE(view.keyPreview);
    EXPECT_TRUE(rig.messages.texts.isEmpty());
    EXPECT_EQ(rig.cal.currentStep(), c.step);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArrowTest, ::testing::ValuesIn(kArrowCases), caseName<ArrowCase>);

// Keys other than the arrows and Enter, and typed characters, send nothing and leave the count
// alone.
TEST_F(CalibrationTest, OtherKeysAndCharactersDoNothing) {
    reach(Step::Power);
    const std::size_t from = rig.mark();
    const int value = rig.state.adjustValue;
    rig.cal.keyDown(Key::Other);
    rig.cal.character(QLatin1Char('7'));
    EXPECT_EQ(rig.beats(from), QString());
    EXPECT_EQ(rig.state.adjustValue, value);
    EXPECT_TRUE(view.keyPreview);
}

// The count and the bars take the change before the exchange fails, so 50 becomes 51 and bars(6,
// 3). The failure turns keyPreview off, and after that no key sends anything or warns again.
TEST_F(CalibrationTest, AFailedArrowLeavesTheKeysOffForGood) {
    reach(Step::Battery);
    rig.state.adjustValue = 50;
    rig.radio.replies = {QByteArray("x")};
    rig.cal.keyDown(Key::Right);

    EXPECT_EQ(rig.messages.texts, QStringList{kExchangeFailed});
    EXPECT_EQ(view.valueLine, QString());
    EXPECT_EQ(rig.state.adjustValue, 51);  // the count and the bars keep the change
    EXPECT_EQ(view.display, bars(6, 3));
    EXPECT_FALSE(view.keyPreview);

    const std::size_t from = rig.mark();
    for (const Key key : {Key::Right, Key::Left, Key::Enter}) rig.cal.keyDown(key);
    EXPECT_EQ(rig.beats(from), QString());
    EXPECT_EQ(rig.state.adjustValue, 51);
    EXPECT_FALSE(view.keyPreview);
    EXPECT_EQ(rig.messages.texts.size(), 1);
}

// After the squelch store only the frequency box can be clicked. Its look goes back to normal
// while squelch stays highlighted.
TEST_F(CalibrationTest, SquelchStoredThenTheFrequencyBoxStartsTheCycleAgain) {
    reach(Step::Squelch);
    std::size_t from = rig.mark();
    rig.cal.keyDown(Key::Enter);
    EXPECT_EQ(rig.beats(from), kSquelchStore);
    EXPECT_EQ(ticked(view), (std::array{false, false, false, true}));
    EXPECT_EQ(clickable(view), (std::array{true, false, false, false}));
    EXPECT_EQ(looks(view), (std::array{N, G, G, H}));

    // Still the squelch step: the arrows adjust it, Enter stores it again.
    from = rig.mark();
    // The squelch step still answers the arrows, and Enter stores again.
    rig.cal.keyDown(Key::Left);
    rig.cal.keyDown(Key::Enter);
    EXPECT_EQ(rig.beats(from),
              QStringLiteral("50 't', 10 'c', 10 '3', 10 '4', 100, read, ") + kSquelchStore);

    from = rig.mark();
    // A frequency click restarts the cycle: the boxes return to their opening state and the scale
    // is cleared.
    EXPECT_FALSE(rig.cal.stepBoxClicked(Step::Frequency, true));
    EXPECT_EQ(rig.beats(from), kFrequencyEntry);
    EXPECT_EQ(ticked(view), (std::array{true, false, false, false}));
    EXPECT_EQ(clickable(view), (std::array{true, true, false, false}));
    EXPECT_EQ(looks(view), (std::array{H, H, G, G}));
    EXPECT_TRUE(view.display.empty());
    EXPECT_EQ(view.valueLine, QString());
    EXPECT_EQ(view.scaleStart, QString());

    // And round once more, as the radio remembers what was stored.
    rig.cal.keyDown(Key::Enter);
    EXPECT_EQ(rig.cal.currentStep(), Step::Power);
    EXPECT_TRUE(rig.messages.texts.isEmpty());
}

// The frequency step failing while the window is visible closes it at once, after the message;
// nothing is left pending for the next opening.
TEST_F(CalibrationTest, AFrequencyRestartThatFailsClosesTheWindowAtOnce) {
    // The squelch store leaves the frequency box clickable, so it can be ticked from here.
    reachSquelchStored();
    rig.radio.replies = {QByteArray("tf"), QByteArray("tx")};
    // Here the click returns true, which closes the window at once instead of leaving a pending
    // close.
    EXPECT_TRUE(rig.cal.stepBoxClicked(Step::Frequency, true));
    EXPECT_EQ(rig.messages.texts, QStringList{kExchangeFailed});
    EXPECT_FALSE(rig.state.calibrationClosePending);
    EXPECT_FALSE(view.boxes[1].clickable);
}

// The user acts while a wait of an exchange runs: what arrives then is dropped, not queued. The
// frequency box is clickable during the frequency entry, so only the running exchange keeps
// the click from unticking it.
TEST_F(CalibrationTest, KeysAndClicksDuringTheOpeningAreDropped) {
    int acted = 0;
    // The callback runs during every wait of the opening and tries clicks and keys. Each click
    // must return false.
    rig.userClock.duringWait = [&] {
        ++acted;
        EXPECT_FALSE(rig.cal.stepBoxClicked(Step::Frequency, false));
        EXPECT_FALSE(rig.cal.stepBoxClicked(Step::Power, true));
        rig.cal.keyDown(Key::Right);
        rig.cal.keyDown(Key::Enter);
    };
    rig.cal.load();
    rig.userClock.duringWait = nullptr;
    EXPECT_GT(acted, 0);
    // The frequency entry sends three 't' bytes, two in "t t f 1 4" and one in "t f 1 4", so any
    // more would come from a dropped key.
    EXPECT_EQ(rig.link.sent().count('t'), 3);  // the frequency entry's, nothing more
    EXPECT_EQ(rig.cal.currentStep(), Step::Frequency);
    // Right was pressed during every wait, yet the count is still 0.
    EXPECT_EQ(rig.state.adjustValue, 0);
    EXPECT_TRUE(view.keyPreview);
}

TEST_F(CalibrationTest, KeysAndClicksDuringAKeysExchangeAreDropped) {
    reach(Step::Frequency);
    int acted = 0;
    // exchangeRunning is true throughout the power entry's waits, and the keys and clicks made
    // then are dropped.
    rig.userClock.duringWait = [&] {
        ++acted;
        rig.cal.keyDown(Key::Right);
        rig.cal.keyDown(Key::Enter);
        EXPECT_FALSE(rig.cal.stepBoxClicked(Step::Frequency, false));
        EXPECT_TRUE(rig.cal.view().exchangeRunning);
    };
    const std::size_t from = rig.mark();
    rig.cal.keyDown(Key::Enter);
    rig.userClock.duringWait = nullptr;
    EXPECT_GT(acted, 0);
    // Exactly one power entry, so the Enter pressed during the wait did not start a store or a
    // further step.
    EXPECT_EQ(rig.beats(from), kPowerOnce);
    EXPECT_EQ(rig.state.adjustValue, 143);
    EXPECT_EQ(rig.cal.currentStep(), Step::Power);
    EXPECT_TRUE(view.keyPreview);
}

// Closing the window in the middle of an exchange: the exchange ends before its next byte and
// nothing follows it, not even the entry a store would lead to.
struct CloseCase {
    const char* name;
    Step step;
    Key key;
    // The existing member comment already covers closeAtWait.
    int closeAtWait;  // the wait of the exchange during which the window closes, from 1
    QString beats;
};

// Enter in the power step is a store; Enter in the frequency step is the power entry. Each
// expected timeline ends with the wait during which the window closed.
const std::vector<CloseCase> kCloseCases{
    {"DuringAnArrowsFirstWait", Step::Power, Key::Left, 1, QString("20")},
    {"DuringAnArrowsReplyWait", Step::Power, Key::Left, 5,
     QStringLiteral("20 't', 10 'a', 10 '3', 30 '4', 80")},
    {"DuringAStore", Step::Power, Key::Enter, 3, QStringLiteral("50 't', 10 'a', 10")},
    {"DuringAStepEntry", Step::Frequency, Key::Enter, 2, QStringLiteral("200 't', 200")},
};

class CloseTest : public CalibrationTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseTest, SendsNothingMore) {
    const CloseCase& c = GetParam();
    reach(c.step);
    const QString line = view.valueLine;
    int waits = 0;
    rig.userClock.duringWait = [&] {
        // Closing inside a wait ends the exchange before its next byte.
        if (++waits == c.closeAtWait) rig.cal.closed();
    };
    const std::size_t from = rig.mark();
    rig.cal.keyDown(c.key);
    // After the close, Enter and a frequency click send nothing and return false.
    rig.cal.keyDown(Key::Enter);
    EXPECT_FALSE(rig.cal.stepBoxClicked(Step::Frequency, true));
    EXPECT_EQ(rig.beats(from), c.beats);
    EXPECT_TRUE(rig.messages.texts.isEmpty());
    // The close during an exchange raises no warning.
    EXPECT_TRUE(rig.cal.isClosed());
}

INSTANTIATE_TEST_SUITE_P(Cases, CloseTest, ::testing::ValuesIn(kCloseCases), caseName<CloseCase>);

}  // namespace
}  // namespace zq::service::testing
