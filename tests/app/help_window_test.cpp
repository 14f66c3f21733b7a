// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help_window.h"
#include "tests/app/spoken_language.h"
#include "tests/support/temp_folder.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using zq::app::helpFolderFor;
using zq::app::HelpWindow;
using zq::app::kHelpHomeTopic;
using zq::test_support::readAll;
using zq::test_support::TempFolder;
using zq::test_support::writeAll;

namespace {

// Folders fixed at build time: the help pages as written, the copy beside the built program that
// the window reads, and the source images. kMissingReport is the text the window shows in front of
// the path of a page it cannot find.
const QString kSourceHelp = QStringLiteral(ZQ_HELP_SOURCE_DIR);
const QString kBuiltHelp = QStringLiteral(ZQ_HELP_BUILD_DIR);
const QString kImagesFolder = QStringLiteral(ZQ_IMAGES_SOURCE_DIR);
const QString kMissingReport = QStringLiteral("找不到帮助页面：");

// File names only, sorted by name, so pages are visited in a stable order.
QStringList helpPages() {
    return QDir(kSourceHelp).entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name);
}

std::optional<QString> strictUtf8(const QByteArray& bytes) {
    // A stateless decoder treats the bytes as one whole. Any invalid sequence sets hasError() and
    // yields no text, rather than letting replacement characters pass as UTF-8.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

// Collects capture group 1 of every match, ignoring case; on "<TITLE>概述</TITLE>" the title pattern
// gives ["概述"].
QStringList matches(const QString& text, const QString& pattern) {
    QStringList found;
    const QRegularExpression expression(pattern, QRegularExpression::CaseInsensitiveOption);
    for (auto it = expression.globalMatch(text); it.hasNext();) found << it.next().captured(1);
    return found;
}

// The anchors a page offers to links with a fragment, as Qt reads the page.
QStringList anchorNames(const QString& html) {
    // Reading the page through QTextDocument keeps only the anchors Qt's HTML reader records in
    // character formats, which are the ones a fragment can scroll to. Every fragment of every
    // block is searched.
    QTextDocument document;
    document.setHtml(html);
    QStringList names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            names << it.fragment().charFormat().anchorNames();
    return names;
}

QString pageText(const QString& file) {
    // A page that is not valid UTF-8 reads as an empty string, which offers no anchors and no
    // links.
    return strictUtf8(readAll(QDir(kSourceHelp).filePath(file))).value_or(QString());
}

class HelpWindowTest : public ::testing::Test {
  protected:
    // May run more than once in a test. Assigning window_ destroys the previous window, and the
    // four child pointers are looked up afresh by object name before the window is shown.
    void open(const QString& folder) {
        window_ = std::make_unique<HelpWindow>(folder);
        browser_ = window_->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
        back_ = window_->findChild<QPushButton*>(QStringLiteral("backButton"));
        forward_ = window_->findChild<QPushButton*>(QStringLiteral("forwardButton"));
        home_ = window_->findChild<QPushButton*>(QStringLiteral("homeButton"));
        ASSERT_TRUE(browser_ && back_ && forward_ && home_);
        window_->show();
    }

    // Only the file name of the browser's source, so a page compares equal whichever folder it was
    // loaded from.
    QString shownFile() const { return QFileInfo(browser_->source().toLocalFile()).fileName(); }
    QString shownText() const { return browser_->toPlainText(); }

    // Follows the first link of the page as a keyboard user does: Tab to it, then Enter.
    void followFirstLink() {
        // The browser needs the focus first. Tab then moves the link focus inside QTextBrowser to
        // its first anchor, and Return activates it as a click would.
        browser_->setFocus();
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(browser_, &tab);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(browser_, &enter);
    }

    std::unique_ptr<HelpWindow> window_;
    QTextBrowser* browser_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* forward_ = nullptr;
    QPushButton* home_ = nullptr;
};

TEST_F(HelpWindowTest, EveryPageLoadsAndEveryLinkLeadsToAPageOfTheHelp) {
    const QStringList pages = helpPages();
    ASSERT_TRUE(pages.contains(kHelpHomeTopic)) << qPrintable(kSourceHelp);
    open(kBuiltHelp);
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        // The source bytes are read once: they are decoded for the checks below and compared byte
        // for byte with the built copy.
        const QByteArray bytes = readAll(QDir(kSourceHelp).filePath(page));
        const std::optional<QString> text = strictUtf8(bytes);
        ASSERT_TRUE(text) << "not UTF-8";
        EXPECT_TRUE(
            text->contains(QStringLiteral("<meta charset=\"utf-8\">"), Qt::CaseInsensitive));
        // The program reads the copy beside it.
        EXPECT_EQ(readAll(QDir(kBuiltHelp).filePath(page)), bytes) << "copy in the build differs";

        window_->showTopic(page);
        EXPECT_EQ(shownFile(), page);
        // Menu names read as the menus show them: "帮助(H)", never with the access-key marker.
        const QRegularExpression marker(QStringLiteral("\\(&[^)]*\\)"));
        EXPECT_FALSE(shownText().contains(marker))
            << shownText().mid(shownText().indexOf(marker) - 10, 20).toStdString();
        // The page itself, not the report of a missing one.
        const QStringList title = matches(*text, QStringLiteral("<title>([^<]+)</title>"));
        ASSERT_EQ(title.size(), 1);
        EXPECT_EQ(browser_->documentTitle(), title.front());

        // Only double-quoted href values are found. http and https links are left out; every other
        // link must be relative and name a file in the source folder.
        for (const QString& href : matches(*text, QStringLiteral("href=\"([^\"]*)\""))) {
            SCOPED_TRACE(href.toStdString());
            const QUrl url(href);
            if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
                continue;
            // Relative, so the pages work wherever the folder is installed.
            EXPECT_TRUE(url.scheme().isEmpty() && url.isRelative() && !href.startsWith('/'));
            // A fragment-only link such as "#x" has an empty path and points into this page. For
            // "a.htm#b", the file a.htm must exist and Qt must find the anchor b in it.
            const QString target = url.path().isEmpty() ? page : url.path();
            EXPECT_TRUE(QFileInfo(QDir(kSourceHelp).filePath(target)).isFile());
            if (url.hasFragment()) {
                EXPECT_TRUE(anchorNames(pageText(target)).contains(url.fragment()));
            }
        }
    }
}

// The window's title names the page in the user's language; a page whose title has no English
// would show it in Chinese.
TEST_F(HelpWindowTest, EveryPageIsNamedInEnglishWhenTheUserReadsEnglish) {
    // Held in a unique_ptr so the English setting ends at the reset below, before the last topic
    // is shown in Chinese. Each page's window title must be "Help - " followed by its page title.
    auto english = std::make_unique<zq::test_support::SpokenLanguage>(zq::i18n::Language::English);
    open(kBuiltHelp);
    for (const QString& page : helpPages()) {
        SCOPED_TRACE(page.toStdString());
        window_->showTopic(page);
        EXPECT_EQ(window_->windowTitle(), QStringLiteral("Help - ") + window_->pageTitle());
        const QString title = window_->pageTitle();
        EXPECT_FALSE(zq::test_support::hasChinese(title)) << title.toStdString();
    }
    english.reset();
    window_->showTopic(kHelpHomeTopic);
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("帮助 - 概述"));
}

TEST_F(HelpWindowTest, OverviewOpensAndLinksToEveryOtherPage) {
    open(kBuiltHelp);
    window_->showTopic(kHelpHomeTopic);
    EXPECT_EQ(shownFile(), kHelpHomeTopic);
    EXPECT_FALSE(shownText().contains(kMissingReport));

    QStringList linked;
    // The pattern stops at the first quote or '#', so "a.htm#b" counts as a link to a.htm. Only
    // anchors written exactly as <a href=" are counted.
    for (const QString& href :
         matches(pageText(kHelpHomeTopic), QStringLiteral("<a href=\"([^\"#]*)")))
        linked << href;
    for (const QString& page : helpPages())
        if (page != kHelpHomeTopic) {
            EXPECT_TRUE(linked.contains(page)) << page.toStdString();
        }
}

TEST_F(HelpWindowTest, LinksBackForwardAndHome) {
    open(kBuiltHelp);
    window_->showTopic(kHelpHomeTopic);
    // A freshly opened window has no history, so neither back nor forward is enabled.
    EXPECT_FALSE(back_->isEnabled());
    EXPECT_FALSE(forward_->isEnabled());

    followFirstLink();
    const QString linked = shownFile();
    EXPECT_NE(linked, kHelpHomeTopic);
    EXPECT_TRUE(helpPages().contains(linked)) << linked.toStdString();
    EXPECT_TRUE(back_->isEnabled());

    // Back returns to the overview and enables forward; forward and home then move along the same
    // history.
    back_->click();
    EXPECT_EQ(shownFile(), kHelpHomeTopic);
    EXPECT_TRUE(forward_->isEnabled());
    forward_->click();
    EXPECT_EQ(shownFile(), linked);
    home_->click();
    EXPECT_EQ(shownFile(), kHelpHomeTopic);
}

// One way for a page to be missing: whether the folder is created, which topic is asked for,
// whether its first link is then followed, and the file name the report must name.
struct MissingCase {
    const char* name;
    bool folderExists;
    QString topic;
    bool followLink;  // from the topic, to the page it names
    QString missingFile;
};

TEST_F(HelpWindowTest, AMissingFolderOrPageIsReportedInTheWindow) {
    // The first case has no folder at all, the second asks for a topic no file holds, and the
    // third follows the overview's link to a page that was never written.
    const MissingCase cases[] = {
        {"no help folder", false, kHelpHomeTopic, false, kHelpHomeTopic},
        {"no such topic", true, QStringLiteral("无此页.htm"), false, QStringLiteral("无此页.htm")},
        {"link to a page never written", true, kHelpHomeTopic, true, QStringLiteral("没有.htm")},
    };
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own temporary root. The help folder inside it exists only when the
        // case asks for it, and then holds just an overview whose only link names the missing
        // page.
        const TempFolder root;
        const QString folder = root.file(QStringLiteral("help"));
        if (c.folderExists) {
            ASSERT_TRUE(QDir().mkpath(folder));
            ASSERT_TRUE(
                writeAll(QDir(folder).filePath(kHelpHomeTopic),
                         QStringLiteral("<html><head><meta charset=\"utf-8\"><title>概述</title>"
                                        "</head><body><p><a href=\"没有.htm\">没有</a></p>"
                                        "</body></html>")
                             .toUtf8()));
        }
        open(folder);
        window_->showTopic(c.topic);
        if (c.followLink) followFirstLink();

        // The report must carry the full path in the platform's separators, right after
        // kMissingReport. It is shown inside the window with no modal box, and the window stays
        // visible.
        const QString missing = QDir::toNativeSeparators(QDir(folder).filePath(c.missingFile));
        EXPECT_TRUE(shownText().contains(kMissingReport + missing)) << shownText().toStdString();
        EXPECT_TRUE(shownText().contains(QStringLiteral("help")));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(window_->isVisible());
        if (c.followLink) {
            // Back from the report returns to the overview, which then shows normally.
            back_->click();
            EXPECT_EQ(shownFile(), kHelpHomeTopic);
            EXPECT_FALSE(shownText().contains(kMissingReport));
        }
    }
}

// helpFolderFor takes the program's folder, root/bin here. Its help subfolder wins when present,
// the installed share path comes next, and with neither the subfolder beside the program is
// returned. Expected paths pass through cleanPath so they compare equal.
TEST(HelpFolder, BesideTheProgramElseInstalledElseTheFirstCandidate) {
    struct Case {
        const char* name;
        bool besideProgram;
        bool installed;
        const char* expected;  // relative to the root; the program lies in root/bin
    };
    const Case cases[] = {
        {"neither", false, false, "bin/help"},
        {"installed package", false, true, "share/zq572/help"},
        {"beside the program wins", true, true, "bin/help"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder root;
        const QDir dir(root.path());
        ASSERT_TRUE(dir.mkpath(QStringLiteral("bin")));
        if (c.besideProgram) {
            ASSERT_TRUE(dir.mkpath(QStringLiteral("bin/help")));
        }
        if (c.installed) {
            ASSERT_TRUE(dir.mkpath(QStringLiteral("share/zq572/help")));
        }
        EXPECT_EQ(helpFolderFor(dir.filePath(QStringLiteral("bin"))),
                  QDir::cleanPath(dir.filePath(QString::fromLatin1(c.expected))));
    }
}

// Share of the pixels an image paints at all.
double paintedShare(const QImage& image) {
    // Converting to ARGB32 lets qAlpha read each pixel, and a pixel counts as painted when its
    // alpha is above zero. A 16 x 16 pixmap with 64 such pixels gives 64 / 256 = 0.25.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    qsizetype painted = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) painted += qAlpha(argb.pixel(x, y)) > 0;
    return double(painted) / double(argb.width() * argb.height());
}

struct ImageCase {
    const char* file;
    QSize viewBox;
    std::vector<int> iconSizes;  // sizes it is shown at as an icon; none for a picture
};

// Every SVG is loaded from the :/images/ resource and must parse with the view box in the table.
// Pictures are rendered once at that size, and icons at each listed size.
TEST(Images, EveryImageLoadsAndPaintsAtTheSizesItIsShownAt) {
    const ImageCase cases[] = {
        {"zq572.svg", {256, 256}, {16, 32, 256}},
        {"splash.svg", {324, 110}, {}},
        {"about.svg", {112, 33}, {}},
        {"new.svg", {16, 16}, {16, 32}},
        {"open.svg", {16, 16}, {16, 32}},
        {"save.svg", {16, 16}, {16, 32}},
        {"read.svg", {16, 16}, {16, 32}},
        {"write.svg", {16, 16}, {16, 32}},
        {"service.svg", {16, 16}, {16, 32}},
    };
    QStringList tested;
    for (const ImageCase& c : cases) {
        SCOPED_TRACE(c.file);
        tested << QString::fromLatin1(c.file);
        const QString path = QStringLiteral(":/images/") + QString::fromLatin1(c.file);
        QSvgRenderer renderer(path);
        ASSERT_TRUE(renderer.isValid());
        EXPECT_EQ(renderer.viewBox().size(), c.viewBox);
        if (c.iconSizes.empty()) {
            // A picture fills its frame: no transparent corner shows the window behind it.
            QImage image(c.viewBox, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter);
            painter.end();
            EXPECT_EQ(paintedShare(image), 1.0);
        }
        const QIcon icon(path);
        for (const int size : c.iconSizes) {
            SCOPED_TRACE(size);
            // Each icon size must come back as a pixmap of exactly that size with more than a
            // fifth of it painted: at 16 px, more than 51 of 256 pixels.
            const QPixmap pixmap = icon.pixmap(QSize(size, size));
            ASSERT_FALSE(pixmap.isNull());
            EXPECT_EQ(pixmap.size(), QSize(size, size));
            EXPECT_GT(paintedShare(pixmap.toImage()), 0.2);
        }
    }
    // Every image of the folder is in the resource and in the table above.
    for (const QString& file : QDir(kImagesFolder).entryList({QStringLiteral("*.svg")})) {
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral(":/images/") + file)) << file.toStdString();
        EXPECT_TRUE(tested.contains(file)) << file.toStdString();
    }
}

}  // namespace
