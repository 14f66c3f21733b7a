#pragma once

#include <QString>

namespace zq::app {

// A caption, title or message as the window shows it: through Qt's translations, with the
// Chinese text as the source text. Values (a band, a tone, a time-out) are data and are shown
// as they are, never translated.
QString shownText(const QString& source);

}  // namespace zq::app
