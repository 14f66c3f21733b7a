// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/system_calls.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <ostream>

namespace zq::test_support {

// How a disk fails. Everything not named works as the system's own calls.
struct DiskFault {
    const char* name = "a sound disk";
    // At most this many bytes taken by one write (0: as many as asked), as a pipe, a signal or
    // a nearly full disk may do.
    std::size_t bytesPerWrite = 0;
    // The first writes taken as interrupted by a signal (EINTR): to be asked again.
    int interruptedWrites = 0;
    // The first writes that take nothing and tell no error.
    int emptyWrites = 0;
    // Once this many bytes are written, every write fails with `writeError`; the write that
    // reaches the limit is cut short there, as on a disk that fills up.
    std::size_t bytesUntilFull = 0;
    int writeError = 0;
    int fsyncError = 0;  // fsync fails with it
    int closeError = 0;  // close fails with it (the descriptor is closed all the same)
    int renameError = 0;
    int linkError = 0;
};

inline void PrintTo(const DiskFault& fault, std::ostream* os) {
    *os << fault.name;
}

// The system's own calls, failing as `fault` says. One per write: it counts what it wrote.
class FailingDisk final : public storage::SystemCalls {
  public:
    explicit FailingDisk(const DiskFault& fault) : fault_(fault) {}

    ssize_t write(int fd, const void* data, std::size_t size) const override {
        ++writes_;
        if (writes_ <= fault_.interruptedWrites) return fail(EINTR);
        if (writes_ <= fault_.interruptedWrites + fault_.emptyWrites) return 0;
        if (fault_.writeError != 0) {
            if (written_ >= fault_.bytesUntilFull) return fail(fault_.writeError);
            size = std::min(size, fault_.bytesUntilFull - written_);
        }
        if (fault_.bytesPerWrite != 0) size = std::min(size, fault_.bytesPerWrite);
        const ssize_t wrote = SystemCalls::write(fd, data, size);
        if (wrote > 0) written_ += static_cast<std::size_t>(wrote);
        return wrote;
    }
    int fsync(int fd) const override {
        return fault_.fsyncError != 0 ? fail(fault_.fsyncError) : SystemCalls::fsync(fd);
    }
    int close(int fd) const override {
        const int closed = SystemCalls::close(fd);
        return fault_.closeError != 0 ? fail(fault_.closeError) : closed;
    }
    int rename(const char* from, const char* to) const override {
        return fault_.renameError != 0 ? fail(fault_.renameError) : SystemCalls::rename(from, to);
    }
    int link(const char* from, const char* to) const override {
        return fault_.linkError != 0 ? fail(fault_.linkError) : SystemCalls::link(from, to);
    }

    // How many times write was called.
    int writes() const { return writes_; }

  private:
    static int fail(int error) {
        errno = error;
        return -1;
    }

    DiskFault fault_;
    mutable int writes_ = 0;
    mutable std::size_t written_ = 0;
};

}  // namespace zq::test_support
