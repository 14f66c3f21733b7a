// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <optional>

namespace zq::i18n {

namespace {

// What --lang accepts, for messages.
constexpr const char* kLanguageNames = "zh|en";

std::optional<Language> languageNamed(QStringView name) {
    if (name == u"zh") return Language::Chinese;
    if (name == u"en") return Language::English;
    return std::nullopt;
}

}  // namespace

QLocale systemMessagesLocale() {
    const QStringList languages = QLocale::system().uiLanguages();
    return languages.isEmpty() ? QLocale::system() : QLocale(languages.front());
}

Language languageOf(const QLocale& locale) {
    return locale.language() == QLocale::English ? Language::English : Language::Chinese;
}

LanguageOption takeLanguageOption(QStringList& arguments, const QLocale& locale) {
    LanguageOption option{languageOf(locale), {}};
    for (qsizetype i = 0; i < arguments.size();) {
        QString name;
        if (arguments[i] == u"--lang") {
            if (i + 1 == arguments.size()) {
                option.error = QStringLiteral("--lang needs a language: %1")
                                   .arg(QLatin1StringView(kLanguageNames));
                arguments.remove(i);
                return option;
            }
            name = arguments[i + 1];
            arguments.remove(i, 2);
        } else if (arguments[i].startsWith(u"--lang=")) {
            name = arguments[i].mid(7);
            arguments.remove(i);
        } else {
            ++i;
            continue;
        }
        if (const std::optional<Language> named = languageNamed(name)) {
            option.language = *named;
        } else {
            option.error = QStringLiteral("unknown language \"%1\" for --lang (%2)")
                               .arg(name, QLatin1StringView(kLanguageNames));
            return option;
        }
    }
    return option;
}

bool useLanguage(QCoreApplication& app, Language language) {
    if (language == Language::Chinese) {
        // Qt's own dialogs and buttons (file, print and colour dialogs, "Show Details...") speak
        // Chinese too, where Qt's translations are installed; without them they stay English
        // and the program's own texts are Chinese all the same.
        auto* qtTexts = new QTranslator(&app);
        if (qtTexts->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qtTexts);
        else
            delete qtTexts;
        return true;
    }
    // Owned by the application, so that it lives as long as every text it translates.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral(":/i18n/zq572_en.qm"))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace zq::i18n
