// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codec/radio_replies.h"
#include "model/radio_configuration.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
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
        // The radio's memory kept beside it (memoryPathOf(path)), when it was.
        QString memoryPath;
        QString
            error;  // empty on success: what went wrong ("PATH: reason"), in the user's language
        bool ok() const { return error.isEmpty(); }
    };
    // A read gives `replies` too: the radio's memory as it answered is kept beside the
    // configuration (radio_memory_text.h), read-only as well, with `notes` as its last comment
    // lines, so that a code the configuration cannot hold is never lost.
    Kept keep(const model::RadioConfiguration& config, HistoryEvent event, const QString& port,
              const codec::RadioReplies* replies = nullptr, const QStringList& notes = {});

    // The radio's memory kept with the newest read whose configuration file holds exactly
    // `configuration` (a file's bytes); nothing when no read kept such a file with its memory.
    std::optional<codec::RadioReplies> memoryOfRead(const QByteArray& configuration) const;

    // The paths of the kept files, newest first; at most `count`.
    std::vector<QString> newest(int count) const;

    const QString& folder() const { return folder_; }

  private:
    QString folder_;
    std::function<QDateTime()> now_;
    const storage::SystemCalls* calls_;
};

// The radio's memory kept beside a history file: "…-read-ttyUSB0.zml" has
// "…-read-ttyUSB0.memory.txt".
QString memoryPathOf(const QString& historyFile);

// A port as part of a file name: the device's own name ("ttyUSB0", "COM3"), with anything a
// file name should not hold replaced.
QString portFileNamePart(const QString& port);

// The history folder below a user's data folder; none (empty) without a data folder.
QString historyFolder(const QString& dataFolder);

}  // namespace zq::files
