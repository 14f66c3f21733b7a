// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/picture_file.h"

#include "storage/whole_file.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

namespace zq::files {

storage::FileResult savePicture(const QImage& image, const QString& path) {
    // The suffix is lowercased, so "shot.JPG" is written as "jpg". A missing or unwritable suffix
    // falls back to PNG, while the path keeps its name.
    QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (!QImageWriter::supportedImageFormats().contains(format)) format = "png";
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // An encoding failure is told before any file is touched.
    if (!writer.write(image)) return storage::FileResult(storage::FileProblem::Other, path);
    return storage::replaceFile(path, bytes, {.links = storage::Links::Refuse});
}

}  // namespace zq::files
