// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace zq::app {

// The page the help opens at.
inline const QString kHelpHomeTopic = QStringLiteral("概述.htm");

// The folder of help pages the program uses: "help" beside the executable when it exists (the
// build folder, a copied program), else "../share/zq572/help" from the executable's folder (an
// installed package). When neither exists, the first: the help window then names it in its
// report of the missing page.
QString defaultHelpFolder();
// The same choice for a program in programFolder.
QString helpFolderFor(const QString& programFolder);

// The help: a window of its own with the pages of a folder of HTML files, links between them,
// back, forward and home. A page that is not there (a missing folder, a link to a page that was
// never written) shows a short report inside the window instead; nothing is modal. Links to
// web addresses open in the desktop's browser.
class HelpWindow : public QWidget {
    Q_OBJECT

  public:
    explicit HelpWindow(QString helpFolder, QWidget* parent = nullptr);

    // Opens the page fileName of the help folder ("概述.htm"). The caller shows the window.
    void showTopic(const QString& fileName);

    const QString& helpFolder() const { return helpFolder_; }

    // The shown page's title in the user's language.
    QString pageTitle() const;

  private:
    void showPageTitle();

    QString helpFolder_;
    QTextBrowser* browser_;
    QPushButton* backButton_;
    QPushButton* forwardButton_;
    QPushButton* homeButton_;
};

}  // namespace zq::app
