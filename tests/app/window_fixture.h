// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/main_window.h"
#include "app/window_dialogs.h"
#include "tests/support/recording_prompter.h"
#include "tests/support/temp_folder.h"

#include <QComboBox>
#include <QDialog>
#include <QPrinter>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zq::test_support {

// Answers the window's file and printer dialogs from queues and records each one asked.
class ScriptedDialogs final : public app::WindowDialogs {
  public:
    struct Asked {
        QString kind;  // "open", "save", "print", "modal" (with the window's name as title)
        QString title;
        QString filter;
        friend bool operator==(const Asked&, const Asked&) = default;
    };

    std::optional<QString> openFileName(const QString& title, const QString& filter) override {
        asked.push_back({QStringLiteral("open"), title, filter});
        return next();
    }
    std::optional<QString> saveFileName(const QString& title, const QString& filter) override {
        asked.push_back({QStringLiteral("save"), title, filter});
        return next();
    }
    bool setUpPrinter(QPrinter& printer) override {
        asked.push_back({QStringLiteral("print"), {}, {}});
        const std::optional<QString> pdf = next();
        if (!pdf) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(*pdf);
        return true;
    }

    // The window's own modal windows are recorded and handed to `onModal`, which may show them
    // (not modal) and work them as a user would.
    void runModal(QDialog& dialog) override {
        asked.push_back({QStringLiteral("modal"), dialog.objectName(), {}});
        if (onModal) onModal(dialog);
    }
    std::function<void(QDialog&)> onModal;
    bool showFolder(const QString& path) override {
        asked.push_back({QStringLiteral("folder"), path, {}});
        return fileManagerStarts;
    }
    bool fileManagerStarts = true;

    // The next dialog is answered with `path` (a PDF file for the printer), or cancelled.
    void answer(const QString& path) { answers.push_back(path); }
    void cancel() { answers.push_back(QString()); }

    std::vector<Asked> asked;

  private:
    // Dialogs beyond the answers given are cancelled.
    std::optional<QString> next() {
        if (answers.empty()) return std::nullopt;
        const QString path = answers.front();
        answers.pop_front();
        if (path.isNull()) return std::nullopt;
        return path;
    }

    std::deque<QString> answers;  // a null text cancels
};

// A main window with its settings in a folder of its own; COM1 stands for `com1Device`.
struct WindowUnderTest {
    explicit WindowUnderTest(const QString& com1Device = QStringLiteral("/nonexistent/ttyZQ")) {
        writeAll(settings.file(QStringLiteral("ports.conf")),
                 QStringLiteral("COM1=%1\n").arg(com1Device).toUtf8());
        window = another();
    }

    // One more window on the same folders (the next start), its files read and written through
    // `calls` (the system's own when none).
    std::unique_ptr<app::MainWindow> another(const storage::SystemCalls* calls = nullptr) {
        return std::make_unique<app::MainWindow>(
            app::MainWindowSetup{prompter,
                                 dialogs,
                                 {settings.path(), settings.path()},
                                 settings.file("help"),
                                 settings.file("data"),
                                 calls});
    }

    template <typename W>
    W* find(const QString& name) const {
        W* widget = window->findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    TempFolder settings;
    RecordingPrompter prompter;
    ScriptedDialogs dialogs;
    std::unique_ptr<app::MainWindow> window;
};

}  // namespace zq::test_support
