// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/numbered_file.h"

#include <QDir>

namespace zq::storage {

namespace {
// Enough for any number of files within one second; beyond it something is wrong.
constexpr int kMostNumbers = 1000;
}  // namespace

NumberedFile createNumberedFile(const QString& folder, const QString& stem,
                                const QString& extension, const QByteArray& bytes,
                                const WriteOptions& options) {
    NumberedFile made;
    for (int n = 1; n <= kMostNumbers; ++n) {
        const QString name = n == 1 ? stem : QStringLiteral("%1-%2").arg(stem).arg(n);
        made.path = QDir(folder).filePath(name + extension);
        made.result = createNewFile(made.path, bytes, options);
        if (made.result.problem() != FileProblem::Exists) break;
    }
    return made;
}

}  // namespace zq::storage
