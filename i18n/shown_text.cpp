// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/shown_text.h"

#include <QCoreApplication>

namespace zq::i18n {

namespace {

QString translated(const QString& source) {
    return QCoreApplication::translate(kTextContext, source.toUtf8().constData());
}

}  // namespace

QString shownText(const QString& source) {
    if (source.isEmpty()) return source;
    const QString whole = translated(source);
    if (whole != source || !source.contains(u'\n')) return whole;
    // A message made of lines (a fixed text, then why, then a file) has no translation as a
    // whole: each line is looked up on its own.
    QStringList lines = source.split(u'\n');
    for (QString& line : lines) line = translated(line);
    return lines.join(u'\n');
}

QString shownFor(Reader reader, const char* windowSource, const char* commandLine) {
    return reader == Reader::Window ? shownText(QString::fromUtf8(windowSource))
                                    : QString::fromUtf8(commandLine);
}

}  // namespace zq::i18n
