// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

class QDialog;
class QPrinter;
class QWidget;

namespace zq::app {

// The file and printer dialogs the main window asks. The window is given one, so tests answer
// them without showing a dialog.
class WindowDialogs {
  public:
    virtual ~WindowDialogs() = default;
    // A path to open, or nothing when the user cancelled.
    virtual std::optional<QString> openFileName(const QString& title, const QString& filter) = 0;
    // A path to save to, or nothing when the user cancelled. No extension is added, and
    // replacing a file is not asked about.
    virtual std::optional<QString> saveFileName(const QString& title, const QString& filter) = 0;
    // The printer dialog on `printer`; false when the user cancelled.
    virtual bool setUpPrinter(QPrinter& printer) = 0;
    // A window of the program's own (About, the service-mode login, the calibration window),
    // modal over the main window; returns when it has closed.
    virtual void runModal(QDialog& dialog) = 0;
    // Shows a folder in the desktop's file manager; false when no file manager could be
    // started.
    virtual bool showFolder(const QString& path) = 0;
};

// Qt's own dialogs, over `parent`.
class QtWindowDialogs final : public WindowDialogs {
  public:
    void setParent(QWidget* parent) { parent_ = parent; }
    std::optional<QString> openFileName(const QString& title, const QString& filter) override;
    std::optional<QString> saveFileName(const QString& title, const QString& filter) override;
    bool setUpPrinter(QPrinter& printer) override;
    void runModal(QDialog& dialog) override;
    bool showFolder(const QString& path) override;

  private:
    QWidget* parent_ = nullptr;
    QString folder_;  // the folder of the last file chosen, where the next dialog starts
};

}  // namespace zq::app
