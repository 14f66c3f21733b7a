// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/tool_settings.h"

#include "storage/file_limits.h"
#include "storage/small_file.h"
#include "storage/whole_file.h"

#include <QStringList>

namespace zq::link {

namespace {

constexpr QStringView kGeneral = u"[General]";
constexpr QStringView kVerifyKey = u"verifyAfterWrite";

// Callers pass the line already trimmed, so indented headers count.
bool isSection(QStringView line) {
    return line.startsWith(u'[') && line.endsWith(u']');
}

// The key's value in the General section (or before any section), if the line sets it.
bool setsVerify(QStringView line) {
    // `equals > 0` rejects a line starting with '='. The key must match exactly, including case.
    const qsizetype equals = line.indexOf(u'=');
    return equals > 0 && line.left(equals).trimmed() == kVerifyKey;
}

}  // namespace

bool readVerifyAfterWrite(const QString& path) {
    const storage::SmallFile file = storage::readSettingsFile(path);
    if (!file.result.ok()) return false;
    // Qt's settings keep keys of no group under [General].
    bool inGeneral = false;
    bool on = false;
    for (const QString& raw : QString::fromUtf8(file.bytes).split(u'\n')) {
        const QStringView line = QStringView(raw).trimmed();
        if (isSection(line)) {
            inGeneral = line == kGeneral;
        } else if (inGeneral && setsVerify(line)) {
            const QStringView value = line.mid(line.indexOf(u'=') + 1).trimmed();
            // Only "true" or "1" turn it on, and the last matching line wins: "verifyAfterWrite=1"
            // followed by "verifyAfterWrite=yes" reads as off.
            on = value == u"true" || value == u"1";
        }
    }
    return on;
}

storage::FileResult writeVerifyAfterWrite(const QString& path, bool on) {
    const storage::SmallFile current = storage::readSettingsFile(path);
    // A missing file is no error; the write starts a new one.
    if (!current.result.ok() && current.result.problem() != storage::FileProblem::Missing)
        return current.result;
    const QString entry = QStringLiteral("%1=%2").arg(kVerifyKey, on ? u"true" : u"false");
    QStringList lines = QString::fromUtf8(current.bytes).split(u'\n');
    // This drops the empty piece after the final newline, so re-joining with a trailing '\n' does
    // not add a blank line on each write.
    if (!lines.isEmpty() && lines.back().trimmed().isEmpty()) lines.pop_back();
    bool inGeneral = false;
    bool set = false;
    qsizetype generalEnd = -1;  // after the General section's last line, where a new entry goes
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = QStringView(lines[i]).trimmed();
        if (isSection(line)) {
            inGeneral = line == kGeneral;
        } else if (inGeneral && setsVerify(line)) {
            // Every matching line in the General section is replaced, so duplicates all become the
            // same entry.
            lines[i] = entry;
            set = true;
        }
        // This tracks the General section's last non-empty line. For "[General]", "a=1", "",
        // "[Other]", generalEnd is 2, so a new entry lands right after "a=1", ahead of the blank
        // line.
        if (inGeneral && !line.isEmpty()) generalEnd = i + 1;
    }
    if (!set && generalEnd >= 0) {
        lines.insert(generalEnd, entry);
    } else if (!set) {
        // With no General section, one is appended at the end of the file.
        lines.append(kGeneral.toString());
        lines.append(entry);
    }
    return storage::replaceFile(path, (lines.join(u'\n') + u'\n').toUtf8());
}

}  // namespace zq::link
