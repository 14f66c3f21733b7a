// SPDX-License-Identifier: GPL-3.0-or-later
// zq572ctl's read and write through the real serial port class against the emulator on a
// pseudo-terminal: the way a dealer programs radios in a batch.
#include "cli/command_table.h"
#include "codec/memory_map.h"
#include "e2e_support.h"
#include "editor/form_state.h"
#include "files/configuration_file.h"
#include "files/history.h"
#include "tests/support/full_disk.h"
#include "tests/support/radio_on_pty.h"
#include "tests/support/recording_prompter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace zq;
using namespace zq::e2e;

namespace {

struct CommandRun {
    cli::ExitCode code;
    QString out;
    QString err;
};

class CliTransfer : public ::testing::Test {
  protected:
    void startRadio(sim::RadioFaults faults = {}) {
        radio.emulator().setFaults(std::move(faults));
        ASSERT_EQ(radio.start(folder.file("radio")), "");
    }
    void stopRadio() { radio.stop(); }

    CommandRun run(QStringList arguments) {
        return run(std::move(arguments), {folder.path(), folder.path()});
    }
    CommandRun run(QStringList arguments, const cli::CommandEnvironment& environment) {
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        const cli::ExitCode code =
            cli::runCommandLine(arguments, outStream, errStream, environment);
        return {code, out, err};
    }

    TempFolder folder;
    test_support::RadioOnPty radio;
};

// A file whose scan is on but whose scan list is empty: the radio must not get it.
QString saveUnscannableFile(const QString& path) {
    test_support::RecordingPrompter prompter;
    editor::FormState form(prompter);
    form.resetConfiguration();
    form.setCheck(editor::SettingCheck::ScanEnabled, true);
    files::saveConfiguration(form, path);
    return path;
}

// A good file with receive frequencies the radio cannot hold: 1.0 MHz has no hundreds digit
// and 999999999 has no decimal point where the radio keeps it.
QString saveUnwritableFile(const QString& path) {
    test_support::RecordingPrompter prompter;
    editor::FormState form(prompter);
    files::openConfiguration(form, QStringLiteral(ZQ_GOLDEN_DIR "/writable.zml"));
    form.loadChannelField(1, model::Field::RxFrequency, QStringLiteral("1.0"));
    form.loadChannelField(2, model::Field::RxFrequency, QStringLiteral("999999999"));
    files::saveConfiguration(form, path);
    return path;
}

const QString kNotHeldHeadline =
    QStringLiteral("zq572ctl write: the radio does not hold what was written:");

}  // namespace

TEST_F(CliTransfer, WriteThenReadBackGivesTheSameRadio) {
    startRadio();
    const QString port = folder.file("radio");
    const CommandRun written =
        run({"write", "--port", port, QStringLiteral(ZQ_GOLDEN_DIR "/writable.zml"), "--trace",
             folder.file("write.trace")});
    ASSERT_EQ(written.code, cli::ExitCode::Success) << written.err.toStdString();
    // The emulator is looked at only while its thread is stopped.
    stopRadio();
    const sim::RadioImage image = radio.emulator().image();
    startRadio();

    const CommandRun read = run({"read", "--port", port, "--out", folder.file("back.zml")});
    ASSERT_EQ(read.code, cli::ExitCode::Success) << read.err.toStdString();
    EXPECT_TRUE(read.err.isEmpty());

    // The configuration read back, written again, leaves the radio byte for byte as it was.
    const CommandRun again = run({"write", "--port", port, folder.file("back.zml")});
    ASSERT_EQ(again.code, cli::ExitCode::Success) << again.err.toStdString();
    stopRadio();
    EXPECT_EQ(radio.emulator().image(), image);

    // Every write kept what it was about to send, the read what the radio held; the history
    // lists them newest first.
    const CommandRun history = run({"history", "--count", "10"});
    ASSERT_EQ(history.code, cli::ExitCode::Success);
    const QStringList kept = history.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(kept.size(), 3);
    EXPECT_TRUE(kept[0].endsWith("-write-radio.zml") || kept[0].endsWith("-write-radio-2.zml"))
        << kept[0].toStdString();
    EXPECT_EQ(kept.filter("-read-radio").size(), 1);
    EXPECT_EQ(test_support::readAll(kept.filter("-read-radio").front()),
              test_support::readAll(folder.file("back.zml")));

    QFile trace(folder.file("write.trace"));
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QByteArray lines = trace.readAll();
    EXPECT_TRUE(lines.contains("> 57\n"));
    EXPECT_EQ(lines.count("> "), 10 + 73 * 12);
}

// A trace that cannot be kept never stops a write (a radio half-written would be worse than a
// lost trace): the write and its verify run to their end, the message says that the radio was
// written, and the status is 1, since the trace asked for is not there.
TEST_F(CliTransfer, ATraceLostToAFullDiskIsToldWithoutHidingTheWrite) {
    startRadio();
    test_support::FullDisk disk;
    const QString trace = disk.file(QStringLiteral("write.trace"));
    disk.fill();
    const CommandRun written =
        run({"write", "--port", folder.file("radio"), "--verify",
             QStringLiteral(ZQ_GOLDEN_DIR "/writable.zml"), "--trace", trace});
    disk.empty();
    EXPECT_EQ(written.code, cli::ExitCode::Failure) << written.err.toStdString();
    EXPECT_TRUE(written.err.contains(QStringLiteral("zq572ctl write: the radio was written, but "
                                                    "the trace %1 is incomplete: %2")
                                         .arg(trace, disk.expectedReason())))
        << written.err.toStdString();
    EXPECT_TRUE(written.err.contains("verified, the radio holds what was written"))
        << written.err.toStdString();
}

// "-": the configuration to write comes on standard input, the one read goes to standard output
// as the bytes of its file, and a trace can go there too.
TEST_F(CliTransfer, StandardInputAndOutputStandInForFiles) {
    startRadio();
    const QString port = folder.file("radio");
    QByteArray input = test_support::readAll(QStringLiteral(ZQ_GOLDEN_DIR "/writable.zml"));
    QBuffer inBuffer(&input);
    inBuffer.open(QIODevice::ReadOnly);
    QByteArray trace;
    QBuffer traceBuffer(&trace);
    traceBuffer.open(QIODevice::WriteOnly);
    cli::CommandEnvironment environment{folder.path(), folder.path()};
    environment.standardInput = &inBuffer;
    environment.standardOutput = &traceBuffer;
    const CommandRun written = run({"write", "--port", port, "-", "--trace", "-"}, environment);
    ASSERT_EQ(written.code, cli::ExitCode::Success) << written.err.toStdString();
    EXPECT_EQ(trace.count("> "), 10 + 73 * 12);

    QByteArray output;
    QBuffer outBuffer(&output);
    outBuffer.open(QIODevice::WriteOnly);
    environment.standardInput = nullptr;
    environment.standardOutput = &outBuffer;
    const CommandRun read = run({"read", "--port", port, "--out", "-"}, environment);
    ASSERT_EQ(read.code, cli::ExitCode::Success) << read.err.toStdString();
    EXPECT_TRUE(read.out.isEmpty());
    const QStringList kept = run({"history", "--count", "1"}).out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(kept[0].contains("-read-radio")) << kept[0].toStdString();
    EXPECT_EQ(output, test_support::readAll(kept[0]));
    EXPECT_FALSE(QFileInfo::exists(folder.file("-")));
}

#ifndef Q_OS_WIN
// A configuration read to a standard output that takes nothing (a full disk) is not lost
// without a word: the history has it, and the read says where it went wrong.
TEST_F(CliTransfer, AReadToAFullStandardOutputSaysSo) {
    startRadio();
    QFile full(QStringLiteral("/dev/full"));
    ASSERT_TRUE(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    cli::CommandEnvironment environment{folder.path(), folder.path()};
    environment.standardOutput = &full;
    const CommandRun read =
        run({"read", "--port", folder.file("radio"), "--out", "-"}, environment);
    EXPECT_EQ(read.code, cli::ExitCode::Failure);
    EXPECT_EQ(read.err,
              QString::fromUtf8("zq572ctl read: cannot write standard output: 磁盘已满\n"));
    EXPECT_EQ(run({"history"}).out.count(u'\n'), 1);
}
#endif

TEST_F(CliTransfer, FailuresEndWithTheirMessagesAndExitStatus) {
    startRadio({.stopAfterBlock = 12});
    const QString port = folder.file("radio");
    const QString file = QStringLiteral(ZQ_GOLDEN_DIR "/writable.zml");

    const CommandRun stopped = run({"write", "--port", port, file});
    EXPECT_EQ(stopped.code, cli::ExitCode::AckMissing);
    EXPECT_EQ(stopped.err, QString::fromUtf8("连接错误,请重试!\n"
                                             "对讲机中现在只有写入了一部分的配置，请重新写频。\n"));

    const CommandRun unscannable =
        run({"write", "--port", port, saveUnscannableFile(folder.file("scan.zml"))});
    EXPECT_EQ(unscannable.code, cli::ExitCode::ScanSettingsInvalid);
    EXPECT_EQ(unscannable.err,
              QString::fromUtf8("扫描信道设置错误 !\n"
                                "信道扫描已勾选，但“选扫描信道”中一个信道也没有勾选。\n"));

    // Values the radio cannot hold are refused before the port is touched, each by its channel
    // and field; a file without channels would empty the radio and needs --allow-empty.
    const CommandRun unwritable = run(
        {"write", "--port", port, saveUnwritableFile(folder.file("unwritable.zml")), "--verify"});
    EXPECT_EQ(unwritable.code, cli::ExitCode::ValuesUnwritable);
    EXPECT_EQ(toInt(unwritable.code), 5);
    EXPECT_EQ(
        unwritable.err,
        QString::fromUtf8("这些值对讲机存不下，没有写频：\n"
                          "CH01 接收频率MHz: 要写入 001.00000, 对讲机存为 100.00000\n"
                          "CH02 接收频率MHz: 要写入 999999999.00000, 对讲机存为 999.99999\n"));
    const QString modelOnly = folder.file("model-only.zml");
    test_support::writeAll(modelOnly, "\"ZQ-572\"\r\n");
    const CommandRun empty = run({"write", "--port", port, modelOnly});
    EXPECT_EQ(empty.code, cli::ExitCode::ValuesUnwritable);
    EXPECT_TRUE(empty.err.contains("--allow-empty")) << empty.err.toStdString();

    const CommandRun rejected = run({"write", "--port", port, folder.file("missing.zml")});
    EXPECT_EQ(rejected.code, cli::ExitCode::FileRejected);
    stopRadio();
    EXPECT_EQ(radio.emulator().handshakes(), 1);  // only the first write reached the radio

    const CommandRun noRadio = run({"read", "--port", port, "--out", folder.file("none.zml")});
    EXPECT_EQ(noRadio.code, cli::ExitCode::NoRadio);
    EXPECT_TRUE(noRadio.err.startsWith(QString::fromUtf8("未连接对讲机!\n")));
    EXPECT_TRUE(noRadio.err.contains("the port did not open")) << noRadio.err.toStdString();
    EXPECT_FALSE(QFile::exists(folder.file("none.zml")));
}

// write --verify reads the radio back: silent when it holds what was written, the differences
// by channel and setting (exit status 7) when a byte came back changed.
TEST_F(CliTransfer, VerifyAfterWriteFindsAChangedByte) {
    startRadio();
    const QString port = folder.file("radio");
    const QString file = QStringLiteral(ZQ_GOLDEN_DIR "/writable.zml");
    const CommandRun good = run({"write", "--port", port, file, "--verify"});
    ASSERT_EQ(good.code, cli::ExitCode::Success) << good.err.toStdString();
    EXPECT_TRUE(good.err.contains("verified")) << good.err.toStdString();
    EXPECT_TRUE(good.out.isEmpty());

    stopRadio();
    const int address = codec::slotBlockAddress(3, codec::SlotBlock::Tone);
    startRadio({.badBytes = {{address + 1, 0xA5}}});
    const CommandRun bad = run({"write", "--port", port, file, "--verify"});
    EXPECT_EQ(bad.code, cli::ExitCode::VerifyMismatch) << bad.err.toStdString();
    QStringList lines = bad.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 1) << bad.out.toStdString();
    EXPECT_EQ(lines.takeFirst(), kNotHeldHeadline);
    for (const QString& line : lines) {
        EXPECT_TRUE(line.startsWith("CH03 ")) << line.toStdString();
        EXPECT_TRUE(line.contains(QString::fromUtf8(": 写入 "))) << line.toStdString();
        EXPECT_TRUE(line.contains(QString::fromUtf8(", 读回 "))) << line.toStdString();
    }
}

// A verify whose read-back breaks off after a complete write says that the write completed,
// then the read's own message; status 9, neither a mismatch nor a radio left half-written.
TEST_F(CliTransfer, AVerifyWhoseReadBackBreaksOffSaysTheWriteCompleted) {
    startRadio({.shortAtBlock = 3});  // a write's answer there is not required
    const CommandRun written = run({"write", "--port", folder.file("radio"),
                                    QStringLiteral(ZQ_GOLDEN_DIR "/writable.zml"), "--verify"});
    EXPECT_EQ(written.code, cli::ExitCode::VerifyIncomplete);
    EXPECT_EQ(toInt(written.code), 9);
    EXPECT_EQ(written.err, QString::fromUtf8("写频已完成，但写频后校验没有读完。\n"
                                             "连接错误,请重试!\n"));
    EXPECT_TRUE(written.out.isEmpty());
}

// A byte no field shows (a channel's step flag): the headline once, then the channel, the
// address and both values, all in the order a reader takes them.
TEST_F(CliTransfer, VerifyNamesAChangedByteUnderOneHeadline) {
    startRadio({.badBytes = {{0x001D, 0xA5}}});
    const CommandRun bad = run({"write", "--port", folder.file("radio"),
                                QStringLiteral(ZQ_GOLDEN_DIR "/writable.zml"), "--verify"});
    EXPECT_EQ(bad.code, cli::ExitCode::VerifyMismatch) << bad.err.toStdString();
    EXPECT_EQ(bad.out, kNotHeldHeadline + QString::fromUtf8("\nCH01 字节 0x001D: 写入 0x01, "
                                                            "读回 0xA5\n"));
    EXPECT_FALSE(bad.err.contains(kNotHeldHeadline)) << bad.err.toStdString();
}

// A radio holding codes the read cannot decode: the read saves what it can show, names each code
// on stderr and ends with its own status; the history keeps the radio's memory, bad bytes and
// all, beside the configuration; writing that configuration back needs --force.
TEST_F(CliTransfer, UndecodableCodesAreToldKeptAndWrittenBackOnlyWithForce) {
    startRadio();
    const QString port = folder.file("radio");
    ASSERT_EQ(run({"write", "--port", port, QStringLiteral(ZQ_GOLDEN_DIR "/writable.zml")}).code,
              cli::ExitCode::Success);
    stopRadio();
    startRadio(
        {.badBytes = {{0x3C0, 0x00}, {0x3C2, 0x07}, {0x3C3, 0x7F}, {0x3D2, 0x77}, {0x0015, 0xAB}}});

    const CommandRun read = run({"read", "--port", port, "--out", folder.file("read.zml")});
    EXPECT_EQ(read.code, cli::ExitCode::CodesUndecoded) << read.err.toStdString();
    EXPECT_EQ(cli::toInt(read.code), 8);
    for (const char* line : {"CH01 发射频率MHz: 0x0014 = 00 AB 51 45", "省电功能: 0x03C0 = 00",
                             "Beep标志: 0x03C0 = 00", "Monitor Key: 0x03C2 = 07",
                             "发射限时TOT: 0x03C3 = 7F", "频段: 0x03D2 = 77"})
        EXPECT_TRUE(read.err.contains(QString::fromUtf8(line))) << line << read.err.toStdString();
    ASSERT_TRUE(QFile::exists(folder.file("read.zml")));

    const QStringList kept =
        QDir(files::historyFolder(folder.path())).entryList({"*-read-*.zml"}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    const QString memory =
        files::memoryPathOf(QDir(files::historyFolder(folder.path())).filePath(kept[0]));
    EXPECT_TRUE(read.err.contains(QDir::toNativeSeparators(memory))) << read.err.toStdString();
    const QByteArray text = test_support::readAll(memory);
    EXPECT_TRUE(text.contains("\n0010: 00 25 51 45 00 AB 51 45\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\n03C0: 00 03 07 7F FF FF FF FF\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\n03D0: 00 00 77 37 30 31 33 50\n")) << text.toStdString();
    EXPECT_FALSE(QFileInfo(memory).permissions() & QFileDevice::WriteOwner);
    // The history's list stays one of configurations.
    const CommandRun history = run({"history"});
    EXPECT_EQ(history.code, cli::ExitCode::Success);
    EXPECT_FALSE(history.out.contains(".memory.txt")) << history.out.toStdString();

    // Written back unasked, the stand-ins would replace what the radio holds.
    const auto writesKept = [&] {
        return QDir(files::historyFolder(folder.path())).entryList({"*-write-*"}).size();
    };
    const qsizetype writesBefore = writesKept();
    const CommandRun refused = run({"write", "--port", port, folder.file("read.zml")});
    EXPECT_EQ(refused.code, cli::ExitCode::ValuesUnwritable) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains(QString::fromUtf8("频段: 0x03D2 = 77")))
        << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains("--force")) << refused.err.toStdString();
    EXPECT_EQ(writesKept(), writesBefore);  // nothing sent

    const CommandRun forced = run({"write", "--port", port, folder.file("read.zml"), "--force"});
    EXPECT_EQ(forced.code, cli::ExitCode::Success) << forced.err.toStdString();
    EXPECT_EQ(writesKept(), writesBefore + 1);
}

TEST_F(CliTransfer, SilentRadio) {
    startRadio({.silent = true});
    const CommandRun read =
        run({"read", "--port", folder.file("radio"), "--out", folder.file("a.zml")});
    EXPECT_EQ(read.code, cli::ExitCode::NoRadio);
    EXPECT_EQ(read.err, QString::fromUtf8("未连接对讲机!\n"));
}

TEST(CliUsage, RadioCommandsCheckTheirArguments) {
    const QStringList bad[] = {
        {"read", "--out", "a.zml"},
        {"read", "--port", "COM1"},
        {"read", "--port", "COM1", "--out", "a.zml", "extra"},
        {"write", "--port", "COM1"},
        {"write", "--port", "COM1", "a.zml", "--speed", "9600"},
        {"write", "a.zml", "--port"},
        // Several radios are read into a folder, never into one file; --verify is the write's.
        {"read", "--port", "/dev/null", "--port", "/dev/zero", "--out", "a.zml"},
        {"read", "--port", "/dev/null", "--out", "a.zml", "--out-dir", "d"},
        {"read", "--port", "/dev/null", "--out", "a.zml", "--verify"},
        // No two radios of a fleet share a port, however it is named.
        {"read", "--port", "/dev/null", "--port", "/dev/../dev/null", "--out-dir", "d"},
        {"ports", "x"},
    };
    for (const QStringList& arguments : bad) {
        QString out;
        QString err;
        QTextStream o(&out);
        QTextStream e(&err);
        EXPECT_EQ(cli::runCommandLine(arguments, o, e), cli::ExitCode::Usage)
            << arguments.join(' ').toStdString();
    }
}

// A port another writer holds, by the same path or by another path to the same device: the tool
// says who holds it, sends nothing, and keeps no history of a write that cannot have happened.
TEST_F(CliTransfer, ABusyPortIsToldWithItsHolderAndNothingIsSentOrKept) {
    startRadio();
    const QString link = folder.file("radio");
    const QString real = QFileInfo(link).canonicalFilePath();
    const QString file = QStringLiteral(ZQ_GOLDEN_DIR "/writable.zml");
    const QString me = QStringLiteral("(pid %1)").arg(QCoreApplication::applicationPid());
    struct Case {
        const char* name;
        QString holderPath;
        QString toolPath;
    };
    for (const Case& c :
         {Case{"the same path", link, link}, Case{"the device's own path", link, real},
          Case{"the link, held by the device's path", real, link}}) {
        SCOPED_TRACE(c.name);
        link::PortLink holder;
        holder.setDevice(c.holderPath);
        ASSERT_TRUE(holder.open()) << holder.lastError().toStdString();
        for (const char* command : {"write", "read"}) {
            SCOPED_TRACE(command);
            const CommandRun refused =
                QLatin1String(command) == QLatin1String("write")
                    ? run({"write", "--port", c.toolPath, file})
                    : run({"read", "--port", c.toolPath, "--out", folder.file("busy.zml")});
            EXPECT_EQ(refused.code, cli::ExitCode::NoRadio);
            EXPECT_TRUE(refused.err.contains(c.toolPath + ": in use by "))
                << refused.err.toStdString();
            EXPECT_TRUE(refused.err.contains(me)) << refused.err.toStdString();
            EXPECT_FALSE(refused.err.contains("Permission error")) << refused.err.toStdString();
            EXPECT_FALSE(refused.err.contains(QString::fromUtf8("未连接对讲机")))
                << refused.err.toStdString();
        }
        // In a fleet, that radio's row says so.
        const CommandRun fleet =
            run({"write", "--port", c.toolPath, "--port", folder.file("unplugged"), file});
        EXPECT_TRUE(fleet.out.contains(c.toolPath + ": in use by ")) << fleet.out.toStdString();
    }
    EXPECT_TRUE(QDir(files::historyFolder(folder.path())).entryList(QDir::Files).isEmpty());
    stopRadio();
    EXPECT_EQ(radio.emulator().handshakes(), 0);
}

// A write to a port that does not open keeps no history entry.
TEST_F(CliTransfer, AWriteToAPortThatNeverOpenedKeepsNoHistory) {
    const CommandRun failed = run({"write", "--port", folder.file("unplugged"),
                                   QStringLiteral(ZQ_GOLDEN_DIR "/writable.zml")});
    EXPECT_EQ(failed.code, cli::ExitCode::NoRadio);
    EXPECT_TRUE(QDir(files::historyFolder(folder.path())).entryList(QDir::Files).isEmpty());
}
