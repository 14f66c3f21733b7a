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

// Who reads a text that the window and zq572ctl both show: the window speaks the installed
// language, zq572ctl's own messages are English whatever it is.
enum class Reader { Window, CommandLine };

// The window's text, a source text marked QT_TRANSLATE_NOOP("zq572", ...), through the
// translation; or zq572ctl's English. Both stand together where they are defined, so that what
// one program says is changed in the other at the same time.
QString shownFor(Reader reader, const char* windowSource, const char* commandLine);

}  // namespace zq::i18n
