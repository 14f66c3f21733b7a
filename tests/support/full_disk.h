// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/file_result.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace zq::test_support {

// A folder on a file system that can be made full. As root it is a 64 KiB tmpfs of its own,
// which fill() fills to the last byte, so every later write fails with ENOSPC as on a real full
// disk. Where no file system can be mounted, fill() lowers this process's file size limit
// instead (RLIMIT_FSIZE, with SIGXFSZ ignored): every write that would make a file longer than
// a byte then fails with EFBIG, through any path. Files made before fill() stay readable.
class FullDisk {
  public:
    FullDisk() : dir_(QDir(testFolderRoot()).filePath(QStringLiteral("full-XXXXXX"))) {
        const QByteArray path = QFile::encodeName(dir_.path());
        mounted_ = ::geteuid() == 0 &&
                   ::mount("tmpfs", path.constData(), "tmpfs", 0, "size=64k,mode=0755") == 0;
        if (!mounted_)
            notMounted_ = ::geteuid() != 0 ? QStringLiteral("not root")
                                           : QString::fromLocal8Bit(std::strerror(errno));
    }
    ~FullDisk() {
        empty();
        if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    bool isTmpfs() const { return mounted_; }
    // Why no tmpfs could be mounted (the file size limit stands in for it).
    const QString& notMounted() const { return notMounted_; }

    // From now on no byte more fits.
    void fill() {
        if (mounted_) {
            const QByteArray filler = QFile::encodeName(file(QStringLiteral(".filler")));
            const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            ASSERT_GE(fd, 0);
            const QByteArray block(4096, 'f');
            while (::write(fd, block.constData(), static_cast<size_t>(block.size())) > 0) {
            }
            while (::write(fd, "f", 1) > 0) {
            }
            ::close(fd);
            return;
        }
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit tiny{1, saved_.rlim_max};
        limited_ = ::setrlimit(RLIMIT_FSIZE, &tiny) == 0;
        ASSERT_TRUE(limited_);
    }
    // Room again (the filler removed, the size limit back).
    void empty() {
        if (mounted_) QFile::remove(file(QStringLiteral(".filler")));
        if (limited_) {
            ::setrlimit(RLIMIT_FSIZE, &saved_);
            std::signal(SIGXFSZ, previousHandler_);
            limited_ = false;
        }
    }

    // What a writer must say: the disk is full (or, under the size limit, the file too large).
    storage::FileProblem expectedProblem() const {
        return mounted_ ? storage::FileProblem::DiskFull : storage::FileProblem::SizeLimit;
    }
    QString expectedReason() const { return storage::FileResult(expectedProblem(), {}).reason(); }

    // Every name in the folder but the filler, hidden ones (temporary files) included.
    QStringList entries() const {
        QStringList names = QDir(path()).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        names.removeAll(QStringLiteral(".filler"));
        return names;
    }

  private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    QString notMounted_;
    bool limited_ = false;
    rlimit saved_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

}  // namespace zq::test_support
