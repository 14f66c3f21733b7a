// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace zq::i18n {

// The texts' own language is Chinese: what a Chinese-speaking dealer sees never depends on a
// translation being found. English is the one translation.
enum class Language { Chinese, English };

// The locale whose language the user reads messages in (LC_MESSAGES, LANGUAGE and the like,
// rather than the locale of numbers).
QLocale systemMessagesLocale();

// English for an English locale; Chinese for any other, the C and POSIX locales included.
Language languageOf(const QLocale& locale);

// Takes "--lang NAME" or "--lang=NAME" out of a program's arguments. Without the option the
// language follows the locale; with a name it does not know, the error says what went wrong.
struct LanguageOption {
    Language language = Language::Chinese;
    QString error;
};
LanguageOption takeLanguageOption(QStringList& arguments, const QLocale& locale);

// Makes the application speak the language: installs the English translation, which is built
// into the program, or for Chinese Qt's own Chinese texts where they are installed. False when
// the English translation could not be loaded.
bool useLanguage(QCoreApplication& app, Language language);

}  // namespace zq::i18n
