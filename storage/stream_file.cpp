// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/stream_file.h"
#include "storage/system_calls.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace zq::storage {

StreamFile::StreamFile(const SystemCalls* calls) : calls_(calls) {}

StreamFile::~StreamFile() {
    finish();
}

FileResult StreamFile::create(const QString& path) {
    finish();
    path_ = path;
    result_ = {};
    if (path.isEmpty()) return result_ = FileResult(FileProblem::Missing, path);
    const SystemCalls system;
    const SystemCalls& calls = calls_ != nullptr ? *calls_ : system;
    const QByteArray name = QFile::encodeName(path);
    // Without O_TRUNC: what is there is looked at before it is emptied. Without blocking, so a
    // pipe never holds the program up; it is refused below.
    const int fd =
        calls.open(name.constData(),
                   O_WRONLY | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        // O_NOFOLLOW's refusal of a link.
        if (error == ELOOP) return result_ = FileResult(FileProblem::SymbolicLink, path, error);
        return result_ = FileResult::fromSystemError(error, path);
    }
    struct stat st {};
    FileResult refused;
    if (calls.fstat(fd, &st) != 0)
        refused = FileResult::fromSystemError(errno, path);
    else if (S_ISDIR(st.st_mode))
        refused = FileResult(FileProblem::Folder, path);
    else if (!S_ISREG(st.st_mode))
        refused = FileResult(FileProblem::NotRegularFile, path);
    else if (::ftruncate(fd, 0) != 0 || ::fcntl(fd, F_SETFL, 0) != 0)
        refused = FileResult::fromSystemError(errno, path);
    if (!refused.ok()) {
        calls.close(fd);
        return result_ = refused;
    }
    fd_ = fd;
    owned_ = true;
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return {};
}

FileResult StreamFile::useStandardOutput() {
    finish();
    path_ = QStringLiteral("-");
    result_ = {};
    fd_ = STDOUT_FILENO;
    owned_ = false;
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return {};
}

qint64 StreamFile::readData(char*, qint64) {
    return -1;
}

qint64 StreamFile::writeData(const char* data, qint64 size) {
    if (fd_ < 0 || !result_.ok()) return -1;
    const SystemCalls system;
    const SystemCalls& calls = calls_ != nullptr ? *calls_ : system;
    qint64 left = size;
    while (left > 0) {
        const ssize_t written = calls.write(fd_, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR) continue;
            fail(FileResult::fromSystemError(errno, path_));
            return -1;
        }
        // A write that takes nothing and tells no error would be asked again for ever.
        if (written == 0) {
            fail(FileResult::fromSystemError(EIO, path_));
            return -1;
        }
        data += written;
        left -= written;
    }
    return size;
}

void StreamFile::fail(const FileResult& why) {
    if (result_.ok()) result_ = why;
}

void StreamFile::close() {
    finish();
}

FileResult StreamFile::finish() {
    if (fd_ >= 0) {
        const int fd = fd_;
        fd_ = -1;
        // A disk that takes the bytes only on close (a network folder, a quota) says so here.
        const SystemCalls system;
        const SystemCalls& calls = calls_ != nullptr ? *calls_ : system;
        if (owned_ && calls.close(fd) != 0) fail(FileResult::fromSystemError(errno, path_));
        owned_ = false;
    }
    if (isOpen()) QIODevice::close();
    return result_;
}

}  // namespace zq::storage
