// SPDX-License-Identifier: GPL-3.0-or-later
// Which language a program speaks: the locale, the --lang option, and the translation built in.
#include "i18n/language.h"
#include "i18n/shown_text.h"
#include "storage/file_result.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace zq::i18n {
namespace {

// In the Chinese window Qt's own dialogs and standard buttons speak Chinese too (from Debian's
// qt6-translations-l10n); in the English one they stay Qt's own English.
TEST(Language, QtsOwnTextsFollowTheLanguage) {
    const struct {
        const char* context;
        const char* source;
        const char* chinese;
    } cases[] = {
        {"QPlatformTheme", "Cancel", "取消"},
        {"QMessageBox", "Show Details...", "显示详情..."},
        {"QFileDialog", "Look in:", "查找范围："},
        {"QColorDialog", "&Red:", "红(&R)："},
        {"QPrintDialog", "Print", "打印"},
    };
    for (const Language language : {Language::Chinese, Language::English}) {
        ASSERT_TRUE(useLanguage(*QCoreApplication::instance(), language));
        for (const auto& c : cases)
            EXPECT_EQ(QCoreApplication::translate(c.context, c.source),
                      QString::fromUtf8(language == Language::Chinese ? c.chinese : c.source))
                << c.context << " " << c.source;
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
    }
}

TEST(Language, EnglishOnlyForAnEnglishLocale) {
    const struct {
        const char* locale;
        Language language;
    } cases[] = {
        {"en_US", Language::English}, {"en_GB", Language::English}, {"en", Language::English},
        {"zh_CN", Language::Chinese}, {"zh_TW", Language::Chinese}, {"de_DE", Language::Chinese},
        {"C", Language::Chinese},     {"POSIX", Language::Chinese},
    };
    for (const auto& c : cases)
        EXPECT_EQ(languageOf(QLocale(QString::fromLatin1(c.locale))), c.language) << c.locale;
}

TEST(Language, TheOptionOverridesTheLocaleAndLeavesTheOtherArguments) {
    const struct {
        QStringList arguments;
        const char* locale;
        Language language;
        QStringList rest;
        bool error;
    } cases[] = {
        {{"show", "a.zml"}, "en_US", Language::English, {"show", "a.zml"}, false},
        {{"show", "a.zml"}, "C", Language::Chinese, {"show", "a.zml"}, false},
        {{"--lang", "en", "show", "a.zml"}, "zh_CN", Language::English, {"show", "a.zml"}, false},
        {{"show", "--lang=zh", "a.zml"}, "en_US", Language::Chinese, {"show", "a.zml"}, false},
        {{"show", "a.zml", "--lang"}, "C", Language::Chinese, {"show", "a.zml"}, true},
        {{"--lang", "fr", "show"}, "C", Language::Chinese, {"show"}, true},
        {{"--lang=", "show"}, "C", Language::Chinese, {"show"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        QStringList arguments = c.arguments;
        const LanguageOption option =
            takeLanguageOption(arguments, QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(option.error.isEmpty(), !c.error) << option.error.toStdString();
        if (c.error) continue;
        EXPECT_EQ(option.language, c.language);
        EXPECT_EQ(arguments, c.rest);
    }
}

// The translation is part of the program: nothing has to be found on disk. Chinese needs no
// translation of ours (only Qt's own texts are translated for it).
TEST(Language, EnglishIsBuiltInAndChineseNeedsNoTranslation) {
    QCoreApplication& app = *QCoreApplication::instance();
    const QString noRadio = QStringLiteral("未连接对讲机!");

    ASSERT_TRUE(useLanguage(app, Language::Chinese));
    for (const QTranslator* installed : app.findChildren<QTranslator*>())
        EXPECT_TRUE(installed->translate(kTextContext, "未连接对讲机!").isEmpty());
    EXPECT_EQ(shownText(noRadio), noRadio);

    ASSERT_TRUE(useLanguage(app, Language::English));
    EXPECT_EQ(shownText(noRadio), QStringLiteral("No radio connected!"));
    // A value that is no text of ours stays as it is.
    EXPECT_EQ(shownText(QStringLiteral("CH01 测试")), QStringLiteral("CH01 测试"));
    qDeleteAll(app.findChildren<QTranslator*>());
    EXPECT_EQ(shownText(noRadio), noRadio);
}

// A message made of a fixed text, a reason and a file reads English line by line, the reason
// already in the user's language where it was made.
TEST(Language, MessagesOfSeveralLinesAreTranslatedLineByLine) {
    QCoreApplication& app = *QCoreApplication::instance();
    ASSERT_TRUE(useLanguage(app, Language::English));
    const auto message = [] {
        return QStringLiteral("文件保存失败!\n%1\n/tmp/a.zml")
            .arg(storage::FileResult(storage::FileProblem::DiskFull, {}).reason());
    };
    EXPECT_EQ(shownText(message()),
              QStringLiteral("The file could not be saved!\nthe disk is full\n/tmp/a.zml"));
    qDeleteAll(app.findChildren<QTranslator*>());
    EXPECT_EQ(shownText(message()), QStringLiteral("文件保存失败!\n磁盘已满\n/tmp/a.zml"));
}

}  // namespace
}  // namespace zq::i18n
