// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/small_file.h"
#include "storage/file_limits.h"
#include "storage/system_calls.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace zq::storage {

namespace {

// Owns one descriptor and closes it when it leaves scope, so every early return in readSmallFile
// closes the file; a negative value from a failed open is never closed, and copying is deleted so
// one descriptor is never closed twice.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

SmallFile readSmallFile(const QString& path, qint64 limit, Links links, const SystemCalls* calls) {
    const SystemCalls system;
    // With no calls given, a SystemCalls made here stands in as the system's own.
    const SystemCalls& call = calls != nullptr ? *calls : system;
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK keeps the open of a pipe with no writer from waiting; O_NOCTTY keeps a terminal
    // from becoming the controlling one.
    int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    if (links == Links::Refuse) flags |= O_NOFOLLOW;
    const Descriptor fd(call.open(name.constData(), flags, 0));
    if (fd.get() < 0) {
        const int error = errno;
        // Only ENOENT counts as Missing; any other error, such as ELOOP from O_NOFOLLOW, goes
        // through fromSystemError.
        if (error == ENOENT) return {{}, FileResult(FileProblem::Missing, path, error)};
        return {{}, FileResult::fromSystemError(error, path)};
    }
    struct stat st {};
    if (call.fstat(fd.get(), &st) != 0) return {{}, FileResult::fromSystemError(errno, path)};
    if (S_ISDIR(st.st_mode)) return {{}, FileResult(FileProblem::Folder, path)};
    if (!S_ISREG(st.st_mode)) return {{}, FileResult(FileProblem::NotRegularFile, path)};
    if (st.st_size > limit) return {{}, FileResult(FileProblem::TooLarge, path)};

    // The size may change while the file is read: the limit is kept by what is read, not by
    // what fstat said.
    QByteArray bytes(static_cast<qsizetype>(std::min<qint64>(st.st_size, limit) + 1), '\0');
    qint64 total = 0;
    for (;;) {
        // The buffer is one byte larger than the limit allows, so growth past it is seen. With
        // fstat giving 100 and a limit of 1000, the buffer holds 101; if the file grew, total
        // reaches 101 and the buffer doubles to min(202, 1001); once 1001 bytes are read,
        // TooLarge.
        if (total == bytes.size()) {
            if (total > limit) return {{}, FileResult(FileProblem::TooLarge, path)};
            bytes.resize(static_cast<qsizetype>(std::min<qint64>(total * 2, limit + 1)));
        }
        const ssize_t got =
            ::read(fd.get(), bytes.data() + total, static_cast<size_t>(bytes.size() - total));
        if (got < 0) {
            // A read broken off by a signal is asked again.
            if (errno == EINTR) continue;
            return {{}, FileResult::fromSystemError(errno, path)};
        }
        if (got == 0) break;
        total += got;
    }
    if (total > limit) return {{}, FileResult(FileProblem::TooLarge, path)};
    bytes.resize(static_cast<qsizetype>(total));
    // A file of another user's that only its owner may change gives false for both flags.
    const bool othersMayChange = (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    const bool ownFile = st.st_uid == ::geteuid();
    return {bytes, {}, ownFile && !othersMayChange, !ownFile && othersMayChange};
}

SmallFile readSettingsFile(const QString& path, const SystemCalls* calls) {
    SmallFile file = readSmallFile(path, kSettingsSizeLimit, Links::Refuse, calls);
    // Refused only after a good read, so a missing or oversized file keeps its own problem.
    if (file.result.ok() && file.sharedByOthers)
        return {{}, FileResult(FileProblem::Untrusted, path)};
    return file;
}

}  // namespace zq::storage
