// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/channel_plan_csv.h"
#include "editor/form_state.h"
#include "editor/texts.h"
#include "files/channel_plan_row.h"
#include "files/csv_text.h"
#include "i18n/language.h"
#include "model/configuration_diff.h"
#include "model/number_text.h"
#include "tests/support/recording_prompter.h"
#include "tests/support/temp_folder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>

using namespace zq::files;
using zq::editor::Entry;
using zq::editor::FormState;
using zq::editor::PanelCheck;
using zq::editor::SettingCheck;
using zq::editor::SettingCombo;
using zq::model::Field;
using zq::test_support::RecordingPrompter;
using zq::test_support::TempFolder;

namespace zq::files {
inline void PrintTo(const CsvProblem& problem, std::ostream* os) {
    *os << problem.line << ": " << problem.reason.toStdString();
}
}  // namespace zq::files

namespace {

// A plan's problems are checked in English, as zq572ctl --lang en and the English window give
// them, while a test holds one of these; the Chinese ones are the source texts (see
// ProblemsReadChineseInTheChineseWindow).
class EnglishProblems {
  public:
    // The switch can fail, for instance when the translation cannot be loaded. EXPECT_TRUE records
    // that failure without stopping, so the test still runs and its English comparisons then fail
    // visibly.
    EnglishProblems() {
        EXPECT_TRUE(
            zq::i18n::useLanguage(*QCoreApplication::instance(), zq::i18n::Language::English));
    }
    // Deletes every QTranslator that is a child of the application. Qt removes a translator from
    // the application when it is destroyed, so later tests see the Chinese source texts again;
    // ProblemsReadChineseInTheChineseWindow relies on that.
    ~EnglishProblems() { qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>()); }
    // Copying is deleted so that the switch to English lasts exactly as long as the one object
    // declared in a test.
    EnglishProblems(const EnglishProblems&) = delete;
    EnglishProblems& operator=(const EnglishProblems&) = delete;
};

// The 21 columns that the common tools write, the same names as kToolHeader. A row built against
// this header has 21 fields.
const QString kCommonHeader = QStringLiteral(
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE");
// Appends the two columns for the busy-lock and tail-elimination panel checks, giving 23 columns.
// That count appears in the problem "5 fields where the first line has 23".
const QString kHeader = kCommonHeader + QStringLiteral(",BusyLock,TailElimination");
const QString kNotAPlan = QStringLiteral(
    "not a channel plan: the header line must name the columns Location and Frequency, each "
    "name once");

// A channel typed into the editor's panel, and the row it is exported as.
struct Typed {
    // The working channel that gets selected, 1 to 16. The table leaves out 14 and 16, so the
    // export must skip channels that hold nothing.
    int row;
    const char* rx;
    // An empty transmit frequency makes the channel receive only, which exports as Duplex off with
    // no transmit tone.
    const char* tx;
    // Tones are written as the entry takes them: "OFF", a CTCSS value in Hz such as "67.0", or a
    // DCS code with a trailing N or I.
    const char* rxTone;
    const char* txTone;
    bool busyLock;
    bool tailElimination;
    const char* exported;
};

// Every pair of tones the radio holds, in band 450-470MHz with narrow bandwidth.
const Typed kEveryKind[] = {
    {1, "455.12500", "455.12500", "OFF", "OFF", false, true,
     "1,,455.125000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,6.25,S,5.0W,,,,,,0,1"},
    {2, "456.00000", "", "67.0", "", false, false,  // receive only
     "2,,456.000000,off,0.000000,Cross,88.5,67.0,023,NN,023,->Tone,NFM,6.25,S,5.0W,,,,,,0,0"},
    {3, "457.50000", "457.50000", "OFF", "100.0", true, false,
     "3,,457.500000,,0.000000,Tone,100.0,88.5,023,NN,023,Tone->Tone,NFM,6.25,S,5.0W,,,,,,1,0"},
    {4, "458.00625", "458.00625", "131.8", "131.8", false, false,
     "4,,458.006250,,0.000000,TSQL,131.8,131.8,023,NN,023,Tone->Tone,NFM,6.25,S,5.0W,,,,,,0,0"},
    {5, "459.01250", "464.01250", "250.3", "100.0", false, false,
     "5,,459.012500,+,5.000000,Cross,100.0,250.3,023,NN,023,Tone->Tone,NFM,6.25,S,5.0W,,,,,,0,0"},
    {6, "460.00000", "460.00000", "D051N", "D051N", false, false,
     "6,,460.000000,,0.000000,DTCS,88.5,88.5,051,NN,051,Tone->Tone,NFM,6.25,S,5.0W,,,,,,0,0"},
    {7, "461.02500", "461.02500", "D754N", "D754I", false, false,
     "7,,461.025000,,0.000000,DTCS,88.5,88.5,754,RN,754,Tone->Tone,NFM,6.25,S,5.0W,,,,,,0,0"},
    {8, "467.00000", "462.00000", "D131I", "D114N", false, false,
     "8,,467.000000,-,5.000000,Cross,88.5,88.5,114,NR,131,DTCS->DTCS,NFM,6.25,S,5.0W,,,,,,0,0"},
    {9, "463.00000", "463.00000", "OFF", "D025I", false, false,
     "9,,463.000000,,0.000000,Cross,88.5,88.5,025,RN,025,DTCS->,NFM,6.25,S,5.0W,,,,,,0,0"},
    {10, "464.00000", "464.00000", "D026N", "OFF", false, false,
     "10,,464.000000,,0.000000,Cross,88.5,88.5,023,NN,026,->DTCS,NFM,6.25,S,5.0W,,,,,,0,0"},
    {11, "465.00000", "465.00000", "71.9", "OFF", false, false,
     "11,,465.000000,,0.000000,Cross,88.5,71.9,023,NN,023,->Tone,NFM,6.25,S,5.0W,,,,,,0,0"},
    {12, "466.00000", "466.00000", "77.0", "D032N", false, false,
     "12,,466.000000,,0.000000,Cross,88.5,77.0,032,NN,032,DTCS->Tone,NFM,6.25,S,5.0W,,,,,,0,0"},
    {13, "468.00000", "468.00000", "D043I", "69.3", false, false,
     "13,,468.000000,,0.000000,Cross,69.3,88.5,023,NR,043,Tone->DTCS,NFM,6.25,S,5.0W,,,,,,0,0"},
    // A tone outside the list, which the entry takes as typed; a frequency on 5 kHz.
    {15, "469.99000", "469.99000", "159.8", "159.8", true, true,
     "15,,469.990000,,0.000000,TSQL,159.8,159.8,023,NN,023,Tone->Tone,NFM,5.00,S,5.0W,,,,,,1,1"},
};

// Does what a user would do by hand: select the row, type the four entries, set both panel checks,
// then confirm. Only confirmChannel puts the typed values into the configuration. Both checks
// default to off, so a call without them clears any earlier busy lock or tail elimination on that
// row.
void typeChannel(FormState& form, int row, const QString& rx, const QString& tx,
                 const QString& rxTone, const QString& txTone, bool busyLock = false,
                 bool tailElimination = false) {
    form.selectRow(row);
    form.setEntryText(Entry::RxFrequency, rx);
    form.setEntryText(Entry::TxFrequency, tx);
    form.setEntryText(Entry::RxTone, rxTone);
    form.setEntryText(Entry::TxTone, txTone);
    form.setPanelCheck(PanelCheck::BusyLock, busyLock);
    form.setPanelCheck(PanelCheck::TailElimination, tailElimination);
    form.confirmChannel();
}

// The differences between two configurations' working channels.
std::vector<QString> workingChannelDifferences(const zq::model::RadioConfiguration& a,
                                               const zq::model::RadioConfiguration& b) {
    // Records 1 to 16 are the working channels. Record 0 and the test channels from 17 up are
    // ignored, and the test channels are compared separately where that matters. describe() names
    // the two sides "A" and "B", as the expected strings show ("A 401.00000, B 411.00000").
    std::vector<QString> found;
    for (const auto& difference : zq::model::differences(a, b))
        if (difference.record >= 1 && difference.record <= 16)
            found.push_back(zq::model::describe(difference, u"A", u"B"));
    return found;
}

// A row of a plan: the usual values of an unused row, with some columns changed.
QString planRow(const std::map<QString, QString>& changes, bool withOptions = true) {
    // The default row has 23 fields. mid() keeps only as many fields as the chosen header has
    // columns, so against the 21-column header the trailing BusyLock and TailElimination values
    // "0,0" are dropped. Each change then overwrites the field at its column's index. For example,
    // {{"Location", "2"}} gives "2,,410.000000,...". The row ends in CR LF, as the exporter
    // writes.
    const QStringList names = (withOptions ? kHeader : kCommonHeader).split(',');
    QStringList fields = QStringLiteral(
                             "1,,410.000000,,0.000000,,88.5,88.5,023,NN,023,"
                             "Tone->Tone,FM,5.00,,,,,,,,0,0")
                             .split(',')
                             .mid(0, names.size());
    for (const auto& [column, value] : changes) fields[names.indexOf(column)] = value;
    return fields.join(',') + QStringLiteral("\r\n");
}

// The header, CR LF, then the rows joined with nothing between them, since each row already
// carries its own line end. plan({}) is the header alone. The result is UTF-8 encoded.
QByteArray plan(const QStringList& rows, bool withOptions = true) {
    return ((withOptions ? kHeader : kCommonHeader) + QStringLiteral("\r\n") + rows.join(QString()))
        .toUtf8();
}

// Members are built in declaration order, so prompter exists before form takes a reference to it.
// The constructor body runs after the members, so resetting here starts every test from a fresh
// configuration.
class ChannelPlanTest : public ::testing::Test {
  protected:
    ChannelPlanTest() { form.resetConfiguration(); }

    // Band 450-470MHz, narrow, every kind of channel typed in.
    void typeEveryKind() {
        // Index 4 is "450-470MHz" and bandwidth index 1 is "Narrow", as other tests check. The
        // band must change before typing: in the band in force, 400-420MHz, these frequencies
        // would be refused as out of band.
        form.pickComboItem(SettingCombo::Band, 4);
        form.pickComboItem(SettingCombo::Bandwidth, 1);
        for (const Typed& t : kEveryKind)
            typeChannel(form, t.row, t.rx, t.tx, t.rxTone, t.txTone, t.busyLock, t.tailElimination);
        // Drops the prompts recorded while typing, so that a later prompter.shown.empty() check
        // covers only what the import showed.
        prompter.shown.clear();
    }

    // Writes the bytes to a new file named plan1.csv, plan2.csv and so on, then imports from that
    // path, so the import goes through real file reading. With the default options the band is not
    // chosen and the rows are not renumbered.
    CsvImportResult importBytes(FormState& into, const QByteArray& bytes,
                                CsvImportOptions options = {}) {
        const QString file = folder.file(QStringLiteral("plan%1.csv").arg(++files_));
        folder.write(QFileInfo(file).fileName(), bytes);
        return importChannelsCsv(into, file, options);
    }

    RecordingPrompter prompter;
    FormState form{prompter};
    TempFolder folder;

  private:
    int files_ = 0;
};

}  // namespace

// The export is expected to match the table row for row, with CR LF line ends after the header and
// after each row.
TEST_F(ChannelPlanTest, ExportWritesEveryToneKindAsItsRow) {
    typeEveryKind();
    QString expected = kHeader + QStringLiteral("\r\n");
    for (const Typed& t : kEveryKind) expected += QString::fromUtf8(t.exported) + "\r\n";
    const QByteArray csv = channelPlanCsv(form.configuration());
    EXPECT_EQ(QString::fromUtf8(csv), expected);  // no byte order mark, channels 14 and 16 left out

    const QString path = folder.file(QStringLiteral("plan.csv"));
    // Writing the plan to a file gives the same bytes as channelPlanCsv. The count is 14, one for
    // each entry of kEveryKind (channels 1 to 13 and 15).
    const CsvExportResult written = exportChannelsCsv(form.configuration(), path);
    EXPECT_TRUE(written.ok);
    EXPECT_EQ(written.exported, 14);
    EXPECT_EQ(folder.read(QStringLiteral("plan.csv")), csv);

    // A path inside a folder that does not exist cannot be written. The result reports failure
    // with a non-empty error text instead of throwing.
    const CsvExportResult failed =
        exportChannelsCsv(form.configuration(), folder.file(QStringLiteral("no/plan.csv")));
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.error.isEmpty());
}

TEST_F(ChannelPlanTest, RoundTripIntoANewConfigurationGivesTheSameChannels) {
    typeEveryKind();
    const QByteArray csv = channelPlanCsv(form.configuration());

    FormState fresh(prompter);
    fresh.resetConfiguration();
    // A copy of the form taken before the import, to prove that a refused import leaves the
    // configuration exactly as it was.
    const FormState before = fresh;
    const CsvImportResult kept = importBytes(fresh, csv);
    // In the band in force (400-420MHz) every row is out of band, and nothing is taken.
    EXPECT_FALSE(kept.ok);
    ASSERT_FALSE(kept.problems.empty());
    EXPECT_EQ(kept.problems.front(), (CsvProblem{2, zq::editor::kRxOutOfBandMessage}));
    EXPECT_EQ(fresh.configuration(), before.configuration());

    // A plan the band in force takes keeps it.
    EXPECT_TRUE(importBytes(fresh, plan({planRow({})}), {.chooseBand = true}).ok);
    EXPECT_EQ(fresh.combo(SettingCombo::Band).text, "400-420MHz");

    // With chooseBand the import switches to the band that the rows fit, here index 4. Without it,
    // the same bytes were refused just above.
    const CsvImportResult chosen = importBytes(fresh, csv, {.chooseBand = true});
    EXPECT_TRUE(chosen.ok);
    EXPECT_TRUE(chosen.problems.empty());
    EXPECT_EQ(chosen.imported, 14);
    EXPECT_EQ(fresh.combo(SettingCombo::Band).text, "450-470MHz");
    EXPECT_EQ(fresh.bandIndex(), 4);
    // Every working channel matches the one that was exported, so the tone, duplex and check
    // columns read back to exactly what was typed.
    EXPECT_EQ(workingChannelDifferences(form.configuration(), fresh.configuration()),
              std::vector<QString>{});
    EXPECT_TRUE(prompter.shown.empty());
    // Every row's Mode is NFM: the radio-wide bandwidth becomes narrow.
    EXPECT_EQ(fresh.combo(SettingCombo::Bandwidth).text, "Narrow");
}

TEST_F(ChannelPlanTest, ImportReadsTheColumnsAsOtherProgramsWriteThem) {
    struct Case {
        const char* name;
        std::map<QString, QString> changes;
        const char* rx;
        const char* tx;
        const char* rxTone;
        const char* txTone;
    };
    const Case cases[] = {
        {"simplex without tones", {}, "410.00000", "410.00000", "OFF", "OFF"},
        {"TSQL takes its tone from cToneFreq",
         {{"Tone", "TSQL"}, {"rToneFreq", "67.0"}, {"cToneFreq", "100"}},
         "410.00000",
         "410.00000",
         "100.0",
         "100.0"},
        {"DTCS takes DtcsCode both ways",
         {{"Tone", "DTCS"}, {"DtcsCode", "23"}, {"RxDtcsCode", "754"}, {"DtcsPolarity", "RR"}},
         "410.00000",
         "410.00000",
         "D023I",
         "D023I"},
        {"Tone-> is Tone",
         {{"Tone", "Cross"}, {"CrossMode", "Tone->"}, {"rToneFreq", "69.4"}},
         "410.00000",
         "410.00000",
         "OFF",
         "69.4"},
        {"split",
         {{"Duplex", "split"}, {"Offset", "415.500000"}},
         "410.00000",
         "415.50000",
         "OFF",
         "OFF"},
        {"minus", {{"Duplex", "-"}, {"Offset", "5"}}, "410.00000", "405.00000", "OFF", "OFF"},
        {"off drops the transmit tone",
         {{"Duplex", "off"}, {"Tone", "TSQL"}, {"cToneFreq", "100.0"}},
         "410.00000",
         "",
         "100.0",
         ""},
        {"a frequency off the raster is moved onto it",
         {{"Frequency", "410.003"}},
         "410.00500",
         "410.00500",
         "OFF",
         "OFF"},
    };
    // Each case gets its own freshly reset form, so a channel taken by one case cannot satisfy the
    // next.
    for (const Case& c : cases) {
        FormState into(prompter);
        into.resetConfiguration();
        const CsvImportResult result = importBytes(into, plan({planRow(c.changes)}));
        // On failure, prints the first problem's reason next to the case name, which tells why the
        // row was refused.
        EXPECT_TRUE(result.ok) << c.name << ' '
                               << (result.problems.empty()
                                       ? ""
                                       : result.problems[0].reason.toStdString());
        const zq::model::ChannelRecord& r = into.record(1);
        EXPECT_EQ(zq::model::displayFrequency(r.field(Field::RxFrequency)), c.rx) << c.name;
        EXPECT_EQ(zq::model::displayFrequency(r.field(Field::TxFrequency)), c.tx) << c.name;
        // The tone fields are trimmed before the comparison, so any padding in the stored field
        // does not matter.
        EXPECT_EQ(r.field(Field::RxTone).trimmed(), c.rxTone) << c.name;
        EXPECT_EQ(r.field(Field::TxTone).trimmed(), c.txTone) << c.name;
    }
}

// Sets up channel 1 with both checks on, DCS channel 2, scanning of channel 2 (box 1), and test
// channel 1, which is typed after showTestChannels. This shows what an import leaves alone.
TEST_F(ChannelPlanTest, ImportReplacesOnlyTheChannelsItNames) {
    typeChannel(form, 1, "401.00000", "401.00000", "OFF", "OFF", true, true);
    typeChannel(form, 2, "402.00000", "402.00000", "D023N", "D023N");
    form.setCheck(SettingCheck::ScanEnabled, true);
    form.setScanListBox(1, true);
    form.showTestChannels();
    typeChannel(form, 1, "419.00000", "419.00000", "OFF", "OFF");  // test channel 1
    // Taken after the test channel is typed, so the comparison of records 17 to 32 covers it.
    const zq::model::RadioConfiguration before = form.configuration();
    prompter.shown.clear();

    // Without our two columns, channel 1 keeps its busy lock and tail elimination.
    const CsvImportResult result = importBytes(
        form,
        plan({planRow({{"Location", "1"}, {"Frequency", "411.000000"}, {"Skip", "S"}}, false),
              planRow({{"Location", "3"}, {"Tone", "Tone"}, {"rToneFreq", "88.5"}, {"Skip", "S"}},
                      false)},
             false));
    ASSERT_TRUE(result.ok);
    // Two rows are taken, yet channel 2 is untouched: only the locations a plan names are
    // replaced.
    EXPECT_EQ(result.imported, 2);
    EXPECT_TRUE(prompter.shown.empty());
    // The import ends in the working-channel view even though the test channels were shown before
    // it.
    EXPECT_EQ(form.channelView(), zq::editor::ChannelView::Working);

    const zq::model::RadioConfiguration after = form.configuration();
    // Both rows carry Skip S, and channels 1 and 3 were not scanned before, so the scan list and
    // every other setting are expected to be unchanged.
    EXPECT_EQ(after.settings, before.settings);
    // Channel 1 changes only in its frequencies. Its tones were already OFF, and its busy lock and
    // tail elimination are not in the list because the plan has no such columns. The new channel 3
    // gets "No" for both checks.
    EXPECT_EQ(workingChannelDifferences(before, after),
              (std::vector<QString>{"CH01 接收频率MHz: A 401.00000, B 411.00000",
                                    "CH01 发射频率MHz: A 401.00000, B 411.00000",
                                    "CH03 接收频率MHz: A (空), B 410.00000",
                                    "CH03 发射频率MHz: A (空), B 410.00000",
                                    "CH03 接收亚音: A (空), B OFF", "CH03 发射亚音: A (空), B 88.5",
                                    "CH03 繁忙锁定: A (空), B No", "CH03 尾音去除: A (空), B No"}));
    // Records 17 to 32 hold the test channels, which no plan row may touch.
    for (int record = 17; record <= 32; ++record)
        EXPECT_EQ(after.channels[static_cast<std::size_t>(record)],
                  before.channels[static_cast<std::size_t>(record)]);
}

// Each case is imported into a form that already holds channel 5. A refused import must leave it
// as it was, and no prompt may appear.
TEST_F(ChannelPlanTest, BadInputIsReportedAndChangesNothing) {
    const EnglishProblems english;
    // A valid row for Location 2, mixed in with bad rows to show that any one problem refuses the
    // whole plan.
    const QString good = planRow({{"Location", "2"}});
    // The start of a picture: NUL bytes, a lone CR and bytes that are no UTF-8.
    static constexpr char kPicture[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe";
    struct Case {
        const char* name;
        // A null QByteArray means no file is written at all. An empty literal such as "" gives a
        // non-null empty array, and that is written as an empty file.
        QByteArray bytes;  // a null array: no file at all
        std::vector<CsvProblem> problems;
        // Stays 0 for every refused case, because a plan with problems takes no row at all.
        int imported = 0;
    };
    const Case cases[] = {
        {"a missing file", QByteArray(), {{0, "the file does not exist"}}},
        {"an empty file", "", {{1, kNotAPlan}}},
        {"a header without Frequency", "Location,Name,Freq\r\n1,,410.0\r\n", {{1, kNotAPlan}}},
        {"a column named twice",
         "Location,Frequency,Frequency\r\n1,410.0,410.0\r\n",
         {{1, kNotAPlan}}},
        {"binary", QByteArray(kPicture, sizeof kPicture - 1), {{1, kNotAPlan}}},
        {"a quote left open in the header", "Location,\"Frequency\r\n1,410\r\n", {{1, kNotAPlan}}},
        {"a quote left open in the last row",
         plan({good, "3,,\"410.000000,,0\r\n"}),
         {{3, "a quoted field is not closed"}}},
        {"a header in another case", plan({}).toLower(), {{1, kNotAPlan}}},
        {"the header alone", plan({}), {}, 0},
        {"a byte order mark, quoted fields, commas and doubled quotes in a comment",
         "\xEF\xBB\xBF" + plan({"\"3\",\"CH, \"\"three\"\"\",\"410.000000\",,0.000000,,88.5,88.5,"
                                "023,NN,023,Tone->Tone,FM,5.00,,,\"a, \"\"b\"\"\r\nc\",,,,,1,0\r\n",
                                good}),
         {},
         2},
        {"line feeds, no byte order mark, the common columns, a trailing empty line",
         plan({planRow({}, false), planRow({{"Location", "2"}}, false)}, false)
                 .replace("\r\n", "\n") +
             "\n",
         {},
         2},
        {"a comment in a spreadsheet's local encoding (GBK)",
         plan({planRow({{"Comment", "@"}})}).replace("@", "\xB2\xE2\xCA\xD4"),
         {},
         1},
        {"blank rows in between",
         plan({planRow({}), ",,,,,,,,,,,,,,,,,,,,,,\r\n", "\r\n", good}),
         {},
         2},
        // A NUL inside a field neither ends nor hides the message: it shows as U+2400.
        {"a NUL character in a field",
         plan({planRow({{"Frequency", QStringLiteral("abc") + QChar(0) + "def"}})}),
         {{2, QString::fromUtf8("Frequency \"abc\u2400def\" is not a frequency in MHz")}}},
        {"a file larger than any plan",
         plan({good}) + QByteArray(1024 * 1024, '\n'),
         {{0, QStringLiteral("the file is too large")}}},
        {"a million rows",
         plan({}) + QByteArray("1,,410.000000\n").repeated(1000000),
         {{0, QStringLiteral("the file is too large")}}},
        {"locations that are not working channels",
         plan({planRow({{"Location", "0"}}), planRow({{"Location", "17"}}),
               planRow({{"Location", "200"}}), planRow({{"Location", "CH01"}}), good}),
         {{2, "Location \"0\" is not a working channel (1 to 16)"},
          {3, "Location \"17\" is not a working channel (1 to 16)"},
          {4, "Location \"200\" is not a working channel (1 to 16)"},
          {5, "Location \"CH01\" is not a working channel (1 to 16)"}}},
        {"a location twice",
         plan({good, planRow({}), good}),
         {{4, "Location 2 is already on line 2"}}},
        {"rows that cannot be read",
         plan({"1,2,3,4,5\r\n", good, "\"4\",\"open\r\n"}),
         {{2, "5 fields where the first line has 23"}, {4, "a quoted field is not closed"}}},
        {"values the columns cannot hold",
         plan({planRow({{"Frequency", "abc"}, {"BusyLock", "yes"}}),
               planRow({{"Location", "2"}, {"Duplex", "x"}}),
               planRow({{"Location", "3"}, {"Duplex", "+"}, {"Offset", ""}}),
               planRow({{"Location", "4"}, {"Duplex", "-"}, {"Offset", "500"}}),
               planRow({{"Location", "5"}, {"Tone", "DCS"}}),
               planRow({{"Location", "6"},
                        {"Tone", "DTCS"},
                        {"DtcsCode", "017"},
                        {"DtcsPolarity", "NX"}}),
               planRow({{"Location", "7"}, {"Tone", "Cross"}, {"CrossMode", "Tone->Tone->"}}),
               planRow({{"Location", "8"}, {"Tone", "Tone"}, {"rToneFreq", "high"}})}),
         {{2, "Frequency \"abc\" is not a frequency in MHz"},
          {2, "BusyLock \"yes\" is not 1 or 0"},
          {3, "Duplex \"x\" is not one of \"\", +, -, split, off"},
          {4, "Offset \"\" is not a frequency in MHz"},
          {5, "Duplex - with Offset 500 leaves no transmit frequency"},
          {6, "Tone \"DCS\" is not one of \"\", Tone, TSQL, DTCS, Cross"},
          {7, "DtcsPolarity \"NX\" is not NN, NR, RN or RR"},
          {7, "DtcsCode \"017\" is not one of the radio's DCS codes"},
          {8,
           "CrossMode \"Tone->Tone->\" is not one of Tone->Tone, Tone->DTCS, DTCS->Tone, "
           "DTCS->DTCS, DTCS->, ->DTCS, ->Tone"},
          {9, "rToneFreq \"high\" is not a tone in Hz"}}},
        {"rows the channel editor refuses, with a good one",
         plan({planRow({{"Frequency", "446.000000"}}),
               planRow({{"Location", "2"}, {"Duplex", "split"}, {"Offset", "430"}}),
               planRow({{"Location", "3"}, {"Tone", "Tone"}, {"rToneFreq", "254.1"}}),
               planRow({{"Location", "4"}, {"Tone", "TSQL"}, {"cToneFreq", "50"}}),
               planRow({{"Location", "5"}, {"Frequency", "0"}}), planRow({{"Location", "6"}})}),
         {{2, zq::editor::kRxOutOfBandMessage},
          {2, zq::editor::kTxOutOfBandMessage},
          {3, zq::editor::kTxOutOfBandMessage},
          {4, "the radio cannot hold the transmit tone 254.1 (it would keep 250.3)"},
          {5, "the radio cannot hold the receive tone 50.0 (it would keep 67.0)"},
          {5, "the radio cannot hold the transmit tone 50.0 (it would keep 67.0)"},
          {6, zq::editor::kRxOutOfBandMessage}}},
        {"bad rows and refused rows together, in line order",
         plan({planRow({{"Frequency", "446.000000"}}), planRow({{"Location", "99"}})}),
         {{2, zq::editor::kRxOutOfBandMessage},
          {2, zq::editor::kTxOutOfBandMessage},
          {3, "Location \"99\" is not a working channel (1 to 16)"}}},
    };
    for (const Case& c : cases) {
        FormState into(prompter);
        into.resetConfiguration();
        typeChannel(into, 5, "405.00000", "405.00000", "OFF", "OFF");
        const zq::model::RadioConfiguration before = into.configuration();
        prompter.shown.clear();

        // Without bytes, the import reads a path in the temporary folder that was never written,
        // which produces "the file does not exist".
        const CsvImportResult result =
            c.bytes.isNull() ? importChannelsCsv(into, folder.file(QStringLiteral("missing.csv")))
                             : importBytes(into, c.bytes);
        EXPECT_EQ(result.problems, c.problems) << c.name;
        // ok must agree exactly with whether any problem was reported. Warnings do not count as
        // problems.
        EXPECT_EQ(result.ok, c.problems.empty()) << c.name;
        EXPECT_EQ(result.imported, c.imported) << c.name;
        // Only a failed import has to leave the configuration untouched; a successful one is
        // expected to change it.
        if (!result.ok) {
            EXPECT_EQ(into.configuration(), before) << c.name;
        }
        EXPECT_TRUE(prompter.shown.empty()) << c.name;
    }

    FormState into(prompter);
    const CsvImportResult folderResult = importChannelsCsv(into, folder.path());
    EXPECT_EQ(folderResult.problems, (std::vector<CsvProblem>{{0, "it is a folder"}}));
    // An endless device is refused at once, not read until memory runs out.
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(importChannelsCsv(into, QStringLiteral("/dev/zero")).problems,
              (std::vector<CsvProblem>{{0, "it is not a regular file"}}));
    EXPECT_LT(timer.elapsed(), 5000);

    // The overload that reads from an open QIODevice. The buffer must be opened for reading first,
    // or the import would see nothing to read.
    QBuffer buffer;
    buffer.setData(plan({good}));
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    EXPECT_EQ(importChannelsCsv(into, buffer).imported, 1);
}

// In the Chinese window and zq572ctl a plan's problems read Chinese, as every other message.
TEST_F(ChannelPlanTest, ProblemsReadChineseInTheChineseWindow) {
    FormState into(prompter);
    into.resetConfiguration();
    const CsvImportResult result = importBytes(
        into,
        plan({planRow({{"Location", "17"}}), planRow({{"Frequency", "abc"}}), "\"3\",\"open"}));
    EXPECT_EQ(result.problems,
              (std::vector<CsvProblem>{{2, "Location“17”不是工作信道（1 到 16）"},
                                       {3, "Frequency“abc”不是以 MHz 为单位的频率"},
                                       {4, "引号中的字段没有结束"}}));
}

TEST_F(ChannelPlanTest, TenThousandRowsAreReportedQuickly) {
    const EnglishProblems english;
    QStringList rows;
    for (int i = 0; i < 10000; ++i) rows.append(planRow({{"Location", QString::number(17 + i)}}));
    const QByteArray bytes = plan(rows);
    const zq::model::RadioConfiguration before = form.configuration();

    QElapsedTimer timer;
    timer.start();
    const CsvImportResult result = importBytes(form, bytes);
    const qint64 elapsed = timer.elapsed();
    EXPECT_LT(elapsed, 2000);
    ASSERT_EQ(result.problems.size(), 10000u);
    EXPECT_EQ(result.problems.back(),
              (CsvProblem{10001, "Location \"10016\" is not a working channel (1 to 16)"}));
    // No channel is taken, because every row has a problem.
    EXPECT_EQ(form.configuration(), before);
}

namespace {

// A plan as the common programming tools write one: their 21 columns only, numbered from 0,
// every row with a Power, quotes only around a field that needs them.
const char* const kToolHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE";
// Locations start at 0, so the plan is refused unless its rows are renumbered. Row 0's + 5 MHz
// gives a transmit frequency of 468.275. Row 1's name holds a quoted comma, and its comment holds
// doubled quotes. Row 1 uses TSQL, so rToneFreq 88.5 is ignored and 131.8 applies both ways. Row
// 2's RN polarity makes the receive code N and the transmit code I. Power comes as 5.0W, 1W and
// High, and none of these is refused.
const char* const kToolRows[] = {
    "0,Rep,463.275000,+,5.000000,Tone,100.0,88.5,023,NN,023,Tone->Tone,NFM,12.50,,5.0W,,,,,",
    "1,\"Base, yard\",462.550000,,0.000000,TSQL,88.5,131.8,023,NN,023,Tone->Tone,NFM,12.50,S,1W,"
    "\"said \"\"hi\"\"\",,,,",
    "2,Dcs,462.600000,,0.000000,DTCS,88.5,88.5,754,RN,754,Tone->Tone,NFM,12.50,P,High,,,,,",
};

// Joins the header and the rows with the given line end, which also follows the last row, so the
// same plan can be tried with LF and with CR LF.
QByteArray toolPlan(const char* lineEnd) {
    QByteArray bytes = QByteArray(kToolHeader) + lineEnd;
    for (const char* row : kToolRows) bytes += QByteArray(row) + lineEnd;
    return bytes;
}

struct ExpectedChannel {
    int row;
    const char* rx;
    const char* tx;
    const char* rxTone;
    const char* txTone;
};

// Compares the four fields of each listed channel in the same way as the column test, tagging each
// failure with the case name. Channels not listed are not checked.
void expectChannels(const FormState& form, const std::vector<ExpectedChannel>& channels,
                    const std::string& name) {
    for (const ExpectedChannel& c : channels) {
        const zq::model::ChannelRecord& r = form.record(c.row);
        EXPECT_EQ(zq::model::displayFrequency(r.field(Field::RxFrequency)), c.rx) << name;
        EXPECT_EQ(zq::model::displayFrequency(r.field(Field::TxFrequency)), c.tx) << name;
        EXPECT_EQ(r.field(Field::RxTone).trimmed(), c.rxTone) << name;
        EXPECT_EQ(r.field(Field::TxTone).trimmed(), c.txTone) << name;
    }
}

// With scan off the list counts as empty, whatever the boxes hold. Boxes 0 to 14 stand for
// channels 1 to 15, because channel 16 cannot be scanned.
std::vector<int> scannedChannels(const FormState& form) {
    std::vector<int> channels;
    if (!form.check(SettingCheck::ScanEnabled).checked) return channels;
    for (int box = 0; box < 15; ++box)
        if (form.scanListBox(box).checked) channels.push_back(box + 1);
    return channels;
}

}  // namespace

// A plan written the way the common tools write one, with either line end: refused as it
// stands (Location 0), with a hint that numbering the rows helps; numbered in file order, it
// gives CH01..CH03 with the band, the bandwidth and the scan list the rows ask for.
TEST_F(ChannelPlanTest, APlanAsTheCommonToolsWriteItImports) {
    const EnglishProblems english;
    for (const char* lineEnd : {"\n", "\r\n"}) {
        // Only "\r\n" has a second character, so a non-zero lineEnd[1] tells the two cases apart.
        const std::string name = lineEnd[1] ? "CR LF" : "LF";
        FormState fresh(prompter);
        fresh.resetConfiguration();
        const CsvImportResult refused = importBytes(fresh, toolPlan(lineEnd), {.chooseBand = true});
        EXPECT_EQ(
            refused.problems,
            (std::vector<CsvProblem>{{2, "Location \"0\" is not a working channel (1 to 16)"}}))
            << name;
        // The result flags that numbering the rows in file order would make the plan importable,
        // which is the hint offered to the user.
        EXPECT_TRUE(refused.renumberHelps) << name;

        const CsvImportResult taken =
            importBytes(fresh, toolPlan(lineEnd), {.chooseBand = true, .renumber = true});
        ASSERT_TRUE(taken.ok) << name;
        EXPECT_EQ(taken.imported, 3) << name;
        // All three frequencies are already on the raster, so nothing is moved and no warning is
        // given.
        EXPECT_TRUE(taken.warnings.empty()) << name;
        expectChannels(fresh,
                       {{1, "463.27500", "468.27500", "OFF", "100.0"},
                        {2, "462.55000", "462.55000", "131.8", "131.8"},
                        {3, "462.60000", "462.60000", "D754N", "D754I"}},
                       name);
        EXPECT_EQ(fresh.combo(SettingCombo::Band).text, "450-470MHz") << name;
        EXPECT_EQ(fresh.combo(SettingCombo::Bandwidth).text, "Narrow") << name;
        // Skip "" and "P" are scanned, "S" is not.
        EXPECT_EQ(scannedChannels(fresh), (std::vector<int>{1, 3})) << name;
    }
}

// Columns in another order, a subset of them, notes and unknown columns: what is missing takes
// a new channel's values, and what the file does not have (Skip, Mode) stays as it was.
TEST_F(ChannelPlanTest, AHeaderNamesItsColumnsInAnyOrder) {
    // Before each case, channel 1 holds 405 MHz and is scanned. Cases that name only channels 2
    // and 3 show that channel 1 and its scan box stay as they were.
    struct Case {
        const char* name;
        QByteArray bytes;
        std::vector<ExpectedChannel> channels;
        const char* bandwidth;
        std::vector<int> scanned;
    };
    const Case cases[] = {
        {"the two columns that must be there",
         "Frequency,Location\n410.0,2\n",
         {{2, "410.00000", "410.00000", "OFF", "OFF"}},
         "Wide",
         {1}},
        {"another order, notes, blank lines and a column of another tool",
         "# written by hand\n\n"
         "Mode,Skip,Tone,cToneFreq,Location,Frequency,Duplex,Offset,Extra\n"
         "# a note with \"an open quote, and commas\n"
         "NFM,S,TSQL,100.0,2,411.000000,-,1.000000,x\n\n"
         "NFM,,,,3,412.000000,,,\"a, b\"\n",
         {{2, "411.00000", "410.00000", "100.0", "100.0"},
          {3, "412.00000", "412.00000", "OFF", "OFF"}},
         "Narrow",
         {1, 3}},
        {"a tone mode without its tone column takes the usual 88.5",
         "Location,Frequency,Tone\r\n2,410.000000,Tone\r\n",
         {{2, "410.00000", "410.00000", "OFF", "88.5"}},
         "Wide",
         {1}},
        {"an empty Mode leaves the bandwidth",
         "Location,Frequency,Mode\r\n2,410.000000,\r\n",
         {{2, "410.00000", "410.00000", "OFF", "OFF"}},
         "Wide",
         {1}},
    };
    // Each case expects the scan list and bandwidth to follow the file only where it has Skip and
    // Mode columns. In the first case channel 2 is not scanned because there is no Skip column, so
    // it keeps its previous unscanned state.
    for (const Case& c : cases) {
        FormState into(prompter);
        into.resetConfiguration();
        typeChannel(into, 1, "405.00000", "405.00000", "OFF", "OFF");
        into.setCheck(SettingCheck::ScanEnabled, true);
        into.setScanListBox(0, true);
        const CsvImportResult result = importBytes(into, c.bytes);
        EXPECT_TRUE(result.ok) << c.name << ' '
                               << (result.problems.empty()
                                       ? ""
                                       : result.problems[0].reason.toStdString());
        expectChannels(into, c.channels, c.name);
        EXPECT_EQ(into.combo(SettingCombo::Bandwidth).text, c.bandwidth) << c.name;
        EXPECT_EQ(scannedChannels(into), c.scanned) << c.name;
    }
}

// Mode and Skip, which stand for the radio-wide bandwidth and the scan list; a frequency moved
// onto the raster, which is told but taken.
TEST_F(ChannelPlanTest, ModeSkipAndTheRasterAreReadAsTheRadioHasThem) {
    // Mode maps to the radio-wide bandwidth, so rows must agree on it. Skip maps to the scan list.
    // A raster move is a warning that still lets the plan in. In the raster case, Location 2's
    // transmit frequency, 410.002 + 1 = 411.002, is moved separately to 411.000 and reported on
    // its own.
    const EnglishProblems english;
    struct Case {
        const char* name;
        QStringList rows;
        std::vector<CsvProblem> problems;
        std::vector<CsvProblem> warnings;
        std::vector<int> scanned;
    };
    const Case cases[] = {
        {"rows that disagree on Mode",
         {planRow({{"Mode", "NFM"}}), planRow({{"Location", "2"}, {"Mode", "FM"}})},
         {{3,
           "Mode FM differs from NFM on line 2: the bandwidth is the whole radio's, the same "
           "on every row"}}},
        {"modes the radio has not",
         {planRow({{"Mode", "AM"}}), planRow({{"Location", "2"}, {"Mode", "DV"}})},
         {{2, "Mode \"AM\" is not one the radio has (only FM and NFM)"},
          {3, "Mode \"DV\" is not one the radio has (only FM and NFM)"}}},
        {"a Skip the tools do not write",
         {planRow({{"Skip", "X"}})},
         {{2, "Skip \"X\" is not \"\", S or P"}}},
        {"every row skipped turns scan off",
         {planRow({{"Skip", "S"}}), planRow({{"Location", "2"}, {"Skip", "S"}})},
         {},
         {},
         {}},
        {"channel 16 cannot be scanned: told, and taken as S",
         {planRow({{"Location", "16"}}), planRow({{"Location", "2"}, {"Skip", "P"}})},
         {},
         {{2, "CH16 cannot be in the scan list (only CH01 to CH15 can be scanned); taken as S"}},
         {2}},
        {"frequencies moved onto the raster, each move once",
         {planRow({{"Frequency", "410.003000"}}),
          planRow({{"Location", "2"}, {"Frequency", "410.002"}, {"Duplex", "+"}, {"Offset", "1"}}),
          planRow({{"Location", "3"}})},
         {},
         {{2, "410.003 → 410.005"}, {3, "410.002 → 410.000"}, {3, "411.002 → 411.000"}},
         {1, 2, 3}},
    };
    for (const Case& c : cases) {
        FormState into(prompter);
        into.resetConfiguration();
        const zq::model::RadioConfiguration before = into.configuration();
        const CsvImportResult result = importBytes(into, plan(c.rows));
        EXPECT_EQ(result.problems, c.problems) << c.name;
        EXPECT_EQ(result.ok, c.problems.empty()) << c.name;
        // A refused case must leave the configuration unchanged. Its warnings and scan list are
        // not checked, because nothing was taken.
        if (!result.ok) {
            EXPECT_EQ(into.configuration(), before) << c.name;
            continue;
        }
        EXPECT_EQ(result.warnings, c.warnings) << c.name;
        EXPECT_EQ(scannedChannels(into), c.scanned) << c.name;
        // Scanning is on exactly when at least one channel is in the list. A plan where every row
        // is S therefore turns scan off instead of leaving an empty list enabled.
        EXPECT_EQ(into.check(SettingCheck::ScanEnabled).checked, !c.scanned.empty()) << c.name;
    }
}

// Numbering the rows in file order: more rows than working channels is refused at once, with the
// one reason; the Location column is then not read at all.
TEST_F(ChannelPlanTest, RenumberingTakesTheRowsInFileOrder) {
    const EnglishProblems english;
    // Locations 9 and "x" are not read at all: the rows go to channels 1 and 2 in file order, and
    // channel 9 stays empty.
    const CsvImportResult taken =
        importBytes(form,
                    plan({planRow({{"Location", "9"}, {"Frequency", "411.000000"}}),
                          planRow({{"Location", "x"}, {"Frequency", "412.000000"}})}),
                    {.renumber = true});
    ASSERT_TRUE(taken.ok);
    expectChannels(
        form,
        {{1, "411.00000", "411.00000", "OFF", "OFF"}, {2, "412.00000", "412.00000", "OFF", "OFF"}},
        "renumbered");
    EXPECT_TRUE(form.record(9).isEmpty());

    QStringList seventeen;
    for (int i = 0; i < 17; ++i) seventeen.append(planRow({{"Location", QString::number(i)}}));
    const zq::model::RadioConfiguration before = form.configuration();
    const CsvImportResult refused = importBytes(form, plan(seventeen), {.renumber = true});
    EXPECT_EQ(
        refused.problems,
        (std::vector<CsvProblem>{{0, "the plan has 17 rows, the radio 16 working channels"}}));
    EXPECT_EQ(form.configuration(), before);
    // Without the option, a file of too many rows is no case for numbering them.
    EXPECT_FALSE(importBytes(form, plan(seventeen)).renumberHelps);
    // The hint is also expected off for a single row whose Location is "CH01".
    EXPECT_FALSE(importBytes(form, plan({planRow({{"Location", "CH01"}})})).renumberHelps);
}

// Into a new file, a row is refused for what is wrong with it, not also for the band of the
// start-up configuration, which the plan never meant.
TEST_F(ChannelPlanTest, OnlyTheReasonThatAppliesIsTold) {
    // Row 1's 455 MHz fits the band that chooseBand picks (450-470MHz). The band in force,
    // 400-420MHz, is therefore not held against either row. Only row 2's transmit tone of 254.1,
    // which the radio would keep as 250.3, is reported.
    const EnglishProblems english;
    FormState fresh(prompter);
    fresh.resetConfiguration();
    const CsvImportResult result = importBytes(
        fresh,
        plan({planRow({{"Frequency", "455.000000"}}), planRow({{"Location", "2"},
                                                               {"Frequency", "456.000000"},
                                                               {"Tone", "Tone"},
                                                               {"rToneFreq", "254.1"}})}),
        {.chooseBand = true});
    EXPECT_EQ(result.problems,
              (std::vector<CsvProblem>{
                  {3, "the radio cannot hold the transmit tone 254.1 (it would keep 250.3)"}}));
}

// Export, import into a new configuration, export again: the same bytes, with the scan list and
// the bandwidth carried through Skip and Mode.
TEST_F(ChannelPlanTest, ARoundTripGivesTheSameBytes) {
    typeEveryKind();
    form.setCheck(SettingCheck::ScanEnabled, true);
    // Boxes 0, 4 and 14 stand for channels 1, 5 and 15, all of which kEveryKind fills. So rows 1,
    // 5 and 15 export an empty Skip and the rest export S.
    for (int box : {0, 4, 14}) form.setScanListBox(box, true);
    const QByteArray first = channelPlanCsv(form.configuration());
    EXPECT_TRUE(
        first.contains("\r\n1,,455.125000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,"
                       "6.25,,5.0W,,,,,,0,1\r\n"));
    EXPECT_TRUE(
        first.contains("\r\n2,,456.000000,off,0.000000,Cross,88.5,67.0,023,NN,023,->Tone,"
                       "NFM,6.25,S,5.0W,,,,,,0,0\r\n"));

    FormState fresh(prompter);
    fresh.resetConfiguration();
    ASSERT_TRUE(importBytes(fresh, first, {.chooseBand = true}).ok);
    // Re-exporting from the imported configuration must give the same bytes. That only works if
    // Skip rebuilds the scan list, Mode rebuilds the narrow bandwidth and chooseBand picks the
    // same band.
    EXPECT_EQ(QString::fromUtf8(channelPlanCsv(fresh.configuration())), QString::fromUtf8(first));
    EXPECT_EQ(scannedChannels(fresh), (std::vector<int>{1, 5, 15}));
}

// No exported cell is one a spreadsheet runs, while the numbers and the fixed values the tools
// expect stay as they are.
TEST(ChannelPlanCells, NoCellRunsAsAFormula) {
    // A cell that starts with =, +, -, @, a tab or a carriage return gets a leading apostrophe.
    // The exceptions are plain numbers such as "-5.000000" and the fixed values "-", "+", "->Tone"
    // and "->DTCS". "-1+1", "-1.2.3" and "--" are neither numbers nor fixed values, so they get
    // the apostrophe. "a=b" is left alone because only the first character counts.
    struct Case {
        QString cell;
        QString written;
    };
    const Case cases[] = {
        {"", ""},
        {"446.006250", "446.006250"},
        {"-5.000000", "-5.000000"},
        {"-", "-"},
        {"+", "+"},
        {"->Tone", "->Tone"},
        {"->DTCS", "->DTCS"},
        {"=HYPERLINK(\"x\")", "'=HYPERLINK(\"x\")"},
        {"+1+cmd|' /C calc'!A0", "'+1+cmd|' /C calc'!A0"},
        {"-1+1", "'-1+1"},
        {"-1.2.3", "'-1.2.3"},
        {"--", "'--"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tx", "'\tx"},
        {"\rx", "'\rx"},
        {"a=b", "a=b"},
    };
    // Prints the input cell on failure, since several expected outputs differ from their inputs by
    // a single apostrophe.
    for (const Case& c : cases)
        EXPECT_EQ(spreadsheetCell(c.cell), c.written) << c.cell.toStdString();
}
