// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The system's own calls through which a file is written (or a small file read) on Linux, one
// virtual function each, so that a test can make any of them fail as a disk does (a short write,
// ENOSPC, EIO from fsync, a refused rename or link) and see what every writer then does. The real
// calls are this class itself; nothing holds one for the whole program: a writer given none makes
// its own. Windows' storage files call the system directly and never see this class.

#include <sys/stat.h>
#include <sys/types.h>
#include <cstddef>

namespace zq::storage {

class SystemCalls {
  public:
    SystemCalls() = default;
    SystemCalls(const SystemCalls&) = delete;
    SystemCalls& operator=(const SystemCalls&) = delete;
    virtual ~SystemCalls() = default;

    // As the system's calls of the same names: -1 and errno on failure.
    virtual int open(const char* path, int flags, mode_t mode) const;
    virtual ssize_t write(int fd, const void* data, std::size_t size) const;
    virtual int fsync(int fd) const;
    virtual int close(int fd) const;
    virtual int rename(const char* from, const char* to) const;
    virtual int link(const char* from, const char* to) const;
    virtual int unlink(const char* path) const;
    // What a file is and whose: a test makes a file seem another user's, which only root could
    // make real.
    virtual int fstat(int fd, struct stat* st) const;
};

}  // namespace zq::storage
