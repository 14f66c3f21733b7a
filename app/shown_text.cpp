/*
 * Looks up a source text in Qt's "zq572" translation context.
 */
#include "app/shown_text.h"

#include <QCoreApplication>

namespace zq::app {

QString shownText(const QString& source) {
    return QCoreApplication::translate("zq572", source.toUtf8().constData());
}

}  // namespace zq::app
