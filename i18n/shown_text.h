// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zq::i18n {

// The context of the texts that the lower layers define (captions, titles, messages, list
// items) and mark with QT_TRANSLATE_NOOP("zq572", ...): the window and zq572ctl show them
// through shownText().
inline constexpr const char* kTextContext = "zq572";

// A caption, title, message or list item as the user sees it: through the installed
// translation, with the Chinese text as the source text. A text that has no translation (a
// frequency, a channel's name, a value a file brought along) is shown as it is. A text of several
// lines that has no translation as a whole is translated line by line.
QString shownText(const QString& source);

}  // namespace zq::i18n
