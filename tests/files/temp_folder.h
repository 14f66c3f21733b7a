#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace zq::testing {

// A fresh folder for one test, under the test's own folder when CTest gives one.
inline std::unique_ptr<QTemporaryDir> makeTempFolder() {
    const QByteArray root = qgetenv("ZQ_TEST_TMP");
    if (!root.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(root));
        return std::make_unique<QTemporaryDir>(QString::fromLocal8Bit(root) + "/zq-XXXXXX");
    }
    return std::make_unique<QTemporaryDir>();
}

inline QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

inline bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace zq::testing
