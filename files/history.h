// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/radio_configuration.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

namespace zq::storage {
class SystemCalls;
}

namespace zq::files {

// Why a configuration is kept.
enum class HistoryEvent {
    Read,   // what a radio held, read from it
    Write,  // what is about to be written into a radio
};

// Every configuration read from a radio and every one about to be written into a radio, kept
// as an ordinary configuration file, so that nothing a radio held is ever lost. Files are named
// by date, time, event and port ("20261213-140501-read-ttyUSB0.zml"), never replace one another
// (two in the same second get "-2", "-3", ...), and are marked read-only like saved files. A
// file is complete and on the disk before it appears under its name; nothing is written
// through a symbolic link, and a history folder that is itself a link is refused.
class History {
  public:
    // `folder` is created when the first file is kept. The files are written through `calls`
    // (the system's own when none), which must outlive the history.
    explicit History(QString folder, std::function<QDateTime()> now = &QDateTime::currentDateTime,
                     const storage::SystemCalls* calls = nullptr);

    struct Kept {
        QString path;  // the file written, when it was
        QString
            error;  // empty on success: what went wrong ("PATH: reason"), in the user's language
        bool ok() const { return error.isEmpty(); }
    };
    Kept keep(const model::RadioConfiguration& config, HistoryEvent event, const QString& port);

    // The paths of the kept files, newest first; at most `count`.
    std::vector<QString> newest(int count) const;

    const QString& folder() const { return folder_; }

  private:
    QString folder_;
    std::function<QDateTime()> now_;
    const storage::SystemCalls* calls_;
};

// A port as part of a file name: the device's own name ("ttyUSB0", "COM3"), with anything a
// file name should not hold replaced.
QString portFileNamePart(const QString& port);

// The history folder below a user's data folder; none (empty) without a data folder.
QString historyFolder(const QString& dataFolder);

}  // namespace zq::files
