// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace zq::files {

// One record of a comma-separated text: its fields, and the line it starts on (1-based; a
// quoted field may hold line breaks, so a record can span lines).
struct CsvRecord {
    int line = 0;
    QStringList fields;
    QString error;  // empty, or why the record could not be read (its fields are then partial)

    friend bool operator==(const CsvRecord&, const CsvRecord&) = default;
};

// Splits text into records as RFC 4180 has it: fields separated by commas, records ended by
// CR LF or LF, a field in double quotes may hold commas, line breaks and doubled quotes. A line
// end at the very end starts no further record. A quote inside an unquoted field is taken as a
// character, as spreadsheets do; text after a closing quote and a quote left open are errors
// of that record, and reading goes on at the next line.
// With CommentLines::Skipped, a line that starts with '#' where a record would start is no
// record at all (its quotes and commas are not read), as channel plans mark their notes.
enum class CommentLines { Read, Skipped };
std::vector<CsvRecord> readCsv(QStringView text, CommentLines comments = CommentLines::Read);

// One record as a line, ended by CR LF; a field holding a comma, a quote or a line break is
// quoted, its quotes doubled, and no other field is (as the common programming tools write
// their plans, which read either line end).
QString csvLine(const QStringList& fields);

}  // namespace zq::files
