// SPDX-License-Identifier: GPL-3.0-or-later
// zq572ctl as a user starts it: the language follows the locale, --lang chooses, and the texts
// the tool shares with the window (captions, values, the lines of a difference) follow too.
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

struct ToolRun {
    QString out;
    QString err;
    int status = -1;
};

ToolRun runTool(const QStringList& arguments, const QString& lang) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), lang);
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(ZQ572CTL_PROGRAM), arguments);
    if (!tool.waitForFinished(30000)) return {};
    // Windows ends the lines of text output with CR LF.
    const auto text = [](const QByteArray& bytes) {
        return QString::fromUtf8(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    };
    return {text(tool.readAllStandardOutput()), text(tool.readAllStandardError()), tool.exitCode()};
}

const QString kGolden = QStringLiteral(ZQ_GOLDEN_DIR);

TEST(CliLanguage, FollowsTheLocaleUnlessTold) {
    const struct {
        const char* lang;
        QStringList options;
        const char* firstLine;
    } cases[] = {
    // Windows has no C locale; Wine, which turns LANG into the Windows locale, makes it English.
#ifndef Q_OS_WIN
        {"C", {}, "机型："},
        {"C.UTF-8", {}, "机型："},
#endif
        {"zh_CN.UTF-8", {}, "机型："},
        {"en_US.UTF-8", {}, "Model:"},
        {"en_US.UTF-8", {"--lang", "zh"}, "机型："},
        {"C.UTF-8", {"--lang=en"}, "Model:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang + (" " + c.options.join(' ')).toStdString());
        const ToolRun run =
            runTool(c.options + QStringList{"show", kGolden + "/all_kinds.zml"}, c.lang);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.startsWith(QString::fromUtf8(c.firstLine))) << run.out.toStdString();
    }
}

TEST(CliLanguage, DifferencesAndFailuresSpeakEnglish) {
    const ToolRun diff =
        runTool({"--lang", "en", "diff", kGolden + "/all_kinds.zml", kGolden + "/new.zml"},
                QStringLiteral("C.UTF-8"));
    EXPECT_EQ(diff.status, 1) << diff.err.toStdString();
    EXPECT_TRUE(diff.out.contains(QStringLiteral("Squelch level: A 3, B 5\n")))
        << diff.out.toStdString();
    EXPECT_TRUE(diff.out.contains(QStringLiteral("CH03 TX tone: A 250.3, B (empty)\n")))
        << diff.out.toStdString();

    const ToolRun missing =
        runTool({"--lang", "en", "show", kGolden + "/missing.zml"}, QStringLiteral("C.UTF-8"));
    EXPECT_NE(missing.status, 0);
    EXPECT_TRUE(missing.err.startsWith(QStringLiteral("The radio file could not be opened!")))
        << missing.err.toStdString();

    const ToolRun wrong =
        runTool({"--lang", "fr", "show", kGolden + "/all_kinds.zml"}, QStringLiteral("C.UTF-8"));
    EXPECT_EQ(wrong.status, 2);
    EXPECT_TRUE(wrong.err.contains(QStringLiteral("--lang"))) << wrong.err.toStdString();
}

}  // namespace
