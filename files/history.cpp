#include "files/history.h"

#include "files/zml_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace zq::files {

namespace {

const char* eventName(HistoryEvent event) {
    return event == HistoryEvent::Read ? "read" : "write";
}

constexpr int kMostSameSecond = 1000;

}  // namespace

QString portFileNamePart(const QString& port) {
    QString name = QFileInfo(port).fileName();
    if (name.isEmpty()) name = QStringLiteral("port");
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_.-]"));
    name.replace(unsafe, QStringLiteral("_"));
    return name;
}

QString historyFolder(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral("history"));
}

History::History(QString folder, std::function<QDateTime()> now)
    : folder_(std::move(folder)), now_(std::move(now)) {}

History::Kept History::keep(const model::RadioConfiguration& config, HistoryEvent event,
                            const QString& port) {
    if (!QDir().mkpath(folder_)) return {{}, QStringLiteral("cannot create %1").arg(folder_)};
    const QString stem = QStringLiteral("%1-%2-%3")
                             .arg(now_().toString(QStringLiteral("yyyyMMdd-HHmmss")),
                                  QLatin1String(eventName(event)), portFileNamePart(port));
    const QByteArray bytes = encodeConfiguration(config);
    // NewOnly: two transfers finishing in the same second (a fleet) each get a file of their own,
    // even from two threads at once.
    for (int n = 1; n <= kMostSameSecond; ++n) {
        const QString name = n == 1 ? stem : QStringLiteral("%1-%2").arg(stem).arg(n);
        const QString path = QDir(folder_).filePath(name + QStringLiteral(".zml"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFileInfo::exists(path)) continue;
            return {{}, QStringLiteral("%1: %2").arg(path, file.errorString())};
        }
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            const QString error = QStringLiteral("%1: %2").arg(path, file.errorString());
            file.close();
            file.remove();
            return {{}, error};
        }
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                            QFileDevice::ReadOther);
        return {path, {}};
    }
    return {{}, QStringLiteral("%1: too many files for %2").arg(folder_, stem)};
}

std::vector<QString> History::newest(int count) const {
    const QStringList names = QDir(folder_).entryList({QStringLiteral("*.zml")}, QDir::Files,
                                                      QDir::Name | QDir::Reversed);
    std::vector<QString> paths;
    for (const QString& name : names) {
        if (static_cast<int>(paths.size()) >= count) break;
        paths.push_back(QDir(folder_).filePath(name));
    }
    return paths;
}

}  // namespace zq::files
