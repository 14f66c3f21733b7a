// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zq::cli {

// For a device that exists but that this user may not open: the advice to join the group that
// owns it. Empty otherwise, and always on Windows, which has no such groups.
QString permissionAdvice(const QString& device);

}  // namespace zq::cli
