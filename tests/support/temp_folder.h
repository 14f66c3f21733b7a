// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zq::test_support {

// Where a test's folders go: under the test's own runtime folder when CTest gives one.
inline QString testFolderRoot() {
    const QString root = qEnvironmentVariable("ZQ_TEST_TMP", QDir::tempPath());
    QDir().mkpath(root);
    return root;
}

// A fresh folder for one test, removed afterwards.
class TempFolder {
  public:
    TempFolder() : dir_(QDir(testFolderRoot()).filePath("zq-XXXXXX")) {
        EXPECT_TRUE(dir_.isValid());
    }
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

    void write(const QString& name, const QByteArray& bytes) const {
        QFile out(file(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QByteArray read(const QString& name) const {
        QFile in(file(name));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    bool exists(const QString& name) const { return QFile::exists(file(name)); }
    // Every name in the folder, hidden ones and leftover temporary files included, by name.
    QStringList entries() const {
        return QDir(path()).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

  private:
    QTemporaryDir dir_;
};

inline QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

inline bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace zq::test_support
