// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/configuration_file.h"
#include "editor/form_state.h"
#include "file_fixtures.h"
#include "files/zml_format.h"
#include "tests/support/recording_prompter.h"
#include "tests/support/temp_folder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <set>

using namespace zq::files;
using zq::editor::FormState;
using zq::editor::MessageIcon;
using zq::editor::SettingCheck;
using zq::editor::SettingCombo;
using zq::model::Field;
using zq::test_support::fileLines;
using zq::test_support::goldenPath;
using zq::test_support::readAll;
using zq::test_support::RecordingPrompter;
using zq::test_support::writeAll;

namespace {

// Every rejected open in these tests must show exactly this warning and nothing else, since the
// rejection test compares the whole list of shown prompts against it.
const RecordingPrompter::Shown kOpenFailed{kOpenFailedText, "系统信息", false,
                                           MessageIcon::Warning};
// "文件保存失败!", then why and the file on lines of their own.
RecordingPrompter::Shown saveFailed(const QString& why, const QString& file) {
    // The path is compared in native separators, so the expected text matches on platforms whose
    // separator is not '/'.
    return {kSaveFailedText + u'\n' + why + u'\n' + QDir::toNativeSeparators(file), "系统信息",
            false, MessageIcon::Warning};
}

// Each test gets its own temporary folder; prompter_ is protected so tests can inspect what was
// shown and clear it before the step they check.
class ConfigurationFileTest : public ::testing::Test {
  protected:
    // Names resolve inside the fixture's temporary folder, so one test never meets another test's
    // files; an empty name yields the folder itself, which the bad path test expects to be
    // reported as a folder.
    QString path(const QString& name) const { return folder_.file(name); }

    // The bytes Save writes for the form.
    QByteArray saved(const FormState& state) {
        // A new numbered name on each call keeps earlier saves intact, so one test can save
        // several times and compare. EXPECT is used here because gtest's ASSERT macros can only be
        // used in functions returning void.
        const QString file = path(QStringLiteral("saved%1.zml").arg(++saves_));
        EXPECT_EQ(saveConfiguration(state, file), SaveResult::Saved);
        return readAll(file);
    }

    // Writes the bytes to a new numbered input file and opens it through the path overload, so
    // tests can feed hand-edited contents.
    OpenResult openBytes(FormState& state, const QByteArray& bytes) {
        const QString file = path(QStringLiteral("input%1.zml").arg(++inputs_));
        EXPECT_TRUE(writeAll(file, bytes));
        return openConfiguration(state, file);
    }

    // The form as New leaves it; tests start here so that items the open does not read show up as
    // New's values when saved.
    FormState afterNew() {
        FormState state(prompter_);
        state.resetConfiguration();
        return state;
    }

    RecordingPrompter prompter_;

  private:
    zq::test_support::TempFolder folder_;
    // Both counters start at zero, so the first files are saved1.zml and input1.zml.
    int saves_ = 0;
    int inputs_ = 0;
};

// Adds only the surrounding quotes, as text items appear in the file; inner quotes are not
// escaped.
QByteArray quoted(const QByteArray& text) {
    return '"' + text + '"';
}

// Every line, the last included, gets CR LF, matching saved files, whose CR LF count equals their
// item count.
QByteArray joinLines(const QList<QByteArray>& lines) {
    QByteArray bytes;
    for (const QByteArray& line : lines) bytes += line + "\r\n";
    return bytes;
}

}  // namespace

TEST_F(ConfigurationFileTest, FileAfterNewIsByteExact) {
    const QByteArray bytes = saved(afterNew());
    EXPECT_EQ(bytes, readAll(goldenPath("new.zml")));

    const QList<QByteArray> lines = fileLines(bytes);
    // Both the line count and the CR LF count must equal kItemCount, so the file has no extra
    // trailing line and no bare LF.
    ASSERT_EQ(lines.size(), kItemCount);
    EXPECT_EQ(bytes.count("\r\n"), kItemCount);
    // The general settings come first in file order: text items quoted, switches and checks as
    // bare 0 or 1.
    const QList<QByteArray> settings = {quoted("ZQ-572"),
                                        quoted("400-420MHz"),
                                        quoted("Wide"),
                                        quoted("5\xBC\xB6"),
                                        quoted("180\xC3\xEB"),
                                        quoted("SQ off"),
                                        "0",
                                        "0",
                                        "0",
                                        "0",
                                        "0",
                                        "0",
                                        "0",
                                        "0",
                                        "0",
                                        "0",
                                        "0",
                                        "0",
                                        "0",
                                        "0",
                                        "0",
                                        "0",
                                        "1",
                                        "1",
                                        "0",
                                        "0",
                                        quoted("5.0\xC3\xEB"),
                                        quoted("Last call"),
                                        quoted("CH01"),
                                        quoted("\xD4\xD8\xB2\xA8\xBF\xD8\xD6\xC6\xB7\xBD\xCA\xBD"),
                                        quoted("5.0\xC3\xEB")};
    EXPECT_EQ(lines.mid(0, 31), settings);
    // Each of the 32 records is seven consecutive items; recordItem gives a 1-based item number,
    // hence the minus one. After New, the first item is four NUL bytes and the others are blanks
    // padded to fixed widths, e.g. a record's second item is nine spaces in quotes.
    for (int record = 1; record <= 32; ++record) {
        const qsizetype first = recordItem(record, 0) - 1;
        EXPECT_EQ(lines[first], quoted(QByteArray(4, '\0'))) << record;
        const int widths[] = {9, 9, 5, 5, 3, 3};
        for (int offset = 1; offset <= 6; ++offset)
            EXPECT_EQ(lines[first + offset], quoted(QByteArray(widths[offset - 1], ' '))) << record;
    }
    // Saving after New must raise no prompt.
    EXPECT_TRUE(prompter_.shown.empty());
}

TEST_F(ConfigurationFileTest, EveryKindOfChannelSavesByteExactAndRoundTrips) {
    FormState state = afterNew();
    zq::test_support::fillAllKinds(state);
    const QByteArray golden = readAll(goldenPath("all_kinds.zml"));
    // Saving must match the golden file exactly, and opening that file must rebuild the same
    // configuration and save the same bytes, so reading and writing are checked as inverses.
    ASSERT_EQ(saved(state), golden);

    // Spot checks of the golden file itself.
    const QList<QByteArray> lines = fileLines(golden);
    EXPECT_EQ(lines[recordItem(2, 1) - 1], quoted("         "));  // receive only: blank TX
    EXPECT_EQ(lines[recordItem(2, 2) - 1], quoted("456.00000"));
    EXPECT_EQ(lines[recordItem(4, 4) - 1], quoted("D754I"));
    EXPECT_EQ(lines[recordItem(5, 0) - 1], quoted("\xB1\xB8\xD7\xA2\x41\x42"));  // 备注AB
    EXPECT_EQ(lines[recordItem(5, 4) - 1], quoted("\xB2\xE2\xCA\xD4   "));       // 测试
    EXPECT_EQ(lines[recordItem(20, 3) - 1], quoted("100  "));

    // Starting from New means any item the open skipped would keep New's value and break the
    // equality.
    FormState reopened = afterNew();
    ASSERT_EQ(openConfiguration(reopened, goldenPath("all_kinds.zml")), OpenResult::Opened);
    EXPECT_EQ(reopened.configuration(), state.configuration());
    EXPECT_EQ(saved(reopened), golden);
}

// For each bad input the open must be rejected with exactly one warning and leave the form as it
// was: configuration, model text and band index are captured after filling, so a partial read
// would show.
TEST_F(ConfigurationFileTest, OpenRejectsAnythingButThisModel) {
    const QString folderPath = path("folder");
    ASSERT_TRUE(QDir().mkpath(folderPath));
    const QByteArray golden = readAll(goldenPath("all_kinds.zml"));
    QByteArray otherModel = golden;
    otherModel.replace("\"ZQ-572\"", "\"ZQ-573\"");
    struct Case {
        const char* name;
        QString file;
        QByteArray bytes;  // written to `file` when not empty
    };
    const Case cases[] = {
        {"another model", path("other.zml"), otherModel},
        {"empty file", path("empty.zml"), ""},
        {"missing file", path("missing.zml"), ""},
        {"a folder", folderPath, ""},
        {"unquoted model", path("unquoted.zml"), "ZQ-572\r\n\"400-420MHz\"\r\n"},
        {"not GBK", path("binary.zml"), QByteArray("\"ZQ-572\xFF\"\r\n\x01\x02\x03")},
        {"text file", path("text.zml"), "hello\r\nworld\r\n"},
        {"model on line 2", path("shifted.zml"), "\r\n" + golden},
    };
    for (const Case& c : cases) {
        // An empty byte array means nothing is written, except for the empty file case, which must
        // exist with zero bytes; the missing file is never created and the folder case names a
        // directory.
        if (!c.bytes.isEmpty() || QByteArray(c.name) == "empty file") {
            ASSERT_TRUE(writeAll(c.file, c.bytes));
        }
        FormState state = afterNew();
        zq::test_support::fillAllKinds(state);
        const zq::model::RadioConfiguration before = state.configuration();
        const int bandIndex = state.bandIndex();
        prompter_.shown.clear();

        EXPECT_EQ(openConfiguration(state, c.file), OpenResult::Rejected) << c.name;
        EXPECT_EQ(prompter_.shown, std::vector{kOpenFailed}) << c.name;
        EXPECT_EQ(state.configuration(), before) << c.name;
        EXPECT_EQ(state.combo(SettingCombo::Model).text, "ZQ-572") << c.name;
        EXPECT_EQ(state.bandIndex(), bandIndex) << c.name;
    }
}

// The blanks are ignored only for the comparison: the file opens and the model combo keeps the
// text as read.
TEST_F(ConfigurationFileTest, ModelIsComparedWithoutSurroundingBlanks) {
    QByteArray bytes = readAll(goldenPath("new.zml"));
    bytes.replace("\"ZQ-572\"", "\" ZQ-572  \"");
    FormState state = afterNew();
    EXPECT_EQ(openBytes(state, bytes), OpenResult::Opened);
    EXPECT_EQ(state.combo(SettingCombo::Model).text, " ZQ-572  ");
}

// Whatever lines are missing or unreadable, the result is the file's items where they could be
// read and the earlier settings where not: a short file's later items, a damaged line, a check
// value other than 0 or 1, a line cut in the middle.
TEST_F(ConfigurationFileTest, MissingItemsLeaveTheirSettingsUnchanged) {
    const QList<QByteArray> file = fileLines(readAll(goldenPath("all_kinds.zml")));
    // New's saved lines are what each unread or damaged item must leave in place.
    const QList<QByteArray> earlier = fileLines(saved(afterNew()));
    struct Case {
        int keptLines;          // the file is cut after this many lines
        std::set<int> damaged;  // lines replaced by something unreadable
        QByteArray tail;        // bytes after the last kept line
    };
    std::vector<Case> cases;
    for (int kept :
         {1, 2, 3, 6, 7, 13, 21, 22, 24, 25, 26, 28, 29, 31, 32, 35, 38, 39, 100, 143, 144, 254})
        cases.push_back({kept, {}, ""});
    cases.push_back({29, {}, "\"Pri"});  // cut inside a text item
    cases.push_back({38, {}, "\"45"});
    cases.push_back({kItemCount, {3}, ""});   // unquoted text
    cases.push_back({kItemCount, {22}, ""});  // scan switch unreadable
    cases.push_back({kItemCount, {8, 13, 23}, ""});
    cases.push_back({kItemCount, {34, 40, 200, 255}, ""});

    for (const Case& c : cases) {
        QList<QByteArray> lines = file.mid(0, c.keptLines);
        QList<QByteArray> expected = lines + earlier.mid(c.keptLines);
        for (int line : c.damaged) {
            // Item 23 gets a bare 7, a check value other than 0 or 1; item 8 gets a quoted value
            // where a bare number belongs; the rest get unquoted text. Each damaged item must keep
            // New's value.
            lines[line - 1] = line == 23 ? "7" : line == 8 ? "\"1\"" : "garbage";
            expected[line - 1] = earlier[line - 1];
        }
        FormState state = afterNew();
        // Short or damaged files still open; the result is checked through a save so every item is
        // compared.
        ASSERT_EQ(openBytes(state, joinLines(lines) + c.tail), OpenResult::Opened) << c.keptLines;
        EXPECT_EQ(fileLines(saved(state)), expected)
            << "kept " << c.keptLines << ", damaged " << c.damaged.size();
    }
    EXPECT_TRUE(prompter_.shown.empty());
}

// Opening sets the band straight from the file with no prompt, and leaves the band guards at their
// resting values.
TEST_F(ConfigurationFileTest, OpenChangesTheBandWithoutAskingAndKeepsTheChannels) {
    FormState state = afterNew();
    // New leaves band index 2; the golden file holds the band at index 4.
    ASSERT_EQ(state.bandIndex(), 2);
    ASSERT_EQ(openConfiguration(state, goldenPath("all_kinds.zml")), OpenResult::Opened);
    EXPECT_TRUE(prompter_.shown.empty());
    EXPECT_EQ(state.combo(SettingCombo::Band).text, "450-470MHz");
    EXPECT_EQ(state.bandIndex(), 4);
    EXPECT_EQ(state.record(1).field(Field::RxFrequency), "455.12500");
    // The list row's first cell shows the same frequency, so the channel list is refreshed by the
    // open.
    EXPECT_EQ(state.listRow(1).cells[0], "455.12500");
    EXPECT_FALSE(state.guards().ignoreBandClick);
    EXPECT_TRUE(state.guards().bandConfirmArmed);

    // A band that is not one of the seven leaves the band as it was.
    QByteArray bytes = readAll(goldenPath("all_kinds.zml"));
    // A band text outside the list keeps New's band, while the channel records are still read.
    bytes.replace("\"450-470MHz\"", "\"450-471MHz\"");
    FormState other = afterNew();
    ASSERT_EQ(openBytes(other, bytes), OpenResult::Opened);
    EXPECT_EQ(other.combo(SettingCombo::Band).text, "400-420MHz");
    EXPECT_EQ(other.bandIndex(), 2);
    EXPECT_EQ(other.record(1).field(Field::RxFrequency), "455.12500");
}

TEST_F(ConfigurationFileTest, OpenAppliesScanListThenPriorityChannel) {
    QByteArray bytes = readAll(goldenPath("all_kinds.zml"));
    QList<QByteArray> lines = fileLines(bytes);
    // The priority item is set to CH02, a scan list member, so it can only be applied if the scan
    // list was loaded first. The test channels are shown beforehand so the open must also return
    // to the working view.
    lines[item::kPriorityChannel - 1] = quoted("CH02");
    FormState state = afterNew();
    state.showTestChannels();
    ASSERT_EQ(openBytes(state, joinLines(lines)), OpenResult::Opened);

    EXPECT_TRUE(state.check(SettingCheck::ScanEnabled).checked);
    // Boxes are zero-based, so boxes 1 and 6 are CH02 and CH07, the only channels the priority
    // combo then offers besides OFF.
    for (int box = 0; box < 15; ++box)
        EXPECT_EQ(state.scanListBox(box).checked, box == 1 || box == 6) << box;
    EXPECT_EQ(state.combo(SettingCombo::PriorityChannel).items,
              (QStringList{"CH02", "CH07", "OFF"}));
    EXPECT_EQ(state.combo(SettingCombo::PriorityChannel).text, "CH02");
    EXPECT_TRUE(state.check(SettingCheck::PriorityScan).checked);
    EXPECT_TRUE(state.combo(SettingCombo::PriorityChannel).enabled);
    // Both guards are cleared once loading ends.
    EXPECT_FALSE(state.guards().loadingScanList);
    EXPECT_FALSE(state.guards().scanConfirmSuppressed);
    EXPECT_TRUE(prompter_.shown.empty());

    // The working channels are shown again, with the edit panel at rest.
    EXPECT_EQ(state.channelView(), zq::editor::ChannelView::Working);
    EXPECT_FALSE(state.frame(zq::editor::FrameId::ChannelEdit).enabled);
    EXPECT_FALSE(state.button(zq::editor::ButtonId::ShowWorking).enabled);
    EXPECT_TRUE(state.button(zq::editor::ButtonId::ShowTest).enabled);
    EXPECT_EQ(state.frame(zq::editor::FrameId::Channels).caption, "信道参数");
}

TEST_F(ConfigurationFileTest, OpenTurnsScanOffWithoutAsking) {
    FormState state = afterNew();
    zq::test_support::fillAllKinds(state);
    prompter_.shown.clear();
    // Opening New's file over a filled form clears the scan switch and every box without asking,
    // and then saves New's bytes exactly.
    ASSERT_EQ(openConfiguration(state, goldenPath("new.zml")), OpenResult::Opened);
    EXPECT_TRUE(prompter_.shown.empty());
    EXPECT_FALSE(state.check(SettingCheck::ScanEnabled).checked);
    for (int box = 0; box < 15; ++box) EXPECT_FALSE(state.scanListBox(box).checked) << box;
    EXPECT_EQ(state.combo(SettingCombo::PriorityChannel).text, "CH01");  // line 29, applied last
    EXPECT_EQ(saved(state), readAll(goldenPath("new.zml")));
}

TEST_F(ConfigurationFileTest, OpenCompletesWholeNumberTonesOfWorkingChannelsOnly) {
    QList<QByteArray> lines = fileLines(readAll(goldenPath("all_kinds.zml")));
    // Whole-number tones in a working channel gain ".0" within the field width: "100" becomes
    // "100.0" and "67" becomes "67.0 "; the list cell adds its own padding.
    lines[recordItem(3, 3) - 1] = quoted("100");
    lines[recordItem(3, 4) - 1] = quoted("67");
    FormState state = afterNew();
    ASSERT_EQ(openBytes(state, joinLines(lines)), OpenResult::Opened);
    EXPECT_EQ(state.record(3).field(Field::RxTone), "100.0");
    EXPECT_EQ(state.record(3).field(Field::TxTone), "67.0 ");
    EXPECT_EQ(state.listRow(3).cells[2], "100.0 ");
    EXPECT_EQ(state.record(20).field(Field::RxTone), "100  ");  // test channel: when shown
}

// The device overload reads any open QIODevice; an in-memory buffer with the golden bytes gives
// the same band as the file does.
TEST_F(ConfigurationFileTest, OpenReadsFromAnyDevice) {
    QByteArray bytes = readAll(goldenPath("all_kinds.zml"));
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    FormState state = afterNew();
    EXPECT_EQ(openConfiguration(state, buffer), OpenResult::Opened);
    EXPECT_EQ(state.bandIndex(), 4);
}

TEST_F(ConfigurationFileTest, SaveMarksReadOnlyAndNeverReplacesAReadOnlyFile) {
    FormState state = afterNew();
    const QString file = path("customer.zml");
    // A successful save clears every write bit; a second save to that path is refused with one
    // prompt and leaves the first bytes in place, while opening still works.
    ASSERT_EQ(saveConfiguration(state, file), SaveResult::Saved);
    EXPECT_TRUE(prompter_.shown.empty());
    const QByteArray first = readAll(file);
    EXPECT_EQ(
        QFile::permissions(file) & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther), 0);

    zq::test_support::fillAllKinds(state);
    prompter_.shown.clear();
    EXPECT_EQ(saveConfiguration(state, file), SaveResult::TargetReadOnly);
    EXPECT_EQ(prompter_.shown, std::vector{saveFailed("文件是只读的", file)});
    EXPECT_EQ(readAll(file), first);

    // A read-only file opens normally.
    FormState reopened = afterNew();
    EXPECT_EQ(openConfiguration(reopened, file), OpenResult::Opened);
}

TEST_F(ConfigurationFileTest, SaveToABadPathTellsTheUser) {
    const FormState state = afterNew();
    // Each bad target must fail with one prompt naming the reason and the path; path("") is the
    // temporary folder itself.
    const std::pair<QString, QString> cases[] = {
        {path("no/such/folder/a.zml"), "文件夹不存在"},
        {path(""), "是文件夹"},
        {"/proc/a.zml", "文件夹不存在"},  // no file can be made there, even by root
    };
    for (const auto& [bad, why] : cases) {
        prompter_.shown.clear();
        EXPECT_NE(saveConfiguration(state, bad), SaveResult::Saved) << bad.toStdString();
        EXPECT_EQ(prompter_.shown, std::vector{saveFailed(why, bad)}) << bad.toStdString();
    }
}
