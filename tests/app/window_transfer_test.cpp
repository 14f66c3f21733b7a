// SPDX-License-Identifier: GPL-3.0-or-later
// Reads and writes started from the window, against the emulated radio on a pseudo-terminal
// opened by the real serial port class, on the real clock.
#include "form_state_shown.h"
#include "window_fixture.h"

#include "app/control_names.h"
#include "app/end_requests.h"

#include "editor/values_held.h"
#include "files/configuration_file.h"
#include "files/history.h"
#include "tests/support/radio_on_pty.h"
#include "transfer/silent_observer.h"
#include "transfer/transfer_observer.h"
#include "workbench/radio_workbench.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <csignal>

namespace zq::test_support {
namespace {

using editor::Entry;

// With ZQ_PICTURES_DIR set, a window is also saved as a picture there, to be looked at.
void savePicture(QWidget& window, const QString& name) {
    const QString pictures = qEnvironmentVariable("ZQ_PICTURES_DIR");
    if (!pictures.isEmpty()) window.grab().save(QDir(pictures).filePath(name + ".png"));
}

// What the window looked like each time the progress bar moved.
struct Moment {
    bool barVisible;
    bool windowEnabled;
    QString status;
};

class WindowTransferTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(radio.start(folder.file(QStringLiteral("radio"))), QString());
        w = std::make_unique<WindowUnderTest>(folder.file(QStringLiteral("radio")));
        w->window->show();
        bar = w->find<QProgressBar>(QStringLiteral("ProgressBar1"));
        QObject::connect(bar, &QProgressBar::valueChanged, [this](int) {
            moments.push_back({bar->isVisible(), w->window->isEnabled(),
                               w->find<QLabel>(QStringLiteral("Label35"))->text()});
        });
    }

    // A configuration with two channels and scan on, saved as a file and opened in the window.
    void openPreparedFile() {
        RecordingPrompter quiet;
        editor::FormState form(quiet);
        form.resetConfiguration();
        const auto channel = [&](int row, const char* rx, const char* tx, const char* tone) {
            form.selectRow(row);
            form.setEntryText(Entry::RxFrequency, QString::fromLatin1(rx));
            form.setEntryText(Entry::TxFrequency, QString::fromLatin1(tx));
            form.setEntryText(Entry::RxTone, QString::fromLatin1(tone));
            form.confirmChannel();
        };
        channel(1, "401.0125", "406.0125", "88.5");
        channel(4, "419.5", "419.5", "");
        form.setCheck(editor::SettingCheck::ScanEnabled, true);
        form.setScanListBox(0, true);
        form.setScanListBox(3, true);
        const QString path = folder.file(QStringLiteral("prepared.zml"));
        ASSERT_EQ(files::saveConfiguration(form, path), files::SaveResult::Saved);
        w->dialogs.answer(path);
        w->window->openFile();
        prepared = w->window->form().configuration();
    }

    TempFolder folder;
    RadioOnPty radio;
    std::unique_ptr<WindowUnderTest> w;
    QProgressBar* bar = nullptr;
    std::vector<Moment> moments;
    model::RadioConfiguration prepared;
};

// The service mode as a technician opens it: the login (with the password every radio has),
// then the calibration window, shown so that its opening runs; `duringOpening` runs while the
// opening reads the radio. Whether the opening reached the frequency step.
bool openCalibration(WindowUnderTest& w, const std::function<void()>& duringOpening = {}) {
    bool opened = false;
    w.dialogs.onModal = [&](QDialog& dialog) {
        if (dialog.objectName() == QLatin1String("frmLogin")) {
            dialog.show();
            QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("txtPassword")),
                             QStringLiteral("80716"));
            dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
            return;
        }
        if (duringOpening) QTimer::singleShot(700, &dialog, duringOpening);
        dialog.show();
        opened = dialog.findChild<QCheckBox*>(QStringLiteral("Check1"))->isChecked();
        dialog.close();
    };
    w.window->openServiceMode();
    w.dialogs.onModal = {};
    return opened;
}

TEST_F(WindowTransferTest, WriteThenReadBackShowsTheRadioWithTheWindowDisabledMeanwhile) {
    openPreparedFile();
    w->window->runToolbarKey(QStringLiteral("A5"));
    ASSERT_TRUE(w->prompter.shown.empty()) << w->prompter.texts().front().toStdString();
    ASSERT_FALSE(moments.empty());
    for (const Moment& m : moments) {
        EXPECT_TRUE(m.barVisible);
        EXPECT_FALSE(m.windowEnabled);
        EXPECT_EQ(m.status, transfer::kWritingStatus);
    }
    EXPECT_TRUE(w->window->isEnabled());
    EXPECT_TRUE(bar->isHidden());

    w->window->newConfiguration();
    moments.clear();
    w->window->runToolbarKey(QStringLiteral("A4"));
    ASSERT_TRUE(w->prompter.shown.empty()) << w->prompter.texts().front().toStdString();
    ASSERT_FALSE(moments.empty());
    EXPECT_EQ(moments.front().status, transfer::kReadingStatus);
    EXPECT_FALSE(moments.front().windowEnabled);
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_TRUE(w->window->isEnabled());

    const model::RadioConfiguration read = w->window->form().configuration();
    for (int record = 1; record <= 16; ++record)
        for (model::Field f : {model::Field::RxFrequency, model::Field::TxFrequency})
            EXPECT_EQ(read.channels.at(record).field(f).trimmed().toDouble(),
                      prepared.channels.at(record).field(f).trimmed().toDouble())
                << record;
    EXPECT_TRUE(w->window->form().scanListBox(3).checked);
    expectWindowShowsForm(*w->window);

    // The write kept what it sent and the read what it found, as configuration files, and the
    // read the radio's memory beside its file.
    const QDir history(w->settings.file(QStringLiteral("data/history")));
    const QStringList kept = history.entryList({QStringLiteral("*.zml")}, QDir::Files);
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept.filter(QStringLiteral("-write-")).size(), 1);
    ASSERT_EQ(kept.filter(QStringLiteral("-read-")).size(), 1);
    EXPECT_EQ(history.entryList(QDir::Files).size(), 3);
    EXPECT_TRUE(history.exists(files::memoryPathOf(kept.filter(QStringLiteral("-read-"))[0])));
}

// The window's read and zq572ctl's are one read: the history keeps what the radio holds, not
// what the open form keeps of its own (the fix option, which no radio holds, here).
TEST_F(WindowTransferTest, TheWindowsReadKeepsWhatTheCommandLinesReadKeeps) {
    RecordingPrompter quiet;
    editor::FormState form(quiet);
    form.setCheck(editor::SettingCheck::ScanEnabled, true);
    form.setCheck(editor::SettingCheck::FixOption, true);
    const QString path = folder.file(QStringLiteral("fixed.zml"));
    ASSERT_EQ(files::saveConfiguration(form, path), files::SaveResult::Saved);
    w->dialogs.answer(path);
    w->window->openFile();

    ASSERT_EQ(w->window->readFromRadio(), transfer::TransferResult::Success);
    EXPECT_TRUE(w->window->form().configuration().settings.fixOption);
    w->window->link().close();  // the device is one program's at a time
    workbench::RadioWorkbench commandLine({w->settings.path(), w->settings.path()},
                                          folder.file(QStringLiteral("history")));
    commandLine.useDevice(folder.file(QStringLiteral("radio")));
    transfer::SilentObserver silent;
    const std::optional<fleet::RadioOutcome> read = commandLine.read(silent);
    ASSERT_TRUE(read && read->result == transfer::TransferResult::Success);

    const auto onlyFileIn = [](const QString& dir) {
        const QFileInfoList kept = QDir(dir).entryInfoList({QStringLiteral("*.zml")}, QDir::Files);
        return kept.size() == 1 ? readAll(kept.front().filePath()) : QByteArray();
    };
    const QByteArray windowKept = onlyFileIn(w->settings.file(QStringLiteral("data/history")));
    EXPECT_FALSE(windowKept.isEmpty());
    EXPECT_EQ(windowKept, onlyFileIn(folder.file(QStringLiteral("history"))));
    EXPECT_FALSE(read->configuration->settings.fixOption);
}

// "写频后校验": off until chosen and remembered; a write is then read back and compared, and a
// radio that stops answering during the read-back is told as such, not as a difference, behind
// the line that the write itself completed.
TEST_F(WindowTransferTest, VerifyAfterWriteReadsBackAndTellsTheOutcome) {
    auto* verify = w->find<QAction>(QStringLiteral("toolsVerify"));
    EXPECT_FALSE(verify->isChecked());
    verify->trigger();
    EXPECT_TRUE(w->window->verifyAfterWrite());
    EXPECT_TRUE(readAll(w->settings.file(QStringLiteral("zq572.conf"))).contains("true"));

    openPreparedFile();
    EXPECT_EQ(w->window->writeToRadio(), transfer::TransferResult::Success);
    ASSERT_EQ(w->prompter.texts().size(), 1u);
    EXPECT_TRUE(w->prompter.texts()[0].startsWith(QStringLiteral("写频后校验通过")));
    EXPECT_TRUE(w->window->isEnabled());

    w->prompter.shown.clear();
    QObject::connect(bar, &QProgressBar::valueChanged, [this](int value) {
        if (value == 5 &&
            w->find<QLabel>(QStringLiteral("Label35"))->text() == transfer::kReadingStatus)
            radio.stop();
    });
    w->window->writeToRadio();
    // The write itself went to its end: the user is told so before the read's own message.
    EXPECT_EQ(w->prompter.texts(), std::vector<QString>{transfer::kVerifyIncompleteText + u'\n' +
                                                        transfer::kConnectionErrorText});
    EXPECT_TRUE(w->window->isEnabled());
}

// "批量写频...": the ticked radios are written at once with the window's configuration, each
// row showing its own end; a radio that is off does not hold up the others, one that stops
// answering mid-write says it is half-written, the window is disabled while they run and its
// own port, let go meanwhile, is open again afterwards.
TEST_F(WindowTransferTest, FleetWriteShowsEachRadiosEndAndFreesTheWindowAfterwards) {
    RadioOnPty off;
    off.emulator().setFaults({.silent = true});
    ASSERT_EQ(off.start(folder.file(QStringLiteral("off"))), QString());
    RadioOnPty half;
    half.emulator().setFaults({.stopAfterBlock = 30});
    ASSERT_EQ(half.start(folder.file(QStringLiteral("half"))), QString());
    w->window->setVerifyAfterWrite(true);
    openPreparedFile();

    std::vector<QString> results;
    bool windowDisabledMeanwhile = false;
    bool closeRefusedMeanwhile = false;
    w->dialogs.onModal = [&](QDialog& dialog) {
        dialog.show();
        auto* device = dialog.findChild<QLineEdit*>(QStringLiteral("fleetDevice"));
        auto* add = dialog.findChild<QPushButton*>(QStringLiteral("fleetAdd"));
        for (const char* name : {"radio", "off", "half"}) {
            device->setText(folder.file(QString::fromLatin1(name)));
            QTest::mouseClick(add, Qt::LeftButton);
        }
        QTimer::singleShot(1000, &dialog, [&] {
            windowDisabledMeanwhile =
                !w->window->menuBar()->isEnabled() && !w->window->centralWidget()->isEnabled();
            dialog.close();
            closeRefusedMeanwhile = dialog.isVisible();
        });
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("fleetStart")),
                          Qt::LeftButton);
        auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("fleetPorts"));
        for (int row = table->rowCount() - 3; row < table->rowCount(); ++row)
            results.push_back(table->item(row, 4)->text());
        savePicture(dialog, QStringLiteral("fleet-write"));
    };
    w->find<QAction>(QStringLiteral("toolsFleetWrite"))->trigger();

    EXPECT_EQ(results, (std::vector<QString>{
                           QStringLiteral("写频完成，校验通过"), transfer::kNoRadioText,
                           transfer::kConnectionErrorText + u' ' + transfer::kPartialWriteText}));
    EXPECT_TRUE(windowDisabledMeanwhile);
    EXPECT_TRUE(closeRefusedMeanwhile);
    EXPECT_TRUE(w->window->menuBar()->isEnabled());
    EXPECT_TRUE(w->window->link().isOpen());
    EXPECT_TRUE(w->prompter.shown.empty()) << w->prompter.texts().front().toStdString();
}

// A block the radio refuses (0x15) where its answer is not checked: CH01's frequencies are a
// failure in a warning box that names them, followed by the half-written line; the block of
// slot 0 only a note, in a box without an icon, and the write stands.
TEST_F(WindowTransferTest, ARefusedBlockIsToldNeverTakenAsWritten) {
    openPreparedFile();
    const struct {
        int refused;
        transfer::TransferResult result;
        std::vector<QString> texts;
        editor::MessageIcon icon;
    } cases[] = {
        {3,
         transfer::TransferResult::BlocksRefused,
         {QString::fromUtf8("连接错误,请重试!\n"
                            "对讲机拒绝了这些块（回答 0x15），其中的配置可能没有写入：\n"
                            "CH01 接收/发射频率 (0x0010)"),
          transfer::kPartialWriteText},
         editor::MessageIcon::Warning},
        {1,
         transfer::TransferResult::Success,
         {QString::fromUtf8("对讲机拒绝了这些不带配置的块（回答 0x15）：\n块 0x0000\n"
                            "它们可能是对讲机保护的区域；写入的配置不受影响。")},
         editor::MessageIcon::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused);
        radio.stop();
        QCoreApplication::processEvents();  // the window notices the device went away
        radio.emulator().setFaults({.nakAtBlock = c.refused});
        ASSERT_EQ(radio.start(folder.file(QStringLiteral("radio"))), QString());
        w->prompter.shown.clear();
        EXPECT_EQ(w->window->writeToRadio(), c.result);
        EXPECT_EQ(w->prompter.texts(), c.texts);
        for (const auto& shown : w->prompter.shown) {
            EXPECT_EQ(shown.icon, c.icon);
            EXPECT_EQ(shown.title, QStringLiteral("系统信息"));
        }
        EXPECT_TRUE(w->window->isEnabled());
    }
}

// A history that cannot be written is told once in a run, and never stops a transfer. (The
// radio is silent: the port opens, so the write is kept, but nothing is written.)
TEST_F(WindowTransferTest, AHistoryThatCannotBeWrittenIsToldOnce) {
    openPreparedFile();  // channels to write: an empty configuration would be asked about
    radio.stop();
    radio.emulator().setFaults({.silent = true});
    ASSERT_EQ(radio.start(folder.file(QStringLiteral("radio"))), QString());
    writeAll(w->settings.file(QStringLiteral("data")), "a file where the folder should be");
    w->window->writeToRadio();
    w->window->writeToRadio();
    const std::vector<QString> texts = w->prompter.texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], transfer::kNoRadioText);
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("历史记录无法保存：")))
        << texts[1].toStdString();
    EXPECT_EQ(texts[2], transfer::kNoRadioText);
}

// A write whose port never opened (the cable is not there) keeps nothing in the history. The
// window's new configuration holds no channel, so the write is asked about first.
TEST_F(WindowTransferTest, AWriteWhosePortNeverOpenedKeepsNoHistory) {
    WindowUnderTest unplugged;
    unplugged.window->writeToRadio();
    EXPECT_EQ(unplugged.prompter.texts(),
              (std::vector<QString>{editor::kEmptyWriteQuestion, transfer::kNoRadioText}));
    EXPECT_TRUE(QDir(unplugged.settings.file(QStringLiteral("data/history")))
                    .entryList(QDir::Files)
                    .isEmpty());
}

// A radio holding codes the read cannot decode: the read succeeds and names each in one warning
// box after it; writing the configuration back asks first (Cancel sends nothing), and a field
// edited since no longer counts.
TEST_F(WindowTransferTest, UndecodableCodesAreToldAndWritingThemBackAsksFirst) {
    radio.stop();
    radio.emulator().setFaults({.badBytes = {{0x3D2, 0x77}, {0x3C3, 0x7F}}});
    QCoreApplication::processEvents();
    ASSERT_EQ(radio.start(folder.file(QStringLiteral("radio"))), QString());

    ASSERT_EQ(w->window->readFromRadio(), transfer::TransferResult::Success);
    ASSERT_EQ(w->prompter.shown.size(), 1u);
    const RecordingPrompter::Shown told = w->prompter.shown[0];
    EXPECT_FALSE(told.question);
    EXPECT_EQ(told.title, QStringLiteral("系统信息"));
    EXPECT_EQ(told.icon, editor::MessageIcon::Warning);
    const QStringList lines = told.text.split(u'\n');
    ASSERT_EQ(lines.size(), 4) << told.text.toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("发射限时TOT: 0x03C3 = 7F"));
    EXPECT_EQ(lines[2], QStringLiteral("频段: 0x03D2 = 77"));
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral(".memory.txt"))) << lines[3].toStdString();
    EXPECT_TRUE(w->window->isEnabled());

    const QDir history(w->settings.file(QStringLiteral("data/history")));
    const auto writesKept = [&] { return history.entryList({QStringLiteral("*-write-*")}).size(); };
    w->prompter.shown.clear();
    w->prompter.answer(false);
    EXPECT_EQ(w->window->writeToRadio(), transfer::TransferResult::ValuesUnwritable);
    ASSERT_EQ(w->prompter.shown.size(), 1u);
    EXPECT_TRUE(w->prompter.shown[0].question);
    EXPECT_EQ(w->prompter.shown[0].title, QStringLiteral("请确认"));
    EXPECT_TRUE(w->prompter.shown[0].text.contains(QStringLiteral("频段: 0x03D2 = 77")));
    EXPECT_TRUE(w->prompter.shown[0].text.contains(QStringLiteral("发射限时TOT: 0x03C3 = 7F")));
    EXPECT_EQ(writesKept(), 0);  // nothing was sent: a write keeps what it sends first

    // The time-out chosen by hand is the user's; the band still stands in for the radio's code.
    auto* timeOut = w->find<QComboBox>(QStringLiteral("Combo3"));
    timeOut->setCurrentIndex(0);
    emit timeOut->activated(0);
    w->prompter.shown.clear();
    w->prompter.answer(true);
    EXPECT_EQ(w->window->writeToRadio(), transfer::TransferResult::Success);
    ASSERT_EQ(w->prompter.shown.size(), 1u);
    EXPECT_TRUE(w->prompter.shown[0].text.contains(QStringLiteral("频段: 0x03D2 = 77")));
    EXPECT_FALSE(w->prompter.shown[0].text.contains(QStringLiteral("发射限时TOT")));
    EXPECT_EQ(writesKept(), 1);
}

TEST_F(WindowTransferTest, NoRadioIsToldAndTheWindowIsUsableAgain) {
    radio.stop();
    w->window->runToolbarKey(QStringLiteral("A4"));
    ASSERT_EQ(w->prompter.shown.size(), 1u);
    EXPECT_EQ(w->prompter.shown[0].text, transfer::kNoRadioText);
    EXPECT_EQ(w->prompter.shown[0].title, QStringLiteral("系统信息"));
    EXPECT_EQ(w->prompter.shown[0].icon, editor::MessageIcon::Warning);
    EXPECT_TRUE(w->window->isEnabled());
    EXPECT_TRUE(bar->isHidden());
}

TEST_F(WindowTransferTest, RadioVanishingDuringAReadLeavesTheFormAsItWas) {
    openPreparedFile();
    const editor::FormState before = w->window->form();
    QObject::connect(bar, &QProgressBar::valueChanged, [this](int value) {
        if (value == 5) radio.stop();
    });
    w->window->readFromRadio();
    ASSERT_EQ(w->prompter.shown.size(), 1u);
    EXPECT_EQ(w->prompter.shown[0].text, transfer::kConnectionErrorText);
    EXPECT_TRUE(w->window->form().configuration() == before.configuration());
    EXPECT_TRUE(w->window->isEnabled());
}

TEST_F(WindowTransferTest, KeysAndTheCloseBoxDuringATransferWaitForItsEnd) {
    bool closeTried = false;
    QObject::connect(bar, &QProgressBar::valueChanged, [&](int value) {
        if (value != 3 || closeTried) return;
        closeTried = true;
        // The window is disabled: its keys start nothing.
        for (Qt::Key key : {Qt::Key_O, Qt::Key_N, Qt::Key_R, Qt::Key_X})
            QTest::keyClick(w->window.get(), key, Qt::ControlModifier);
        EXPECT_TRUE(w->dialogs.asked.empty());
        EXPECT_FALSE(w->window->close());  // refused for now
    });
    QSignalSpy exits(w->window.get(), &app::MainWindow::exitRequested);
    EXPECT_EQ(w->window->readFromRadio(), transfer::TransferResult::Success);
    EXPECT_TRUE(closeTried);
    EXPECT_EQ(exits.size(), 0);
    EXPECT_TRUE(w->window->isVisible());
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->window->isVisible());
    EXPECT_FALSE(w->window->link().isOpen());
}

// One conversation on the port at a time: while the calibration's opening reads the radio (the
// login hidden, the calibration window not yet shown), the window's keys and toolbar start
// nothing on the port.
TEST_F(WindowTransferTest, NothingElseReachesThePortWhileTheCalibrationOpens) {
    bool tried = false;
    const bool opened = openCalibration(*w, [&] {
        tried = true;
        savePicture(*w->window, QStringLiteral("window-while-the-calibration-opens"));
        for (Qt::Key key : {Qt::Key_R, Qt::Key_W, Qt::Key_F})
            QTest::keyClick(w->window.get(), key, Qt::ControlModifier);
        for (const char* key : {"A4", "A5", "A6"}) w->window->runToolbarKey(QLatin1String(key));
        w->window->selectPort(2);
    });
    EXPECT_TRUE(tried);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(w->prompter.shown.empty()) << w->prompter.texts().front().toStdString();
    EXPECT_EQ(w->window->ports().checkedPort(), 1);
    EXPECT_TRUE(w->window->menuBar()->isEnabled());
    radio.stop();
    EXPECT_EQ(radio.emulator().handshakes(), 1);  // the calibration's own, and nothing else
}

// The cable pulled and plugged in again, after a read: the calibration opens the port again
// where it is now (the same device again, or where ports.conf now puts COM1).
TEST_F(WindowTransferTest, TheCalibrationOpensThePortAgainAfterTheCableWasReplugged) {
    for (const char* name : {"radio", "radio2"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(w->window->readFromRadio(), transfer::TransferResult::Success);
        radio.stop();
        QCoreApplication::processEvents();
        const int handshakes = radio.emulator().handshakes();
        const QString device = folder.file(QLatin1String(name));
        ASSERT_EQ(radio.start(device), QString());
        writeAll(w->settings.file(QStringLiteral("ports.conf")),
                 QStringLiteral("COM1=%1\n").arg(device).toUtf8());
        EXPECT_TRUE(openCalibration(*w));
        EXPECT_TRUE(w->prompter.shown.empty()) << w->prompter.texts().front().toStdString();
        radio.stop();
        EXPECT_EQ(radio.emulator().handshakes(), handshakes + 1);
        // Plugged in again; the window notices the device went away as it idles.
        QCoreApplication::processEvents();
        ASSERT_EQ(radio.start(device), QString());
    }
}

// ---- Ending from outside: SIGTERM, SIGHUP --------------------------------------------------

// The window as the program runs it: the real signal handler, its notifier and the window's
// answer. Signals are raised in-process and reach the window through its event loop, in the
// pauses of a transfer as they would from another process.
class WindowEndTest : public WindowTransferTest {
  protected:
    void SetUp() override {
        WindowTransferTest::SetUp();
        QObject::connect(&ends, &app::EndRequests::signalled, w->window.get(),
                         &app::MainWindow::endOnSignal);
    }
    // An edit not saved, to be kept.
    void editSomething() {
        w->find<QCheckBox>(app::objectNameOf(editor::SettingCheck::Beep))->click();
        ASSERT_TRUE(w->window->form().hasUnsavedEdits());
    }
    // Raises each signal once the progress bar reaches its value.
    void raiseAt(std::vector<std::pair<int, int>> signalsAtProgress) {
        QObject::connect(bar, &QProgressBar::valueChanged, [this, signalsAtProgress](int value) {
            for (const auto& [progress, number] : signalsAtProgress)
                if (value == progress && !raised.contains(progress)) {
                    raised.insert(progress);
                    std::raise(number);
                }
        });
    }
    // The window asked the program to end (at once, or once its event loop ran).
    static bool ended(QSignalSpy& exits) { return exits.size() == 1 || exits.wait(2000); }
    bool kept() const { return QFileInfo::exists(w->window->recoveryPath()); }
    bool marked() const { return QFileInfo::exists(w->window->partialWriteMarkerPath()); }

    app::EndRequests ends;
    QSet<int> raised;
};

// One signal while the blocks are written: the write goes on to its end, no box waits for an
// answer, and then the edits are kept, the port closed and the program ended.
TEST_F(WindowEndTest, OneSignalDuringAWriteFinishesItThenKeepsTheEditsAndEnds) {
    openPreparedFile();
    editSomething();
    QSignalSpy exits(w->window.get(), &app::MainWindow::exitRequested);
    raiseAt({{3, SIGTERM}});
    EXPECT_EQ(w->window->writeToRadio(), transfer::TransferResult::Success);
    EXPECT_EQ(raised.size(), 1);
    EXPECT_TRUE(kept());  // already, in case the system does not wait
    EXPECT_TRUE(ended(exits));
    EXPECT_TRUE(w->prompter.shown.empty()) << w->prompter.texts().front().toStdString();
    EXPECT_TRUE(kept());
    EXPECT_FALSE(marked());
    EXPECT_FALSE(w->window->link().isOpen());
    radio.stop();
    EXPECT_EQ(radio.emulator().blocksThisSession(), 73);
}

// A second signal (here a closed terminal's) stops the write between two bytes; the next start
// says, once, that the radio holds a partial configuration and when the write was broken off.
TEST_F(WindowEndTest, ASecondSignalStopsTheWriteAndTheNextStartWarnsOnce) {
    openPreparedFile();
    editSomething();
    QSignalSpy exits(w->window.get(), &app::MainWindow::exitRequested);
    raiseAt({{3, SIGTERM}, {5, SIGHUP}});
    EXPECT_EQ(w->window->writeToRadio(), transfer::TransferResult::ConnectionError);
    EXPECT_EQ(raised.size(), 2);
    EXPECT_TRUE(ended(exits));
    EXPECT_TRUE(w->prompter.shown.empty()) << w->prompter.texts().front().toStdString();
    EXPECT_TRUE(kept());
    ASSERT_TRUE(marked());
    EXPECT_FALSE(w->window->link().isOpen());
    radio.stop();
    EXPECT_LT(radio.emulator().blocksThisSession(), 73);

    app::MainWindow next(app::MainWindowSetup{w->prompter,
                                              w->dialogs,
                                              {w->settings.path(), w->settings.path()},
                                              w->settings.file("help"),
                                              w->settings.file("data")});
    next.tellEarlierPartialWrite();
    ASSERT_EQ(w->prompter.shown.size(), 1U);
    const QString told = w->prompter.shown.back().text;
    EXPECT_TRUE(told.endsWith(u'\n' + transfer::kPartialWriteText)) << told.toStdString();
    EXPECT_TRUE(told.contains(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)))
        << told.toStdString();
    EXPECT_EQ(w->prompter.shown.back().icon, editor::MessageIcon::Warning);
    EXPECT_FALSE(marked());
    next.tellEarlierPartialWrite();
    EXPECT_EQ(w->prompter.shown.size(), 1U);
}

// With no write running the program ends at once, the edits kept; a read in progress stops at
// the first signal, since stopping it harms nothing.
TEST_F(WindowEndTest, WithoutAWriteTheFirstSignalEnds) {
    struct Case {
        const char* name;
        int signal;
        bool reading;
    };
    for (const Case& c : {Case{"idle, SIGTERM", SIGTERM, false},
                          Case{"idle, SIGHUP", SIGHUP, false}, Case{"reading", SIGTERM, true}}) {
        SCOPED_TRACE(c.name);
        w = std::make_unique<WindowUnderTest>(folder.file(QStringLiteral("radio")));
        QObject::connect(&ends, &app::EndRequests::signalled, w->window.get(),
                         &app::MainWindow::endOnSignal);
        w->window->show();
        editSomething();
        QSignalSpy exits(w->window.get(), &app::MainWindow::exitRequested);
        if (c.reading) {
            bar = w->find<QProgressBar>(QStringLiteral("ProgressBar1"));
            raised.clear();
            raiseAt({{3, c.signal}});
            QElapsedTimer elapsed;
            elapsed.start();
            EXPECT_NE(w->window->readFromRadio(), transfer::TransferResult::Success);
            EXPECT_LT(elapsed.elapsed(), 5000);
        } else {
            std::raise(c.signal);
        }
        EXPECT_TRUE(ended(exits));
        EXPECT_TRUE(kept());
        EXPECT_FALSE(marked());
        EXPECT_TRUE(w->prompter.shown.empty()) << w->prompter.texts().front().toStdString();
        EXPECT_FALSE(w->window->link().isOpen());
    }
}

}  // namespace
}  // namespace zq::test_support
