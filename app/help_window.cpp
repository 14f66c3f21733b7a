// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_window.h"

#include "app/screen_fit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

namespace zq::app {

namespace {

// A browser that answers a page it cannot find with a report of its own, so that a missing
// page reads as a page (with working Back and Home) instead of an empty view.
class HelpBrowser : public QTextBrowser {
  public:
    HelpBrowser(QString helpFolder, QWidget* parent)
        : QTextBrowser(parent), helpFolder_(std::move(helpFolder)) {}

    // The fallback applies only to HTML resources the base class could not load; images and other
    // resource types are returned as they are, even when invalid.
    QVariant loadResource(int type, const QUrl& name) override {
        QVariant resource = QTextBrowser::loadResource(type, name);
        if (resource.isValid() || type != QTextDocument::HtmlResource) return resource;
        return missingPage(name);
    }

  private:
    QString missingPage(const QUrl& name) const {
        // A local file URL is reported by its own path; any other name is resolved against the
        // help folder, so the report shows where the page was looked for.
        const QString path =
            name.isLocalFile() ? name.toLocalFile() : QDir(helpFolder_).filePath(name.path());
        const QString title = HelpWindow::tr("找不到帮助页面");
        // `%1` is used twice, once for the window title and once for the heading; every argument
        // is HTML-escaped before it is put into the markup.
        return QStringLiteral(
                   "<html><head><title>%1</title></head><body>"
                   "<h2>%1</h2><p>%2</p><p>%3</p></body></html>")
            .arg(title.toHtmlEscaped(),
                 (HelpWindow::tr("找不到帮助页面：") + QDir::toNativeSeparators(path))
                     .toHtmlEscaped(),
                 HelpWindow::tr("帮助页面应放在程序所在文件夹下的 help 文件夹中。"
                                "请重新安装本程序，或把 help 文件夹复制到程序旁边。")
                     .toHtmlEscaped());
    }

    QString helpFolder_;
};

// The pages' titles, as their <title> elements give them. The window's title names the page in
// the user's language; the pages themselves are Chinese. A page added without its title here
// keeps its Chinese title (a test reports it).
[[maybe_unused]] constexpr const char* kPageTitles[] = {
    QT_TRANSLATE_NOOP("zq::app::HelpWindow", "概述"),
    QT_TRANSLATE_NOOP("zq::app::HelpWindow", "读频"),
    QT_TRANSLATE_NOOP("zq::app::HelpWindow", "写频"),
    QT_TRANSLATE_NOOP("zq::app::HelpWindow", "信道编辑"),
    QT_TRANSLATE_NOOP("zq::app::HelpWindow", "功能与扫描设置"),
    QT_TRANSLATE_NOOP("zq::app::HelpWindow", "文件"),
    QT_TRANSLATE_NOOP("zq::app::HelpWindow", "打印"),
    QT_TRANSLATE_NOOP("zq::app::HelpWindow", "调试模式"),
    QT_TRANSLATE_NOOP("zq::app::HelpWindow", "连接与端口"),
    QT_TRANSLATE_NOOP("zq::app::HelpWindow", "消息"),
    QT_TRANSLATE_NOOP("zq::app::HelpWindow", "命令行工具 zq572ctl"),
};

}  // namespace

// Example: a program folder of `/opt/zq572/bin` checks `/opt/zq572/bin/help`, then
// `/opt/zq572/share/zq572/help` (`cleanPath` folds the ".."). If neither is a directory, the first
// path is returned.
QString helpFolderFor(const QString& programFolder) {
    const QDir folder(programFolder);
    const QStringList candidates{
        QDir::cleanPath(folder.filePath(QStringLiteral("help"))),
        QDir::cleanPath(folder.filePath(QStringLiteral("../share/zq572/help"))),
    };
    for (const QString& candidate : candidates)
        if (QFileInfo(candidate).isDir()) return candidate;
    return candidates.front();
}

QString defaultHelpFolder() {
    return helpFolderFor(QCoreApplication::applicationDirPath());
}

HelpWindow::HelpWindow(QString helpFolder, QWidget* parent)
    : QWidget(parent, Qt::Window),
      helpFolder_(std::move(helpFolder)),
      browser_(new HelpBrowser(helpFolder_, this)),
      backButton_(new QPushButton(tr("后退"), this)),
      forwardButton_(new QPushButton(tr("前进"), this)),
      homeButton_(new QPushButton(tr("主页"), this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("帮助"));
    setWindowIcon(QIcon(QStringLiteral(":/images/zq572.svg")));

    browser_->setObjectName(QStringLiteral("helpBrowser"));
    browser_->setOpenExternalLinks(true);
    // The search path lets relative links and bare file names in the pages resolve inside the help
    // folder.
    browser_->setSearchPaths({helpFolder_});
    backButton_->setObjectName(QStringLiteral("backButton"));
    forwardButton_->setObjectName(QStringLiteral("forwardButton"));
    homeButton_->setObjectName(QStringLiteral("homeButton"));
    // Both buttons start disabled; the `backwardAvailable` and `forwardAvailable` connections
    // below enable them once there is history to move through.
    backButton_->setEnabled(false);
    forwardButton_->setEnabled(false);
    for (QPushButton* button : {backButton_, forwardButton_, homeButton_})
        button->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(backButton_);
    buttons->addWidget(forwardButton_);
    buttons->addWidget(homeButton_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);

    connect(backButton_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forwardButton_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    // Home goes through `showTopic`, so it resolves the page against the help folder like any
    // other topic.
    connect(homeButton_, &QPushButton::clicked, this, [this] { showTopic(kHelpHomeTopic); });
    // The title follows every page change, including Back, Forward and links followed inside the
    // pages.
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::showPageTitle);
    connect(browser_, &QTextBrowser::backwardAvailable, backButton_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forwardButton_, &QPushButton::setEnabled);

    resize(withinScreen(*this, QSize(760, 600)));
}

QString HelpWindow::pageTitle() const {
    // The page's document title is the translation key: a title listed in `kPageTitles` comes back
    // in the user's language, and any other comes back unchanged, as `tr` returns its source text
    // when it has no translation.
    return tr(browser_->documentTitle().toUtf8().constData());
}

void HelpWindow::showPageTitle() {
    const QString page = pageTitle();
    // A page with no `<title>` leaves the plain window title, without an empty " - " suffix.
    setWindowTitle(page.isEmpty() ? tr("帮助") : tr("帮助 - %1").arg(page));
}

void HelpWindow::showTopic(const QString& fileName) {
    // The name is made absolute against the help folder; if the file does not exist, loading falls
    // through to `HelpBrowser::missingPage`, which shows its report.
    browser_->setSource(QUrl::fromLocalFile(QDir(helpFolder_).absoluteFilePath(fileName)));
}

}  // namespace zq::app
