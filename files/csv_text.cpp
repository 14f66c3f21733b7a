// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv_text.h"

#include <QCoreApplication>

namespace zq::files {

namespace {

// CR alone is not a line end here: lineEndAt returns 0 for it, so a CR not followed by LF stays
// inside a field's text, and "a\rb" is a single field.
constexpr QChar kQuote = u'"';
constexpr QChar kComma = u',';

// The length of the line end at `i` (CR LF or LF), 0 when there is none.
qsizetype lineEndAt(QStringView text, qsizetype i) {
    if (i >= text.size()) return 0;
    if (text[i] == u'\n') return 1;
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') return 2;
    return 0;
}

// One pass over text_ with the cursor i_ and the line counter line_. Neither is ever reset, so
// records() reads the text only once per reader, which is how readCsv uses it.
class CsvReader {
  public:
    CsvReader(QStringView text, CommentLines comments) : text_(text), comments_(comments) {}

    std::vector<CsvRecord> records() {
        std::vector<CsvRecord> result;
        // Empty text gives no records. A line end at the very end is consumed by endLine, so "a\n"
        // gives one record rather than a second, empty one.
        while (i_ < text_.size()) {
            // '#' counts only where a record starts. In a later field it is read as an ordinary
            // character.
            if (comments_ == CommentLines::Skipped && peek() == u'#') {
                skipRestOfLine();
                continue;
            }
            result.push_back(record());
        }
        return result;
    }

  private:
    CsvRecord record() {
        // The record takes line_ before any line break inside a quoted field is counted, so it
        // keeps the line it starts on.
        CsvRecord record{line_, {}, {}};
        for (;;) {
            // Only a field whose first character is a quote is read as quoted. Anywhere else,
            // plainField keeps the quote as text.
            record.fields.append(peek() == kQuote ? quotedField(record) : plainField());
            // The rest of the line is skipped, so the next record starts on the next line. The
            // fields read so far stay in the record.
            if (!record.error.isEmpty()) {
                skipRestOfLine();
                return record;
            }
            // A comma always opens another field, so "a," gives the fields "a" and "".
            if (peek() != kComma) break;
            ++i_;
        }
        endLine();
        return record;
    }

    QString plainField() {
        const qsizetype start = i_;
        while (i_ < text_.size() && text_[i_] != kComma && lineEndAt(text_, i_) == 0) ++i_;
        return text_.mid(start, i_ - start).toString();
    }

    QString quotedField(CsvRecord& record) {
        QString field;
        ++i_;  // the opening quote
        for (;;) {
            if (i_ >= text_.size()) {
                record.error = QCoreApplication::translate("zq572", "引号中的字段没有结束");
                return field;
            }
            const QChar c = text_[i_++];
            // A doubled quote gives one quote: the second is skipped and the first is appended.
            // "a""b" gives a"b. A single quote ends the field without being appended.
            if (c == kQuote) {
                if (peek() != kQuote) break;
                ++i_;
            } else if (c == u'\n') {
                ++line_;
            }
            field.append(c);
        }
        // After the closing quote only a comma, a line end or the end of the text may follow.
        // "ab"c is an error.
        if (i_ < text_.size() && peek() != kComma && lineEndAt(text_, i_) == 0)
            record.error = QCoreApplication::translate("zq572", "结束的引号后面还有文字");
        return field;
    }

    // At the end of the text this returns a null QChar, which matches no quote, comma or '#'.
    QChar peek() const { return i_ < text_.size() ? text_[i_] : QChar(); }

    void endLine() {
        const qsizetype end = lineEndAt(text_, i_);
        if (end == 0) return;
        i_ += end;
        ++line_;
    }

    void skipRestOfLine() {
        while (i_ < text_.size() && lineEndAt(text_, i_) == 0) ++i_;
        endLine();
    }

    QStringView text_;
    CommentLines comments_;
    qsizetype i_ = 0;
    int line_ = 1;
};

// A lone CR forces quotes as well, so that the field is written back as it was read.
bool needsQuotes(const QString& field) {
    for (QChar c : field)
        if (c == kQuote || c == kComma || c == u'\r' || c == u'\n') return true;
    return false;
}

}  // namespace

std::vector<CsvRecord> readCsv(QStringView text, CommentLines comments) {
    return CsvReader(text, comments).records();
}

QString csvLine(const QStringList& fields) {
    QStringList written;
    written.reserve(fields.size());
    for (const QString& field : fields) {
        if (!needsQuotes(field)) {
            written.append(field);
            continue;
        }
        QString quoted = field;
        quoted.replace(kQuote, QStringLiteral("\"\""));
        written.append(kQuote + quoted + kQuote);
    }
    // An empty list and a list holding one empty field both give "\r\n". readCsv reads that back
    // as one record with one empty field.
    return written.join(kComma) + QStringLiteral("\r\n");
}

}  // namespace zq::files
