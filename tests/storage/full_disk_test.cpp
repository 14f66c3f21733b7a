// SPDX-License-Identifier: GPL-3.0-or-later
// Every writer of the window and the tool on a full disk: each fails, says why (and which file),
// and leaves the earlier file exactly as it was, with no temporary file behind.
#include "tests/support/full_disk.h"
#include "editor/form_state.h"
#include "files/configuration_file.h"
#include "files/history.h"
#include "files/picture_file.h"
#include "link/port_map.h"
#include "link/settings_file.h"
#include "link/tool_settings.h"
#include "service/calibration_record.h"
#include "service/service_credentials.h"
#include "sim/radio_image.h"
#include "tests/cli/captured_run.h"
#include "tests/support/recording_prompter.h"

#include <QImage>
#include <QTextStream>

#include <functional>

#include <gtest/gtest.h>

namespace zq {
namespace {

using test_support::FullDisk;
using test_support::readAll;
using test_support::runCaptured;
using test_support::writeAll;

// What a writer reported when it failed: whether it failed, and what it told the user.
struct Told {
    // Each writer sets this from its own result: a SaveResult other than Saved, a tool exit other
    // than Success, a false ok or saved flag, or a non-empty error string.
    bool failed = false;
    // Left empty by the Zemlo.dat writer, which only answers whether it worked. Otherwise it is
    // the prompter's last message, the tool's standard error, or the writer's own error or reason.
    QString text;
};

// One row of the table the first test walks. prepare runs on a disk with room, write runs after
// the disk is filled, and the test compares target before and after.
struct Writer {
    const char* name;
    // The file the writer replaces (or would create), made before the disk fills up when the
    // writer replaces one.
    QString target;
    // An ASSERT in this void lambda ends only the lambda, not the test, so a failed preparation
    // shows up as a failure of the later checks.
    std::function<void(FullDisk&)> prepare;
    // Runs while the disk is full and only reports. The test empties the disk straight after it
    // returns.
    std::function<Told(FullDisk&)> write;
};

// The header and one channel row that the import-csv writer's preparation writes as plan.csv while
// there is still room.
const QByteArray kPlan =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n"
    "1,,410.125000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,6.25,,,,,,,\r\n";

// Runs the tool with its settings folder on the disk being filled and its data folder in a data
// subfolder of it, so any file the tool keeps lands there. Any exit code other than Success counts
// as failure, and the text is what the tool wrote to its error stream.
Told ranTool(const QStringList& arguments, FullDisk& disk, QTextStream* input = nullptr) {
    cli::CommandEnvironment environment;
    environment.settingsFolder = disk.path();
    environment.dataFolder = disk.file(QStringLiteral("data"));
    environment.input = input;
    const test_support::CapturedRun run = runCaptured(arguments, environment);
    return {run.code != cli::ExitCode::Success, run.err};
}

// Uses the tool's new command with its default environment. It is only called from preparations,
// before the disk is filled.
void makeConfiguration(FullDisk& disk, const QString& name) {
    ASSERT_EQ(runCaptured({QStringLiteral("new"), disk.file(name)}).code, cli::ExitCode::Success);
}

std::vector<Writer> writers() {
    return {
        {"Save of a configuration (the window's Save)", "old.zml",
         [](FullDisk& disk) { ASSERT_TRUE(writeAll(disk.file("old.zml"), "old content")); },
         [](FullDisk& disk) {
             // The window's Save reports through the prompter. The last message shown becomes the
             // text, and an empty text if none was shown makes the reason check fail.
             test_support::RecordingPrompter prompter;
             editor::FormState state(prompter);
             const files::SaveResult result = files::saveConfiguration(state, disk.file("old.zml"));
             return Told{result != files::SaveResult::Saved,
                         prompter.shown.empty() ? QString() : prompter.shown.back().text};
         }},
        {"zq572ctl new", "new.zml", [](FullDisk&) {},
         [](FullDisk& disk) {
             // This entry has no preparation, so its target is absent beforehand: contentOf gives
             // "(none)", and it must still give that afterwards.
             return ranTool({"new", disk.file("new.zml")}, disk);
         }},
        {"zq572ctl import-csv into an existing configuration", "old.zml",
         [](FullDisk& disk) {
             // The configuration is made while there is room, so only the import itself meets the
             // full disk.
             makeConfiguration(disk, "old.zml");
             ASSERT_TRUE(writeAll(disk.file("plan.csv"), kPlan));
         },
         [](FullDisk& disk) {
             return ranTool({"import-csv", disk.file("plan.csv"), disk.file("old.zml")}, disk);
         }},
        {"zq572ctl export-csv over an earlier plan", "old.csv",
         [](FullDisk& disk) {
             makeConfiguration(disk, "a.zml");
             ASSERT_TRUE(writeAll(disk.file("old.csv"), "old plan"));
         },
         [](FullDisk& disk) {
             return ranTool({"export-csv", disk.file("a.zml"), disk.file("old.csv")}, disk);
         }},
        {"zq572ctl service-password", "service-login.conf",
         [](FullDisk& disk) {
             // The settings folder as a run of the tool leaves it (Zemlo.dat made empty).
             ASSERT_TRUE(writeAll(disk.file("Zemlo.dat"), {}));
             // Creates the login file first, so the password change has an existing file to
             // replace and must leave it as it was.
             service::ServiceCredentials::loadOrCreate(disk.file("service-login.conf"));
         },
         [](FullDisk& disk) {
             // The trailing newline ends the answer to the tool's password prompt.
             QString answer = QStringLiteral("new secret\n");
             QTextStream input(&answer);
             return ranTool({"service-password"}, disk, &input);
         }},
        {"history", "history", [](FullDisk& disk) { QDir().mkpath(disk.file("history")); },
         [](FullDisk& disk) {
             // The history folder was made in the preparation. Its listing is the target's
             // content, so any entry the failed keep left behind would change it.
             files::History history(disk.file("history"));
             const files::History::Kept kept = history.keep(
                 model::startupConfiguration(), files::HistoryEvent::Read, "/dev/ttyUSB0");
             return Told{!kept.ok(), kept.error};
         }},
        {"calibration record", "calibration",
         [](FullDisk& disk) { QDir().mkpath(disk.file("calibration")); },
         [](FullDisk& disk) {
             const service::CalibrationRecord record(disk.file("calibration"));
             // One record of eight bytes is enough to need space that the full disk does not have.
             const auto saved = record.save({{0x0200, QByteArray(8, '\x11')}});
             return Told{!saved.saved, saved.error};
         }},
        {"Zemlo.dat", "Zemlo.dat",
         [](FullDisk& disk) { ASSERT_TRUE(writeAll(disk.file("Zemlo.dat"), "\x01\x00")); },
         [](FullDisk& disk) {
             const link::SettingsFile settings({disk.path(), disk.path()});
             // writePortNumber returns only a bool, so the text stays empty and the test skips its
             // text checks for this target.
             return Told{!settings.writePortNumber(3), {}};
         }},
        {"ports.conf", "ports.conf",
         [](FullDisk& disk) { ASSERT_TRUE(writeAll(disk.file("ports.conf"), "COM1=/dev/x\n")); },
         [](FullDisk& disk) {
             QString error;
             const bool ok =
                 link::PortMap::rewriteFile(disk.file("ports.conf"), {{2, "/dev/ttyS1"}}, error);
             return Told{!ok, error};
         }},
        {"the verify setting", "zq572.conf",
         [](FullDisk& disk) {
             ASSERT_TRUE(writeAll(disk.file("zq572.conf"), "[General]\nverifyAfterWrite=false\n"));
         },
         [](FullDisk& disk) {
             // A failed store gives a reason but is not required to name the file; the test skips
             // the name check for zq572.conf.
             const storage::FileResult stored =
                 link::writeVerifyAfterWrite(disk.file("zq572.conf"), true);
             return Told{!stored.ok(), stored.reason()};
         }},
        {"the emulator's memory image", "radio.bin",
         [](FullDisk& disk) { ASSERT_TRUE(writeAll(disk.file("radio.bin"), "old image")); },
         [](FullDisk& disk) {
             // saveImage answers with an error string that is empty on success.
             const QString error = sim::saveImage(sim::defaultImage(), disk.file("radio.bin"));
             return Told{!error.isEmpty(), error};
         }},
    };
}

// What a folder or a file holds, to compare before and after.
QByteArray contentOf(const QString& path) {
    // For a folder, its entry names including hidden ones are joined by '|'. A temporary file left
    // in the history or calibration folder therefore changes the result.
    if (QFileInfo(path).isDir())
        return QDir(path)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
            .join(u'|')
            .toUtf8();
    // "(none)" keeps an absent file apart from an empty one; an empty one reads as empty bytes.
    return QFileInfo::exists(path) ? readAll(path) : QByteArrayLiteral("(none)");
}

TEST(FullDisk, EveryWriterFailsSaysWhyAndKeepsTheEarlierFile) {
    for (const Writer& writer : writers()) {
        SCOPED_TRACE(writer.name);
        FullDisk disk;
        // Without tmpfs, a file size limit stands in for the full disk. The test still runs and
        // only notes this on the error stream.
        if (!disk.isTmpfs())
            std::cerr << "no tmpfs (" << disk.notMounted().toStdString()
                      << "): the file size limit stands in for a full disk\n";
        writer.prepare(disk);
        const QString target = disk.file(writer.target);
        // Both snapshots are taken before fill, so the disk's own filling does not count in the
        // comparison after empty.
        const QByteArray before = contentOf(target);
        const QStringList entriesBefore = disk.entries();
        disk.fill();

        const Told told = writer.write(disk);
        // Emptied before any expectation, so the entry list compared next no longer holds whatever
        // filled the disk.
        disk.empty();

        EXPECT_TRUE(told.failed);
        EXPECT_EQ(contentOf(target), before);
        EXPECT_EQ(disk.entries(), entriesBefore);
        // The window and the tool say why; the tool also which file (the window's Save does
        // too). Zemlo.dat's writer answers only whether it worked: its callers tell the rest.
        if (writer.target != QLatin1String("Zemlo.dat")) {
            EXPECT_TRUE(told.text.contains(disk.expectedReason())) << told.text.toStdString();
            // The verify setting's message must give the reason but need not name the file.
            if (writer.target != QLatin1String("zq572.conf")) {
                EXPECT_TRUE(told.text.contains(writer.target)) << told.text.toStdString();
            }
        }
    }
}

// Files written as the programs' output rather than kept: a trace (written as the transfer
// goes), a PDF and a picture. None is written through a link at its path, and each that cannot
// be written (a full disk, a device) is told with its name and why, with a status other than 0.
TEST(FullDisk, TracesPdfsAndPicturesRefuseLinksAndTellAFullDisk) {
    // One output of a program, with the file name it is written to inside the disk folder.
    struct Output {
        const char* name;
        QString file;
        std::function<Told(FullDisk&, const QString& path)> write;
    };
    const Output outputs[] = {
        {"zq572ctl read --trace (no radio: the port's failure is traced)", "read.trace",
         [](FullDisk& disk, const QString& path) {
             // The port names a path that does not exist, so the read fails and that failure is
             // what goes into the trace.
             return ranTool({"read", "--port", disk.file("no-radio"), "--out", disk.file("r.zml"),
                             "--trace", path},
                            disk);
         }},
        {"zq572ctl print --pdf", "report.pdf",
         [](FullDisk& disk, const QString& path) {
             return ranTool(
                 {"print", QStringLiteral(ZQ_GOLDEN_DIR "/all_kinds.zml"), "--pdf", path}, disk);
         }},
        {"the window's --screenshot picture", "window.png",
         [](FullDisk&, const QString& path) {
             // A small picture. On the full disk even this cannot be stored.
             QImage image(64, 32, QImage::Format_RGB32);
             image.fill(Qt::darkCyan);
             const storage::FileResult saved = files::savePicture(image, path);
             return Told{!saved.ok(), saved.path() + QStringLiteral(": ") + saved.reason()};
         }},
    };
    // Each output meets all three: a link at its path, a full disk, and the /dev/full device in
    // place of its path.
    enum class Condition { LinkAtThePath, FullDisk, DevFull };
    for (const Output& output : outputs) {
        for (const Condition condition :
             {Condition::LinkAtThePath, Condition::FullDisk, Condition::DevFull}) {
            SCOPED_TRACE(output.name);
            SCOPED_TRACE(static_cast<int>(condition));
            FullDisk disk;
            // The link in the first condition points here, and every condition must leave it
            // reading "precious".
            const QString target = disk.file(QStringLiteral("precious.txt"));
            ASSERT_TRUE(writeAll(target, "precious"));
            QString path = disk.file(output.file);
            QString reason;
            if (condition == Condition::LinkAtThePath) {
                ASSERT_TRUE(QFile::link(target, path));
                // The reason text alone, taken from a result with no path, is what the message
                // must contain.
                reason = storage::FileResult(storage::FileProblem::SymbolicLink, {}).reason();
            } else if (condition == Condition::DevFull) {
                // /dev/full is refused because it is not a regular file, before any write could
                // fail on it.
                path = QStringLiteral("/dev/full");
                reason = storage::FileResult(storage::FileProblem::NotRegularFile, {}).reason();
            } else {
                reason = disk.expectedReason();
            }
            // Only the full-disk condition fills the disk; the other two fail on the path alone.
            if (condition == Condition::FullDisk) disk.fill();
            const Told told = output.write(disk, path);
            disk.empty();
            EXPECT_TRUE(told.failed);
            // For the device case the path in the message is /dev/full itself.
            EXPECT_TRUE(told.text.contains(path)) << told.text.toStdString();
            EXPECT_TRUE(told.text.contains(reason)) << told.text.toStdString();
            EXPECT_EQ(readAll(target), "precious");
        }
    }
}

// A fleet's traces, one per radio, the same way: a link is refused before any radio is touched,
// and a trace the disk could not take is told with its radio and its file.
TEST(FullDisk, AFleetsTracesRefuseLinksAndTellAFullDisk) {
    FullDisk disk;
    const QString target = disk.file(QStringLiteral("precious.txt"));
    ASSERT_TRUE(writeAll(target, "precious"));
    ASSERT_TRUE(QDir().mkpath(disk.file(QStringLiteral("out"))));
    // Each radio gets its own trace named from fleet.trace; fleet-one.trace is checked below. The
    // second radio's trace is made a link here.
    const QString linked = disk.file(QStringLiteral("fleet-two.trace"));
    ASSERT_TRUE(QFile::link(target, linked));
    const QStringList read{"read",           "--port",         disk.file("one"),
                           "--port",         disk.file("two"), "--out-dir",
                           disk.file("out"), "--trace",        disk.file("fleet.trace")};

    // First run: refused because of the link, with the disk not yet full.
    const Told refused = ranTool(read, disk);
    EXPECT_TRUE(refused.failed);
    EXPECT_TRUE(refused.text.contains(linked)) << refused.text.toStdString();
    EXPECT_TRUE(
        refused.text.contains(storage::FileResult(storage::FileProblem::SymbolicLink, {}).reason()))
        << refused.text.toStdString();
    EXPECT_EQ(readAll(target), "precious");

    // The link is removed, so the second run fails only because the disk is full.
    ASSERT_TRUE(QFile::remove(linked));
    disk.fill();
    const Told full = ranTool(read, disk);
    disk.empty();
    EXPECT_TRUE(full.failed);
    // The first radio's trace is reported with its full path, followed by the disk's reason.
    EXPECT_TRUE(full.text.contains(QStringLiteral("the trace %1 is incomplete: %2")
                                       .arg(disk.file("fleet-one.trace"), disk.expectedReason())))
        << full.text.toStdString();
}

// The window's message: "文件保存失败!" stays the message, why follows on the next line.
TEST(FullDisk, TheSaveFailureSaysWhyOnTheSecondLine) {
    // The disk is filled before the save, so the new file a.zml cannot be written at all.
    FullDisk disk;
    disk.fill();
    test_support::RecordingPrompter prompter;
    editor::FormState state(prompter);
    EXPECT_EQ(files::saveConfiguration(state, disk.file("a.zml")), files::SaveResult::WriteFailed);
    disk.empty();
    ASSERT_EQ(prompter.shown.size(), 1u);
    // Three lines: the unchanged save-failed message, then the reason, then the path.
    const QStringList lines = prompter.shown[0].text.split(u'\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], files::kSaveFailedText);
    EXPECT_EQ(lines[1], disk.expectedReason());
    EXPECT_EQ(lines[2], disk.file("a.zml"));
    // A failed save of a new file leaves no file, partial or empty, at its path.
    EXPECT_FALSE(QFileInfo::exists(disk.file("a.zml")));
}

}  // namespace
}  // namespace zq
