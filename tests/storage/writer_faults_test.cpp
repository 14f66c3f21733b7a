// SPDX-License-Identifier: GPL-3.0-or-later
// Each writer of a file the user keeps (the history, the calibration record, a saved
// configuration, an exported channel plan) on a disk that cuts writes short, fills up, fails to
// flush or refuses the move into place: a short write still gives the whole file, and a failure
// is told with its reason, leaves no temporary file and the earlier files exactly as they were.
#include "editor/form_state.h"
#include "files/channel_plan_csv.h"
#include "files/configuration_file.h"
#include "files/history.h"
#include "model/radio_configuration.h"
#include "service/calibration_record.h"
#include "storage/file_result.h"
#include "tests/support/failing_disk.h"
#include "tests/support/recording_prompter.h"
#include "tests/support/temp_folder.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFileInfo>

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace zq {
namespace {

using test_support::DiskFault;
using test_support::FailingDisk;
using test_support::TempFolder;
using test_support::writeAll;

// What a writer reported: whether it failed, and what it told the user.
struct Told {
    bool failed = false;
    QString text;
};

using Calls = const storage::SystemCalls*;

struct Writer {
    const char* name;
    // The earlier files, written with the system's own calls.
    std::function<void(const TempFolder&)> prepare;
    std::function<Told(const TempFolder&, Calls)> write;
};

QDateTime fixedTime() {
    return QDateTime(QDate(2026, 12, 14), QTime(13, 5, 1));
}

Told keptInHistory(const TempFolder& folder, Calls calls) {
    files::History history(folder.file("history"), &fixedTime, calls);
    const files::History::Kept kept =
        history.keep(model::startupConfiguration(), files::HistoryEvent::Read, "/dev/ttyUSB0");
    return {!kept.ok(), kept.error};
}

Told recordedCalibration(const TempFolder& folder, Calls calls) {
    const service::CalibrationRecord record(folder.file("calibration"), &fixedTime, calls);
    const service::CalibrationRecord::Result saved =
        record.save({{0x0200, QByteArray(8, '\x11')}, {0x0208, QByteArray(5, '\x7f')}});
    return {!saved.saved, saved.error};
}

const Writer kWriters[] = {
    {"history", [](const TempFolder& folder) { keptInHistory(folder, nullptr); }, &keptInHistory},
    {"calibration record", [](const TempFolder& folder) { recordedCalibration(folder, nullptr); },
     &recordedCalibration},
    {"save of a configuration",
     [](const TempFolder& folder) { ASSERT_TRUE(writeAll(folder.file("a.zml"), "earlier")); },
     [](const TempFolder& folder, Calls calls) {
         test_support::RecordingPrompter prompter;
         const editor::FormState state(prompter);
         const files::SaveResult saved =
             files::saveConfiguration(state, folder.file("a.zml"), calls);
         return Told{saved != files::SaveResult::Saved,
                     prompter.shown.empty() ? QString() : prompter.shown.back().text};
     }},
    {"export of a channel plan",
     [](const TempFolder& folder) { ASSERT_TRUE(writeAll(folder.file("plan.csv"), "earlier")); },
     [](const TempFolder& folder, Calls calls) {
         model::RadioConfiguration config = model::startupConfiguration();
         const files::CsvExportResult exported =
             files::exportChannelsCsv(config, folder.file("plan.csv"), calls);
         return Told{!exported.ok, exported.error};
     }},
};

struct Fault {
    DiskFault fault;
    int systemError;  // 0: the file is written all the same
};

const Fault kFaults[] = {
    {{.name = "short writes", .bytesPerWrite = 7}, 0},
    {{.name = "a full disk", .bytesPerWrite = 3, .bytesUntilFull = 11, .writeError = ENOSPC},
     ENOSPC},
    {{.name = "a failed flush", .fsyncError = EIO}, EIO},
    {{.name = "a refused move", .renameError = EACCES, .linkError = EACCES}, EACCES},
};

// Every file and folder below `folder`, hidden ones (temporary files) included: its name, its
// permission bits and a digest of its content, a line each.
std::string contentOf(const TempFolder& folder) {
    QStringList lines;
    QDirIterator it(folder.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QString line = QDir(folder.path()).relativeFilePath(path) +
                       QStringLiteral(" %1").arg(static_cast<int>(info.permissions()), 0, 16);
        if (info.isFile())
            line += u' ' + QString::fromLatin1(QCryptographicHash::hash(test_support::readAll(path),
                                                                        QCryptographicHash::Sha1)
                                                   .toHex());
        lines.append(line);
    }
    lines.sort();
    return lines.join(u'\n').toStdString();
}

TEST(WriterFaults, EachWriterOnAFailingDisk) {
    for (const Writer& writer : kWriters) {
        for (const Fault& f : kFaults) {
            SCOPED_TRACE(std::string(writer.name) + " on " + f.fault.name);
            TempFolder sound;
            writer.prepare(sound);
            ASSERT_FALSE(writer.write(sound, nullptr).failed);

            TempFolder failing;
            writer.prepare(failing);
            const std::string before = contentOf(failing);
            const FailingDisk disk(f.fault);
            const Told told = writer.write(failing, &disk);

            if (f.systemError == 0) {
                EXPECT_FALSE(told.failed) << told.text.toStdString();
                EXPECT_EQ(contentOf(failing), contentOf(sound));
                continue;
            }
            EXPECT_TRUE(told.failed);
            const QString reason = storage::FileResult::fromSystemError(f.systemError, {}).reason();
            EXPECT_TRUE(told.text.contains(reason)) << told.text.toStdString();
            EXPECT_EQ(contentOf(failing), before);
        }
    }
}

}  // namespace
}  // namespace zq
