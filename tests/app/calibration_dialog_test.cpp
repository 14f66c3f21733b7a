// SPDX-License-Identifier: GPL-3.0-or-later
// The calibration window, real widgets, against the emulated radio on a pseudo-terminal opened by
// the real serial port class, on the real clock.
#include "app/calibration_dialog.h"
#include "link/port_link.h"
#include "link/real_clock.h"
#include "service/calibration_record.h"
#include "tests/app/spoken_language.h"
#include "tests/support/radio_on_pty.h"
#include "tests/support/recording_prompter.h"
#include "tests/support/temp_folder.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace zq::app {
namespace {

using test_support::RadioOnPty;
using test_support::TempFolder;

// The warnings, and whether the window could be seen when each came.
struct RecordedWarnings final : service::CalibrationMessages {
    void warn(const QString& text) override {
        texts << text;
        windowVisible.push_back(window && window->isVisible());
    }
    QWidget* window = nullptr;
    QStringList texts;
    std::vector<bool> windowVisible;
};

struct Window {
    Window(link::SerialLink& link, service::ServiceState& state,
           service::CalibrationRecorder* recorder)
        : dialog(link, clock, state, warnings, recorder) {
        warnings.window = &dialog;
    }
    template <class T>
    T* find(const char* name) {
        T* found = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString valueLine() { return find<QLabel>("Label3")->text(); }
    int shownValue() { return valueLine().mid(5).toInt(); }
    void key(Qt::Key key) { QTest::keyClick(&dialog, key); }

    link::RealClock clock;
    RecordedWarnings warnings;
    CalibrationDialog dialog;
};

// Every label is as large as its text needs; with ZQ_PICTURES_DIR set, the window is saved there
// as calibration-<scale>.png to be looked at.
void expectNoTextCut(CalibrationDialog& dialog, const char* moment) {
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&dialog)) continue;
        const QSize need = label->wordWrap() ? QSize(0, label->heightForWidth(label->width()))
                                             : label->minimumSizeHint();
        EXPECT_GE(label->width(), need.width()) << label->objectName().toStdString();
        EXPECT_GE(label->height(), need.height()) << label->objectName().toStdString();
    }
    const QString pictures = qEnvironmentVariable("ZQ_PICTURES_DIR");
    if (!pictures.isEmpty())
        dialog.grab().save(QDir(pictures).filePath(
            QStringLiteral("calibration-%1-%2.png")
                .arg(QString::fromLatin1(moment))
                .arg(qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")))));
}

// The emulated radio on a pseudo-terminal, with the real serial port open on it.
struct RadioOnPort {
    // Empty when both are up, else what went wrong.
    QString start() {
        const QString device = folder.file(QStringLiteral("radio"));
        if (const QString error = radio.start(device); !error.isEmpty()) return error;
        port.setDevice(device);
        return port.open() ? QString() : port.lastError();
    }
    TempFolder folder;
    RadioOnPty radio;
    link::PortLink port;
};

// In English the window's captions, steps and instructions are all English and none is cut.
TEST(CalibrationDialogTest, SpeaksEnglishWithoutCuttingAText) {
    const test_support::SpokenLanguage english(i18n::Language::English);
    RadioOnPort on;
    ASSERT_EQ(on.start(), QString());
    service::ServiceState state;
    Window w(on.port, state, nullptr);
    w.dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.dialog));

    const auto expectEnglish = [&w] {
        for (const QString& text : test_support::shownTexts(w.dialog))
            EXPECT_FALSE(test_support::hasChinese(text)) << text.toStdString();
    };
    EXPECT_EQ(w.dialog.windowTitle(), QStringLiteral("Test mode"));
    expectEnglish();
    expectNoTextCut(w.dialog, "frequency-en");
    w.key(Qt::Key_Return);
    ASSERT_TRUE(w.find<QCheckBox>("Check2")->isChecked());
    expectEnglish();
    expectNoTextCut(w.dialog, "power-en");
    w.dialog.close();
}

TEST(CalibrationDialogTest, StepsThroughPowerBatteryAndSquelchAndTheRadioStoresWhatWasShown) {
    RadioOnPort on;
    ASSERT_EQ(on.start(), QString());
    service::ServiceState state;
    service::CalibrationRecord record(on.folder.file(QStringLiteral("calibration")));
    Window w(on.port, state, &record);

    w.dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.dialog));
    EXPECT_EQ(w.dialog.windowTitle(), QStringLiteral("测试模式"));
    EXPECT_TRUE(w.find<QCheckBox>("Check1")->isChecked());
    EXPECT_TRUE(w.find<QCheckBox>("Check2")->isEnabled());
    EXPECT_FALSE(w.find<QLabel>("Label6")->isEnabled());
    EXPECT_EQ(w.find<QLabel>("Label8")->text(),
              QStringLiteral("请调整VR2使发射频率误差在+/-100HZ\n按回车键进入调整功率"));
    ASSERT_TRUE(record.lastResult().saved) << record.lastResult().error.toStdString();
    expectNoTextCut(w.dialog, "frequency");

    // Esc and typing change nothing and do not close the window.
    w.key(Qt::Key_Escape);
    QTest::keyClicks(&w.dialog, QStringLiteral("a7"));
    EXPECT_TRUE(w.dialog.isVisible());

    // Each step: Enter into it, then a few arrows, and what the window shows at the end is
    // what Enter stores.
    struct StepRun {
        const char* box;
        char parameter;
        int fromRadio;
        std::vector<Qt::Key> arrows;
    };
    const std::vector<StepRun> steps{
        {"Check2", 'a', 143, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}},
        {"Check3", 'b', 120, {Qt::Key_Left, Qt::Key_Left}},
        {"Check4", 'c', 64, {Qt::Key_Right, Qt::Key_Up, Qt::Key_Right}},
    };
    std::map<char, int> shown;
    for (const StepRun& step : steps) {
        SCOPED_TRACE(step.box);
        w.key(Qt::Key_Return);
        ASSERT_TRUE(w.find<QCheckBox>(step.box)->isChecked());
        EXPECT_EQ(w.shownValue(), step.fromRadio);
        EXPECT_EQ(w.find<QLabel>("Label1")->text(), QStringLiteral("0"));
        EXPECT_EQ(w.find<QLabel>("Label2")->text(), QStringLiteral("255"));
        if (step.parameter == 'a') expectNoTextCut(w.dialog, "power");
        for (const Qt::Key arrow : step.arrows) w.key(arrow);
        shown[step.parameter] = w.shownValue();
    }
    w.key(Qt::Key_Return);  // stores the squelch
    EXPECT_TRUE(w.find<QCheckBox>("Check1")->isEnabled());
    EXPECT_TRUE(w.warnings.texts.isEmpty()) << w.warnings.texts.join(' ').toStdString();
    EXPECT_EQ(shown, (std::map<char, int>{{'a', 145}, {'b', 118}, {'c', 66}}));

    w.dialog.close();
    on.radio.stop();
    for (const auto& [parameter, value] : shown)
        EXPECT_EQ(on.radio.emulator().storedValue(parameter), value) << parameter;

    QFile saved(record.lastResult().path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().count('\n'), 18);  // title, time, 16 blocks
}

// Opened modally, as the main window opens it.
TEST(CalibrationDialogTest, WithoutARadioItWarnsUnseenAndClosesAsSoonAsItIsShown) {
    link::PortLink port;
    port.setDevice(QStringLiteral("/nonexistent/zq572-radio"));
    service::ServiceState state;
    state.unlocked = true;
    Window w(port, state, nullptr);
    bool stuck = false;
    // Only a safety net: the window is expected to close long before.
    QTimer::singleShot(30000, &w.dialog, [&] {
        stuck = true;
        w.dialog.close();
    });

    w.dialog.exec();

    EXPECT_FALSE(stuck);
    EXPECT_EQ(w.warnings.texts, QStringList{QStringLiteral("连接错误,请退出!")});
    EXPECT_EQ(w.warnings.windowVisible, std::vector<bool>{false});
    EXPECT_FALSE(w.dialog.isVisible());
    EXPECT_FALSE(state.calibrationClosePending);
    EXPECT_TRUE(state.unlocked);
}

}  // namespace
}  // namespace zq::app
