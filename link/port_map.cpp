// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/port_map.h"

#include "storage/small_file.h"
#include "storage/whole_file.h"

#include <QDir>
#include <QFileInfo>

#include <set>

namespace zq::link {

namespace {

// "COMn" with n from 1; the number as int, or 0 when the text is no such name.
int comNumber(QStringView text) {
    // The prefix is matched in any case, so "com12" gives 12.
    if (!text.startsWith(u"COM", Qt::CaseInsensitive)) return 0;
    const QStringView digits = text.mid(3);
    // Only 1 to 4 digits with no leading zero are accepted, so "COM", "COM0" and "COM01" give 0,
    // and the value stays at or below 9999.
    if (digits.isEmpty() || digits.size() > 4 || digits.front() == u'0') return 0;
    for (const QChar c : digits)
        if (c < u'0' || c > u'9') return 0;
    return digits.toInt();
}

}  // namespace

PortMap PortMap::fromText(QStringView text) {
    PortMap map;
    // Each valid line writes into entries_ under its port number, so a later line for the same
    // port overwrites an earlier one.
    for (QStringView line : text.split(u'\n')) {
        line = line.trimmed();
        // A line is a comment only when '#' comes first after trimming.
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const auto equals = line.indexOf(u'=');
        if (equals < 0) continue;
        const int n = comNumber(line.left(equals).trimmed());
        const QStringView device = line.mid(equals + 1).trimmed();
        // Lines with no valid COMn or an empty device, such as "COM1=", are skipped.
        if (n == 0 || device.isEmpty()) continue;
        map.entries_[n] = device.toString();
    }
    return map;
}

// The port a line of ports.conf sets, or 0.
static int portOfLine(QStringView line) {
    // Unlike fromText, an empty device still counts here, so rewriteText replaces "COM1=" lines as
    // well.
    line = line.trimmed();
    if (line.startsWith(u'#')) return 0;
    const auto equals = line.indexOf(u'=');
    return equals < 0 ? 0 : comNumber(line.left(equals).trimmed());
}

QString PortMap::rewriteText(QStringView original, const std::map<int, QString>& devices) {
    QStringList lines;
    std::set<int> written;
    const QString entry = QStringLiteral("COM%1=%2");
    QList<QStringView> originalLines = original.split(u'\n');
    // This drops the empty piece after the final newline; otherwise each rewrite would add a blank
    // line before the newline appended at the end.
    if (!originalLines.isEmpty() && originalLines.back().trimmed().isEmpty())
        originalLines.pop_back();
    for (const QStringView line : originalLines) {
        const int n = portOfLine(line);
        const auto chosen = devices.find(n);
        // Non-port lines and ports not being set are kept as they were.
        if (n == 0 || chosen == devices.end()) {
            lines.append(line.toString());
            continue;
        }
        // Only the first line for a chosen port is replaced; later ones are dropped, since they
        // would override it when the file is read.
        if (written.insert(n).second) lines.append(entry.arg(n).arg(chosen->second));
    }
    // Ports the text lacked are appended in ascending number order, because `devices` is a sorted
    // map.
    for (const auto& [n, device] : devices)
        if (!written.contains(n)) lines.append(entry.arg(n).arg(device));
    // The result always ends in exactly one newline; an empty text with no devices gives just
    // "\n".
    return lines.join(u'\n') + u'\n';
}

bool PortMap::rewriteFile(const QString& path, const std::map<int, QString>& devices,
                          QString& error) {
    // The user's other lines are kept, so a file that cannot be read is not replaced either.
    const storage::SmallFile current = storage::readSettingsFile(path);
    // A missing file is not an error: the rewrite goes on and creates it. Any other read problem
    // returns false without writing anything.
    if (!current.result.ok() && current.result.problem() != storage::FileProblem::Missing) {
        error = QStringLiteral("%1: %2").arg(path, current.result.reason());
        return false;
    }
    const storage::FileResult written =
        storage::replaceFile(path, rewriteText(QString::fromUtf8(current.bytes), devices).toUtf8());
    if (!written.ok()) {
        error = QStringLiteral("%1: %2").arg(path, written.reason());
        return false;
    }
    return true;
}

PortMap PortMap::fromFile(const QString& path, const storage::SystemCalls* calls) {
    const storage::SmallFile file = storage::readSettingsFile(path, calls);
    // A missing file leaves problem_ empty, while a refused file records "PATH: reason".
    if (!file.result.ok()) {
        PortMap defaults;
        if (file.result.problem() != storage::FileProblem::Missing)
            defaults.problem_ = QStringLiteral("%1: %2").arg(path, file.result.reason());
        return defaults;
    }
    return fromText(QString::fromUtf8(file.bytes));
}

QString PortMap::defaultDevice(int portNumber) {
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(portNumber);
#else
    // Port numbers start at 1, so COM1 maps to /dev/ttyUSB0.
    return QStringLiteral("/dev/ttyUSB%1").arg(portNumber - 1);
#endif
}

QString PortMap::deviceFor(int portNumber) const {
    const auto it = entries_.find(portNumber);
    return it != entries_.end() ? it->second : defaultDevice(portNumber);
}

QString PortMap::resolve(const QString& name) const {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) return {};
    // COMn names go through the map on every system, so "com2" gives its entry or the default
    // device for COM2.
    if (const int n = comNumber(trimmed)) return deviceFor(n);
#ifdef Q_OS_WIN
    return trimmed;
#else
    // A name containing '/' is made absolute against the current directory, while a bare name such
    // as "ttyS0" becomes "/dev/ttyS0".
    if (trimmed.contains(u'/')) return QFileInfo(trimmed).absoluteFilePath();
    return QStringLiteral("/dev/") + trimmed;
#endif
}

}  // namespace zq::link
