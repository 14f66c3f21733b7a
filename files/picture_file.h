// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/file_result.h"

#include <QImage>
#include <QString>

namespace zq::files {

// Saves `image` at `path` in the format its suffix names (PNG where the suffix names none that
// can be written). The picture is encoded in memory first and then written as every file is
// (storage::replaceFile): never through a link at the path, every write checked, and a full
// disk told with the file's name, leaving an earlier file as it was.
storage::FileResult savePicture(const QImage& image, const QString& path);

}  // namespace zq::files
