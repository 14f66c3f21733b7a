// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/csv_text.h"
#include "tests/support/recording_prompter.h"

#include <gtest/gtest.h>

using zq::files::csvLine;
using zq::files::CsvRecord;
using zq::files::readCsv;

namespace {

// An empty error in a CsvRecord means the record read cleanly; these are the texts a broken record
// carries.
const QString kNotClosed = QStringLiteral("引号中的字段没有结束");
const QString kAfterQuote = QStringLiteral("结束的引号后面还有文字");

}  // namespace

TEST(CsvText, ReadsRecordsWithTheirLines) {
    struct Case {
        const char* name;
        QString text;
        std::vector<CsvRecord> records;
    };
    const Case cases[] = {
        {"CR LF", "a,b\r\nc,d\r\n", {{1, {"a", "b"}, {}}, {2, {"c", "d"}, {}}}},
        {"LF, no end", "a,b\nc,d", {{1, {"a", "b"}, {}}, {2, {"c", "d"}, {}}}},
        {"empty fields", ",,\n,", {{1, {"", "", ""}, {}}, {2, {"", ""}, {}}}},
        {"a trailing empty line", "a\r\n\r\n", {{1, {"a"}, {}}, {2, {""}, {}}}},
        {"commas and doubled quotes",
         "\"x, \"\"y\"\"\",\"\",z\r\n",
         {{1, {"x, \"y\"", "", "z"}, {}}}},
        {"a line break in quotes moves the next line",
         "\"one\r\ntwo\nthree\",b\r\nc\r\n",
         {{1, {"one\r\ntwo\nthree", "b"}, {}}, {4, {"c"}, {}}}},
        {"a quote inside a plain field", "ab\"c,d\n", {{1, {"ab\"c", "d"}, {}}}},
        {"a lone CR is a character", "a\rb,c\n", {{1, {"a\rb", "c"}, {}}}},
        {"text after a closing quote", "\"a\"b,c\nd\n", {{1, {"a"}, kAfterQuote}, {2, {"d"}, {}}}},
        {"a quote left open", "a\n\"b,c\nd", {{1, {"a"}, {}}, {2, {"b,c\nd"}, kNotClosed}}},
        {"nothing", "", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(readCsv(c.text), c.records) << c.name;
}

TEST(CsvText, WritesFieldsThatReadBack) {
    EXPECT_EQ(csvLine({"1", "", "446.006250"}), "1,,446.006250\r\n");
    const QStringList awkward{"plain", "a, b", "say \"hi\"", "two\r\nlines", "", " spaced "};
    EXPECT_EQ(csvLine(awkward), "plain,\"a, b\",\"say \"\"hi\"\"\",\"two\r\nlines\",, spaced \r\n");
    const std::vector<CsvRecord> back = readCsv(csvLine(awkward) + csvLine({"next"}));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].fields, awkward);
    EXPECT_EQ(back[1].line, 3);
}

// Notes are skipped only where a record starts, so that a '#' inside a record, or in a quoted
// field that spans lines, is text; a note's own quotes open nothing.
TEST(CsvText, SkipsNoteLinesWhenAsked) {
    const QString text = "# a note, \"with an open quote\na,#b\n\"x\n# not a note\",y\r\n#\r\nc\n";
    EXPECT_EQ(readCsv(text, zq::files::CommentLines::Skipped),
              (std::vector<CsvRecord>{
                  {2, {"a", "#b"}, {}}, {3, {"x\n# not a note", "y"}, {}}, {6, {"c"}, {}}}));
    // Without the Skipped option a leading '#' is ordinary text.
    EXPECT_EQ(readCsv(QStringLiteral("#a,b\n")), (std::vector<CsvRecord>{{1, {"#a", "b"}, {}}}));
}
