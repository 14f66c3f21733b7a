// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/whole_file.h"

#include <QByteArray>
#include <QString>

namespace zq::storage {

// A file made as createNewFile makes it, under the first free one of the names `stem` +
// `extension`, `stem`-2 + `extension`, ... in `folder`: files kept once per event (a read, a
// calibration) are named by the second, and two events of one second, even from two threads at
// once, each get a file of their own. A name taken by anything, a dangling link included, is
// passed over; nothing is written through a link.
struct NumberedFile {
    QString path;       // the file made; on a failure, the name that failed
    FileResult result;  // Exists: every name up to the limit was taken
};
NumberedFile createNumberedFile(const QString& folder, const QString& stem,
                                const QString& extension, const QByteArray& bytes,
                                const WriteOptions& options = {});

}  // namespace zq::storage
