// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/system_calls.h"

#include <unistd.h>

namespace zq::test_support {

// The system's own calls, but every file seems to belong to another user: what only root can
// make real (chown), for tests that run as anyone.
class OtherOwner final : public storage::SystemCalls {
  public:
    int fstat(int fd, struct stat* st) const override {
        const int result = SystemCalls::fstat(fd, st);
        if (result == 0) st->st_uid = ::geteuid() + 1;
        return result;
    }
};

}  // namespace zq::test_support
