/*
 * Gives each test a QTemporaryDir of its own under ZQ_TEST_TMP, or under the system's temporary
 * folder when that is unset, and removes it with everything in it when the helper is destroyed.
 * write, read and exists all go through file(), so the names they take are relative to that
 * folder.
 */
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zq::link::test {

// A fresh folder under the test's runtime folder, removed afterwards.
class TempFolder {
  public:
    // A folder that could not be made fails the test, but the object is still built.
    TempFolder() : dir_(templatePath()) { EXPECT_TRUE(dir_.isValid()); }
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

    void write(const QString& name, const QByteArray& bytes) const {
        QFile out(file(name));
        // On a failed open, ASSERT returns from write at once, so nothing is written.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QByteArray read(const QString& name) const {
        QFile in(file(name));
        // A missing or unreadable file reads as empty, the same as an empty file; exists() is how
        // a test tells the two apart.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    bool exists(const QString& name) const { return QFile::exists(file(name)); }

  private:
    static QString templatePath() {
        const QString root = qEnvironmentVariable("ZQ_TEST_TMP", QDir::tempPath());
        // The root is created first, since the temporary folder is made inside it.
        QDir().mkpath(root);
        // QTemporaryDir replaces the trailing XXXXXX with random characters, so each test gets a
        // new folder.
        return QDir(root).filePath("link-XXXXXX");
    }

    QTemporaryDir dir_;
};

}  // namespace zq::link::test
