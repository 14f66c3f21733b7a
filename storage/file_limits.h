// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace zq::storage {

// How much of an input is read at most. Every file the programs read is small by its format:
// a configuration is about 8 KiB and a channel plan of 16 channels about 3 KiB, so 1 MiB leaves
// room for any editor's padding and still refuses a device or a runaway file at once. The
// settings files (the port number, the port map, the login, the window's own settings) hold a
// few lines: 64 KiB.
inline constexpr qint64 kDocumentSizeLimit = 1024 * 1024;
inline constexpr qint64 kSettingsSizeLimit = 64 * 1024;

}  // namespace zq::storage
