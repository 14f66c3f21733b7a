// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/file_result.h"

#include <QString>
#include <QStringView>

namespace zq::link {

// The window's settings of our own additions, kept beside the settings file in "zq572.conf":
// an INI text as Qt's settings write it ("[General]", then "key=value" lines). Its only key so
// far is whether a write is read back ("verifyAfterWrite").
inline constexpr QStringView kToolSettingsFileName = u"zq572.conf";

// Off when the file is missing, unreadable or says nothing else; read with the limits of a
// settings file, never through a symbolic link.
bool readVerifyAfterWrite(const QString& path);
// Sets the key, keeping every other line; the file is replaced as a whole in one step, never
// through a link, and a failed write leaves the earlier file (and says why).
storage::FileResult writeVerifyAfterWrite(const QString& path, bool on);

}  // namespace zq::link
