// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/system_calls.h"

#include <sys/stat.h>
#include <unistd.h>

namespace zq::test_support {

// The system's own calls, except that every file read says it belongs to another user (when
// `otherOwner`) and lets others do what `addedBits` allow besides: a file given away without
// being root, who alone may chown.
class OtherUsersFile final : public storage::SystemCalls {
  public:
    OtherUsersFile(bool otherOwner, mode_t addedBits)
        : otherOwner_(otherOwner), addedBits_(addedBits) {}

    int fstat(int fd, struct stat* status) const override {
        const int result = SystemCalls::fstat(fd, status);
        if (result != 0) return result;
        if (otherOwner_) status->st_uid = ::geteuid() + 1;
        status->st_mode |= addedBits_;
        return result;
    }

  private:
    bool otherOwner_;
    mode_t addedBits_;
};

}  // namespace zq::test_support
