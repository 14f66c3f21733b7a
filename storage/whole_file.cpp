// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/whole_file.h"
#include "storage/system_calls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace zq::storage {

namespace {

constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr int kTemporaryNameTries = 100;
// The random part of a temporary file's name: ".NAME." + this many letters or digits + ".tmp".
constexpr qsizetype kTemporaryTagLength = 8;
// A temporary file this much older than now was left by a writer that was killed (no write
// takes a second, let alone an hour): the next write into its folder removes it.
constexpr time_t kStaleTemporaryAge = 60 * 60;

QByteArray temporaryTag() {
    return QByteArray::number(QRandomGenerator::system()->generate64(), 36)
        .right(kTemporaryTagLength)
        .rightJustified(kTemporaryTagLength, '0');
}

// Whether `name` is one that TemporaryFile gives: ".NAME.xxxxxxxx.tmp", x a digit or a small
// letter. Nothing else in a folder is ever taken for one of ours.
bool isTemporaryName(const char* name) {
    const QByteArray text(name);
    const QByteArray suffix = ".tmp";
    const qsizetype tagStart = text.size() - suffix.size() - kTemporaryTagLength;
    // '.', at least one character of the target's name, '.', the tag, ".tmp".
    if (!text.startsWith('.') || !text.endsWith(suffix) || tagStart < 3 ||
        text.at(tagStart - 1) != '.')
        return false;
    for (qsizetype i = tagStart; i < tagStart + kTemporaryTagLength; ++i) {
        const char c = text.at(i);
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return false;
    }
    return true;
}

// A temporary file being written: removed again unless it was moved into place.
class TemporaryFile {
  public:
    explicit TemporaryFile(const SystemCalls& calls) : calls_(calls) {}
    ~TemporaryFile() {
        if (fd_ >= 0) calls_.close(fd_);
        if (!name_.isEmpty()) calls_.unlink(name_.constData());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // A new file beside `target` (created, never opened through a link), with `mode`; errno set
    // on failure.
    bool create(const QByteArray& target, mode_t mode) {
        const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(target)).path());
        const QByteArray stem =
            folder + '/' + '.' + QFile::encodeName(QFileInfo(QFile::decodeName(target)).fileName());
        for (int tries = 0; tries < kTemporaryNameTries; ++tries) {
            const QByteArray name = stem + '.' + temporaryTag() + ".tmp";
            fd_ = calls_.open(name.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (fd_ >= 0) {
                name_ = name;
                return true;
            }
            if (errno != EEXIST) return false;
        }
        return false;
    }

    // The permission bits it was created with (the umask taken off); errno set on failure.
    bool createdMode(mode_t& mode) const {
        struct stat st {};
        if (::fstat(fd_, &st) != 0) return false;
        mode = st.st_mode & 0777;
        return true;
    }

    // Every byte written, on the disk, with `mode`, closed; errno set on failure.
    bool fill(const QByteArray& bytes, mode_t mode) {
        const char* data = bytes.constData();
        qsizetype left = bytes.size();
        while (left > 0) {
            const ssize_t written = calls_.write(fd_, data, static_cast<size_t>(left));
            if (written < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            // A write that takes nothing and tells no error would be asked again for ever: the
            // device has failed (as Windows' storage takes it too).
            if (written == 0) {
                errno = EIO;
                return false;
            }
            data += written;
            left -= written;
        }
        if (::fchmod(fd_, mode) != 0 || calls_.fsync(fd_) != 0) return false;
        const int fd = fd_;
        fd_ = -1;
        return calls_.close(fd) == 0;
    }

    // The file moved to `target`, replacing what is there; errno set on failure.
    bool moveTo(const QByteArray& target) {
        if (calls_.rename(name_.constData(), target.constData()) != 0) return false;
        name_.clear();
        return true;
    }

    // The file put at `target` only when nothing is there; errno set on failure (EEXIST).
    bool linkTo(const QByteArray& target) {
        if (calls_.link(name_.constData(), target.constData()) == 0) return true;
        // A file system without hard links: renameat2 refuses an existing name as link() does.
        if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) return false;
#ifdef RENAME_NOREPLACE
        if (::renameat2(AT_FDCWD, name_.constData(), AT_FDCWD, target.constData(),
                        RENAME_NOREPLACE) == 0) {
            name_.clear();
            return true;
        }
        return false;
#else
        struct stat st {};
        if (::lstat(target.constData(), &st) == 0) {
            errno = EEXIST;
            return false;
        }
        return moveTo(target);
#endif
    }

  private:
    const SystemCalls& calls_;
    int fd_ = -1;
    QByteArray name_;  // empty once moved into place
};

// Removes the temporary files that writers killed before they could remove them (SIGKILL, a
// power cut) left in the folder of `target`: only files of our own names, regular files of this
// user's (never a link, which unlinkat removes itself and never follows), untouched for over an
// hour. Whatever cannot be removed stays, and the write goes on all the same.
void removeStaleTemporaryFiles(const QByteArray& target) {
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(target)).path());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    DIR* entries = ::fdopendir(fd);
    if (entries == nullptr) {
        ::close(fd);
        return;
    }
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(entries)) {
        if (!isTemporaryName(entry->d_name)) continue;
        struct stat st {};
        if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        if (now - st.st_mtime <= kStaleTemporaryAge) continue;
        ::unlinkat(fd, entry->d_name, 0);
    }
    ::closedir(entries);
}

// Makes the new file's folder entry durable too; a file system that cannot is no failure, the
// file itself is already complete.
void syncFolderOf(const QByteArray& target) {
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(target)).path());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A secret is never readable by others, not even while it is written; anything else starts as
// open() makes a new file (the umask taken off).
mode_t creationMode(const WriteOptions& options) {
    return options.secret ? S_IRUSR | S_IWUSR : 0666;
}

mode_t finalMode(mode_t mode, const WriteOptions& options) {
    if (options.secret) mode = S_IRUSR | S_IWUSR;
    if (options.readOnlyMark) mode &= ~kWriteBits;
    return mode;
}

// What is at `target` as a file to replace: its permission bits (read, write and execute only:
// a set-user-ID bit is never carried over), none when nothing is there, or
// why it may not be replaced. A link is followed only when the options say so, and then
// `target` becomes the file it points to.
FileResult inspectTarget(QByteArray& target, const QString& path, const WriteOptions& options,
                         std::optional<mode_t>& mode) {
    struct stat st {};
    if (::lstat(target.constData(), &st) != 0) {
        if (errno == ENOENT) return {};
        return FileResult::fromSystemError(errno, path);
    }
    if (S_ISLNK(st.st_mode)) {
        if (options.links == Links::Refuse) return FileResult(FileProblem::SymbolicLink, path);
        char* resolved = ::realpath(target.constData(), nullptr);
        if (resolved == nullptr) return FileResult(FileProblem::SymbolicLink, path, errno);
        target = resolved;
        std::free(resolved);
        if (::lstat(target.constData(), &st) != 0) return FileResult::fromSystemError(errno, path);
    }
    if (S_ISDIR(st.st_mode)) return FileResult(FileProblem::Folder, path);
    if (!S_ISREG(st.st_mode)) return FileResult(FileProblem::NotRegularFile, path);
    mode = st.st_mode & 0777;
    return {};
}

}  // namespace

FileResult makeFolder(const QString& path) {
    if (path.isEmpty()) return FileResult(FileProblem::FolderMissing, path);
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // Each folder from the top down: the first that cannot be made says why.
    const QStringList parts = absolute.split(u'/', Qt::SkipEmptyParts);
    QString folder;
    for (const QString& part : parts) {
        folder += u'/' + part;
        const QByteArray name = QFile::encodeName(folder);
        if (::mkdir(name.constData(), 0777) == 0) continue;
        const int error = errno;
        struct stat st {};
        if (error == EEXIST && ::stat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
        if (error == EEXIST) return FileResult(FileProblem::FolderMissing, folder, ENOTDIR);
        return FileResult::fromSystemError(error, folder);
    }
    return {};
}

FileResult renameToNewName(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return {};
    // A file system that cannot refuse an existing name in one step: looked at first.
    if (errno != EINVAL && errno != ENOSYS) return FileResult::fromSystemError(errno, to);
#endif
    struct stat st {};
    if (::lstat(target.constData(), &st) == 0) return FileResult(FileProblem::Exists, to);
    if (::rename(source.constData(), target.constData()) != 0)
        return FileResult::fromSystemError(errno, to);
    return {};
}

FileResult replaceFile(const QString& path, const QByteArray& bytes, const WriteOptions& options) {
    if (path.isEmpty()) return FileResult(FileProblem::Missing, path);
    QByteArray target = QFile::encodeName(path);
    std::optional<mode_t> existing;
    if (FileResult inspected = inspectTarget(target, path, options, existing); !inspected.ok())
        return inspected;
    // First, so that what they took is free for this file (a full disk).
    removeStaleTemporaryFiles(target);
    const SystemCalls system;
    TemporaryFile temporary(options.calls != nullptr ? *options.calls : system);
    mode_t created = 0;
    if (!temporary.create(target, creationMode(options)) || !temporary.createdMode(created) ||
        !temporary.fill(bytes, finalMode(existing.value_or(created), options)) ||
        !temporary.moveTo(target))
        return FileResult::fromSystemError(errno, path);
    syncFolderOf(target);
    return {};
}

FileResult createNewFile(const QString& path, const QByteArray& bytes,
                         const WriteOptions& options) {
    if (path.isEmpty()) return FileResult(FileProblem::Missing, path);
    const QByteArray target = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(target.constData(), &st) == 0) return FileResult(FileProblem::Exists, path);
    if (errno != ENOENT) return FileResult::fromSystemError(errno, path);
    removeStaleTemporaryFiles(target);
    const SystemCalls system;
    TemporaryFile temporary(options.calls != nullptr ? *options.calls : system);
    mode_t created = 0;
    if (!temporary.create(target, creationMode(options)) || !temporary.createdMode(created) ||
        !temporary.fill(bytes, finalMode(created, options)) || !temporary.linkTo(target))
        return FileResult::fromSystemError(errno, path);
    syncFolderOf(target);
    return {};
}

}  // namespace zq::storage
