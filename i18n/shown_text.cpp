#include "i18n/shown_text.h"

#include <QCoreApplication>

namespace zq::i18n {

QString shownText(const QString& source) {
    if (source.isEmpty()) return source;
    return QCoreApplication::translate(kTextContext, source.toUtf8().constData());
}

}  // namespace zq::i18n
