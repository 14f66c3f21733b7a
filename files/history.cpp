// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/history.h"

#include "files/radio_memory_text.h"
#include "files/zml_writer.h"
#include "storage/file_limits.h"
#include "storage/numbered_file.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace zq::files {

namespace {

// Every event other than Read is named "write". memoryOfRead finds reads by the "-read-" in this
// name.
const char* eventName(HistoryEvent event) {
    return event == HistoryEvent::Read ? "read" : "write";
}

QString failureText(const storage::FileResult& failure) {
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(failure.path()), failure.reason());
}

}  // namespace

// The device's name is the part after the last separator: "/dev/ttyUSB0" gives "ttyUSB0", and
// "COM3" stays as it is. An empty result becomes "port". Each character outside letters, digits,
// '_', '.' and '-' becomes '_', so "COM 3" gives "COM_3".
QString portFileNamePart(const QString& port) {
    QString name = QFileInfo(port).fileName();
    if (name.isEmpty()) name = QStringLiteral("port");
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_.-]"));
    name.replace(unsafe, QStringLiteral("_"));
    return name;
}

QString historyFolder(const QString& dataFolder) {
    // No data folder is no history: QDir would take the working folder for it.
    if (dataFolder.isEmpty()) return {};
    return QDir(dataFolder).filePath(QStringLiteral("history"));
}

History::History(QString folder, std::function<QDateTime()> now, const storage::SystemCalls* calls)
    : folder_(std::move(folder)), now_(std::move(now)), calls_(calls) {}

QString memoryPathOf(const QString& historyFile) {
    QString path = historyFile;
    // Only a trailing ".zml" is dropped. "a.zml" gives "a.memory.txt", while "a.txt" gives
    // "a.txt.memory.txt".
    if (path.endsWith(QLatin1String(".zml"))) path.chop(4);
    return path + QStringLiteral(".memory.txt");
}

History::Kept History::keep(const model::RadioConfiguration& config, HistoryEvent event,
                            const QString& port, const codec::RadioReplies* replies,
                            const QStringList& notes) {
    // A history folder that is a link could put what radios held anywhere; it is refused.
    const QFileInfo folder(folder_);
    // The link is checked before makeFolder, so a folder linked elsewhere is neither created
    // through nor written into.
    if (folder.isSymLink())
        return {
            {}, {}, failureText(storage::FileResult(storage::FileProblem::SymbolicLink, folder_))};
    if (const storage::FileResult made = storage::makeFolder(folder_); !made.ok())
        return {{}, {}, failureText(made)};
    // The time comes first and is zero-padded, as in "20261213-140501-read-ttyUSB0". Name order is
    // therefore time order to the second, which newest and memoryOfRead rely on when they sort
    // names in reverse.
    const QString stem = QStringLiteral("%1-%2-%3")
                             .arg(now_().toString(QStringLiteral("yyyyMMdd-HHmmss")),
                                  QLatin1String(eventName(event)), portFileNamePart(port));
    // Two transfers finishing in the same second (a fleet) each get a file of their own.
    const storage::NumberedFile made = storage::createNumberedFile(
        folder_, stem, QStringLiteral(".zml"), encodeConfiguration(config),
        {.readOnlyMark = true, .calls = calls_});
    if (!made.result.ok()) {
        // Exists is what createNumberedFile returns once its numbers run out. Every other problem
        // is told with its path and reason.
        if (made.result.problem() != storage::FileProblem::Exists)
            return {{}, {}, failureText(made.result)};
        return {{}, {}, QStringLiteral("%1: too many files for %2").arg(folder_, stem)};
    }
    if (!replies) return {made.path, {}, {}};
    // The configuration's name is this read's alone, so the memory's is too: anything already
    // there is not ours, and is left alone.
    const QString memoryPath = memoryPathOf(made.path);
    // createNewFile never replaces a file, so a memory file left beside this name is kept and told
    // as a failure.
    const storage::FileResult memory = storage::createNewFile(
        memoryPath, radioMemoryText(*replies, notes), {.readOnlyMark = true, .calls = calls_});
    // The configuration file stays written and its path is returned, yet ok() is false because of
    // the error.
    if (!memory.ok()) return {made.path, {}, failureText(memory)};
    return {made.path, memoryPath, {}};
}

std::optional<codec::RadioReplies> History::memoryOfRead(const QByteArray& configuration) const {
    if (QFileInfo(folder_).isSymLink()) return std::nullopt;
    // Only reads are searched, newest name first. The pattern skips write files and the memory
    // files.
    const QStringList names =
        QDir(folder_).entryList({QStringLiteral("*-read-*.zml")}, QDir::Files | QDir::NoSymLinks,
                                QDir::Name | QDir::Reversed);
    for (const QString& name : names) {
        const QString path = QDir(folder_).filePath(name);
        // Comparing sizes first avoids reading any file whose bytes cannot be equal to
        // `configuration`.
        if (QFileInfo(path).size() != configuration.size()) continue;
        const storage::SmallFile kept =
            storage::readSmallFile(path, storage::kDocumentSizeLimit, storage::Links::Refuse);
        if (!kept.result.ok() || kept.bytes != configuration) continue;
        const storage::SmallFile memory = storage::readSmallFile(
            memoryPathOf(path), storage::kDocumentSizeLimit, storage::Links::Refuse);
        // A read whose memory is missing, unreadable or unparsable does not end the search, so an
        // older read with the same bytes can still answer.
        if (!memory.result.ok()) continue;
        if (std::optional<codec::RadioReplies> replies = radioMemoryOfText(memory.bytes))
            return replies;
    }
    return std::nullopt;
}

std::vector<QString> History::newest(int count) const {
    // Only files of the history's own: a link placed there is not one of them.
    if (folder_.isEmpty() || QFileInfo(folder_).isSymLink()) return {};
    const QStringList names = QDir(folder_).entryList(
        {QStringLiteral("*.zml")}, QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::Reversed);
    std::vector<QString> paths;
    for (const QString& name : names) {
        // A count of zero or less gives an empty list.
        if (static_cast<int>(paths.size()) >= count) break;
        paths.push_back(QDir(folder_).filePath(name));
    }
    return paths;
}

}  // namespace zq::files
