// SPDX-License-Identifier: GPL-3.0-or-later
// zq572: the programming window. Starts with the splash, then the main window.
//
//     zq572 [--no-splash] [--settings-folder DIR] [--data-folder DIR] [--screenshot FILE.png]
//           [--lang zh|en] [FILE.zml]
//     zq572 --help | --version

#include "app/artwork.h"
#include "app/end_requests.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/message_box_prompter.h"
#include "app/running_marker.h"
#include "app/screen_font.h"
#include "app/splash_window.h"
#include "app/window_dialogs.h"
#include "files/picture_file.h"
#include "i18n/language.h"
#include "storage/user_folders.h"
#include "zq572_version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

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

// The window's command line, also for --help, which is answered before there is a window.
struct WindowOptions {
    WindowOptions() {
        parser.setApplicationDescription(QStringLiteral("ZQ-572 programming window"));
        parser.addHelpOption();
        parser.addOption(version);
        parser.addOptions({noSplash, settingsFolder, dataFolder, screenshot, language});
        parser.addPositionalArgument(QStringLiteral("FILE.zml"),
                                     QStringLiteral("Open this configuration file in the window."),
                                     QStringLiteral("[FILE.zml]"));
    }

    QCommandLineParser parser;
    const QCommandLineOption version{{QStringLiteral("V"), QStringLiteral("version")},
                                     QStringLiteral("Displays version information.")};
    const QCommandLineOption noSplash{QStringLiteral("no-splash"),
                                      QStringLiteral("Open the main window at once.")};
    const QCommandLineOption settingsFolder{
        QStringLiteral("settings-folder"),
        QStringLiteral("Keep Zemlo.dat and ports.conf in DIR instead of the program's folders."),
        QStringLiteral("DIR")};
    const QCommandLineOption dataFolder{
        QStringLiteral("data-folder"),
        QStringLiteral("Keep the history and calibration records in DIR instead of the user's "
                       "data folder."),
        QStringLiteral("DIR")};
    const QCommandLineOption screenshot{
        QStringLiteral("screenshot"),
        QStringLiteral("Read the radio, save a picture of the main window to FILE and exit."),
        QStringLiteral("FILE")};
    const QCommandLineOption language{
        QStringLiteral("lang"),
        QStringLiteral("Speak LANG (zh or en) instead of the language the system's locale gives."),
        QStringLiteral("LANG")};
};

// --help and --version are answered before the window's application object is made, which
// needs a display: manual pages are made from them on build machines that have none. Nothing
// when neither is asked for.
std::optional<int> answerWithoutWindow(int argc, char** argv) {
    bool help = false;
    bool version = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") break;
        help = help || argument == "-h" || argument == "--help" || argument == "-?" ||
               argument == "--help-all";
        version = version || argument == "-V" || argument == "--version";
    }
    if (!help && !version) return std::nullopt;
    const QCoreApplication core(argc, argv);
    if (help) {
        // The usage line names the program as it is installed, not the path it was started by.
        QString text = WindowOptions().parser.helpText();
        const QString started = QCoreApplication::arguments().constFirst();
        const QString usage = QStringLiteral("Usage: ");
        if (text.startsWith(usage + started))
            text.replace(usage.size(), started.size(), QStringLiteral("zq572"));
        std::fputs(qPrintable(text), stdout);
    } else {
        std::printf("zq572 %s\n", zq::kProgramVersion);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> status = answerWithoutWindow(argc, argv)) return *status;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zq572"));
    QApplication::setWindowIcon(zq::app::programIcon());
    zq::app::useScreenFont();
    const zq::app::RunningMarker running;

    WindowOptions options;
    QCommandLineParser& parser = options.parser;
    const QCommandLineOption& noSplash = options.noSplash;
    const QCommandLineOption& settingsFolder = options.settingsFolder;
    const QCommandLineOption& dataFolder = options.dataFolder;
    const QCommandLineOption& screenshot = options.screenshot;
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
        parser.isSet(dataFolder) ? QDir(parser.value(dataFolder)).absolutePath()
                                 : zq::storage::userDataFolder().path};

    std::unique_ptr<MainWindow> window;
    // A logout, a closed terminal or a system going down ends the window the way its close box
    // would, but without leaving a write half-done; before there is a window, nothing is lost.
    zq::app::EndRequests endRequests;
    QObject::connect(&endRequests, &zq::app::EndRequests::signalled, &app, [&window] {
        if (window)
            window->endOnSignal();
        else
            QCoreApplication::exit(0);
    });
    QObject::connect(
        &endRequests, &zq::app::EndRequests::sessionEnding, &app,
        [&window] {
            if (window) window->keepForSessionEnd();
        },
        Qt::DirectConnection);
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
            QTimer::singleShot(0, window.get(), [&window, path] {
                window->tellEarlierPartialWrite();
                window->openFileAt(path);
            });
        } else {
            QTimer::singleShot(0, window.get(), [&window] {
                window->tellEarlierPartialWrite();
                window->offerRecovery();
            });
        }
    };

    if (takingScreenshot) {
        showMainWindow();
        QTimer::singleShot(0, window.get(), [&] {
            const bool read = window->readFromRadio() == zq::transfer::TransferResult::Success;
            const QString picture = parser.value(screenshot);
            const zq::storage::FileResult saved =
                zq::files::savePicture(window->grab().toImage(), picture);
            if (!saved.ok())
                std::fprintf(stderr, "zq572: cannot write %s: %s\n",
                             qPrintable(QDir::toNativeSeparators(picture)),
                             qPrintable(saved.reason()));
            QCoreApplication::exit(read && saved.ok() ? 0 : 1);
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
