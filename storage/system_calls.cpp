// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/system_calls.h"

#include <fcntl.h>
#include <unistd.h>
#include <cstdio>

namespace zq::storage {

// Each call forwards unchanged to the system function of the same name (the leading :: keeps it
// from calling itself), so results and errno are the system's own; mode counts only when flags
// create a file.
int SystemCalls::open(const char* path, int flags, mode_t mode) const {
    return ::open(path, flags, mode);
}

ssize_t SystemCalls::write(int fd, const void* data, std::size_t size) const {
    return ::write(fd, data, size);
}

int SystemCalls::fsync(int fd) const {
    return ::fsync(fd);
}

int SystemCalls::close(int fd) const {
    return ::close(fd);
}

int SystemCalls::rename(const char* from, const char* to) const {
    return ::rename(from, to);
}

int SystemCalls::link(const char* from, const char* to) const {
    return ::link(from, to);
}

int SystemCalls::unlink(const char* path) const {
    return ::unlink(path);
}

// Tests override this to fake an owner or a file type.
int SystemCalls::fstat(int fd, struct stat* st) const {
    return ::fstat(fd, st);
}

}  // namespace zq::storage
