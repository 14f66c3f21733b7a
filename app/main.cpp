// zq572: the programming window. Starts with the splash, then the main window.
//
//     zq572 [--no-splash] [--settings-folder DIR] [--data-folder DIR] [--screenshot FILE.png]
//           [--lang zh|en] [FILE.zml]

#include "app/artwork.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/message_box_prompter.h"
#include "app/running_marker.h"
#include "app/screen_font.h"
#include "app/splash_window.h"
#include "app/window_dialogs.h"
#include "i18n/language.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

using zq::app::MainWindow;

// For --screenshot, which runs without anyone to answer a box: messages go to stderr and
// questions are answered Cancel.
class StderrPrompter final : public zq::editor::Prompter {
  public:
    bool askOkCancel(const QString& text, const QString& title) override {
        std::fprintf(stderr, "zq572: %s: %s (Cancel)\n", qPrintable(title), qPrintable(text));
        return false;
    }
    void tell(const QString& text, const QString& title, zq::editor::MessageIcon) override {
        std::fprintf(stderr, "zq572: %s: %s\n", qPrintable(title), qPrintable(text));
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zq572"));
    QApplication::setWindowIcon(zq::app::programIcon());
    zq::app::useScreenFont();
    const zq::app::RunningMarker running;

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("ZQ-572 programming window"));
    parser.addHelpOption();
    const QCommandLineOption noSplash(QStringLiteral("no-splash"),
                                      QStringLiteral("Open the main window at once."));
    const QCommandLineOption settingsFolder(
        QStringLiteral("settings-folder"),
        QStringLiteral("Keep Zemlo.dat and ports.conf in DIR instead of the program's folders."),
        QStringLiteral("DIR"));
    const QCommandLineOption dataFolder(
        QStringLiteral("data-folder"),
        QStringLiteral("Keep the history and calibration records in DIR instead of the user's "
                       "data folder."),
        QStringLiteral("DIR"));
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("Read the radio, save a picture of the main window to FILE and exit."),
        QStringLiteral("FILE"));
    const QCommandLineOption language(
        QStringLiteral("lang"),
        QStringLiteral("Speak LANG (zh or en) instead of the language the system's locale gives."),
        QStringLiteral("LANG"));
    parser.addOptions({noSplash, settingsFolder, dataFolder, screenshot, language});
    parser.addPositionalArgument(QStringLiteral("FILE.zml"),
                                 QStringLiteral("Open this configuration file in the window."),
                                 QStringLiteral("[FILE.zml]"));
    // The language is taken out as zq572ctl takes it; the parser only lists it in --help.
    QStringList arguments = QCoreApplication::arguments();
    const zq::i18n::LanguageOption spoken =
        zq::i18n::takeLanguageOption(arguments, zq::i18n::systemMessagesLocale());
    parser.process(arguments);
    if (!spoken.error.isEmpty()) {
        std::fprintf(stderr, "zq572: %s\n", qPrintable(spoken.error));
        return 2;
    }
    // Before the first window: every caption is translated as the widget is made.
    if (!zq::i18n::useLanguage(app, spoken.language))
        std::fprintf(stderr,
                     "zq572: the English texts cannot be loaded; the window speaks Chinese\n");

    const bool takingScreenshot = parser.isSet(screenshot);
    const QStringList filesGiven = parser.positionalArguments();
    if (filesGiven.size() > 1) {
        std::fprintf(stderr, "zq572: one file at a time\n");
        return 2;
    }
    zq::app::MessageBoxPrompter boxes;
    StderrPrompter printed;
    zq::app::QtWindowDialogs dialogs;
    zq::link::SettingsFolders folders = zq::link::SettingsFolders::standard();
    if (parser.isSet(settingsFolder)) {
        const QString dir = QDir(parser.value(settingsFolder)).absolutePath();
        folders = {dir, dir};
    }
    const zq::app::MainWindowSetup setup{
        takingScreenshot ? static_cast<zq::editor::Prompter&>(printed) : boxes, dialogs, folders,
        zq::app::defaultHelpFolder(),
        parser.isSet(dataFolder)
            ? QDir(parser.value(dataFolder)).absolutePath()
            : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)};

    std::unique_ptr<MainWindow> window;
    const auto showMainWindow = [&] {
        window = std::make_unique<MainWindow>(setup);
        boxes.setParent(window.get());
        dialogs.setParent(window.get());
        QObject::connect(window.get(), &MainWindow::exitRequested, &app,
                         [] { QCoreApplication::exit(0); });
        window->show();
        // Edits the last run did not save are offered back once the window is up; a picture
        // taken with --screenshot, or a start with a file to open, leaves them for the next
        // ordinary start.
        if (takingScreenshot) return;
        if (!filesGiven.isEmpty()) {
            const QString path = QFileInfo(filesGiven.front()).absoluteFilePath();
            QTimer::singleShot(0, window.get(), [&window, path] { window->openFileAt(path); });
        } else {
            QTimer::singleShot(0, window.get(), [&window] { window->offerRecovery(); });
        }
    };

    if (takingScreenshot) {
        showMainWindow();
        QTimer::singleShot(0, window.get(), [&] {
            const bool read = window->readFromRadio() == zq::transfer::TransferResult::Success;
            const bool saved = window->grab().save(parser.value(screenshot));
            if (!saved)
                std::fprintf(stderr, "zq572: cannot write %s\n",
                             qPrintable(parser.value(screenshot)));
            QCoreApplication::exit(read && saved ? 0 : 1);
        });
        return QApplication::exec();
    }

    std::unique_ptr<zq::app::SplashWindow> splash;
    if (parser.isSet(noSplash)) {
        showMainWindow();
    } else {
        splash = std::make_unique<zq::app::SplashWindow>(showMainWindow);
        splash->show();
    }
    return QApplication::exec();
}
