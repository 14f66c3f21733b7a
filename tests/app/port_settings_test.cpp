// SPDX-License-Identifier: GPL-3.0-or-later
// "端口设置...": the ports listed, the cable found by unplugging and replugging it, a chosen device
// that cannot be used explained, and the choice saved in ports.conf with the user's own lines.
#include "window_fixture.h"

#include "app/port_settings_dialog.h"
#include "link/port_link.h"
#include "tests/app/spoken_language.h"
#include "tests/support/radio_on_pty.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace zq::test_support {
namespace {

using link::SerialPortFacts;

const SerialPortFacts kBuiltIn{"/dev/ttyS0", "ttyS0"};
const SerialPortFacts kCable{"/dev/ttyUSB7", "USB Serial", "1a86:7523", "QinHeng", "A1B2"};

// The system's ports as the user unplugs and replugs the cable: without it, then with it.
struct Replugging {
    std::vector<std::vector<SerialPortFacts>> listings{
        {kBuiltIn, kCable}, {kBuiltIn}, {kBuiltIn, kCable}};
    std::size_t next = 0;
    std::vector<SerialPortFacts> operator()() {
        return listings.at(std::min(next++, listings.size() - 1));
    }
};

QString stateOf(QDialog& dialog, int n) {
    return dialog.findChild<QLabel*>(QStringLiteral("comState%1").arg(n))->text();
}

TEST(PortSettings, FindingTheCablePutsItUnderTheWindowsPort) {
    TempFolder settings;
    writeAll(settings.file("ports.conf"), "# the workshop's adapters\nCOM2=/dev/ttyACM0\n");
    RecordingPrompter prompter;
    Replugging system;
    app::PortSettingsDialog dialog(link::PortMap::fromFile(settings.file("ports.conf")), 1, {},
                                   prompter, std::ref(system));
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("systemPorts"));
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(1, 2)->text(), "1a86:7523");
    EXPECT_EQ(table->item(1, 4)->text(), "A1B2");

    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("findCable")), Qt::LeftButton);
    ASSERT_EQ(prompter.shown.size(), 3u);
    EXPECT_TRUE(prompter.shown[0].question);
    EXPECT_TRUE(prompter.shown[1].question);
    EXPECT_EQ(prompter.shown[2].text, "找到编程线：/dev/ttyUSB7，已选作 COM1。点“确定”保存。");
    EXPECT_TRUE(table->item(1, 0)->text().endsWith("← 编程线"));
    EXPECT_TRUE(table->item(1, 0)->font().bold());
    EXPECT_EQ(dialog.chosenDevices().at(1), "/dev/ttyUSB7");
    EXPECT_EQ(dialog.chosenDevices().at(2), "/dev/ttyACM0");
    EXPECT_TRUE(stateOf(dialog, 1).startsWith("找不到 /dev/ttyUSB7"))
        << stateOf(dialog, 1).toStdString();
    // With ZQ_PICTURES_DIR set, the dialog is also saved as a picture there, to be looked at.
    if (const QString pictures = qEnvironmentVariable("ZQ_PICTURES_DIR"); !pictures.isEmpty()) {
        dialog.show();
        dialog.grab().save(pictures + "/port-settings.png");
    }

    // A replug that shows nothing new says so, and leaves the choice alone.
    system.listings = {{kBuiltIn}};
    system.next = 0;
    dialog.findCable();
    EXPECT_EQ(prompter.shown.back().text,
              "没有发现新插入的串口：请检查编程线是否插好，或换一个 USB 口再试。");
    EXPECT_EQ(dialog.chosenDevices().at(1), "/dev/ttyUSB7");
}

// In English every step of finding the cable speaks English, its title too.
TEST(PortSettings, FindingTheCableSpeaksTheUsersLanguage) {
    const SpokenLanguage english(i18n::Language::English);
    RecordingPrompter prompter;
    Replugging system;
    app::PortSettingsDialog dialog(link::PortMap(), 1, {}, prompter, std::ref(system));
    dialog.findCable();
    ASSERT_EQ(prompter.shown.size(), 3u);
    for (const RecordingPrompter::Shown& shown : prompter.shown) {
        EXPECT_FALSE(hasChinese(shown.title)) << shown.title.toStdString();
        EXPECT_FALSE(hasChinese(shown.text)) << shown.text.toStdString();
    }
    EXPECT_EQ(prompter.shown[0].title, "Find the cable");
}

// Missing, busy (and by whom), usable, and the window's own open port, which is not "busy".
TEST(PortSettings, TheCheckSaysWhyADeviceCannotBeUsed) {
    TempFolder folder;
    RadioOnPty free;
    RadioOnPty held;
    ASSERT_EQ(free.start(folder.file("free")), "");
    ASSERT_EQ(held.start(folder.file("held")), "");
    link::PortLink holder;
    holder.setDevice(folder.file("held"));
    ASSERT_TRUE(holder.open());

    const link::PortMap map = link::PortMap::fromText(
        QStringLiteral("COM1=%1\nCOM2=%2\nCOM3=%3\n")
            .arg(folder.file("free"), folder.file("held"), folder.file("unplugged")));
    RecordingPrompter prompter;
    app::PortSettingsDialog dialog(map, 1, {}, prompter,
                                   [] { return std::vector<SerialPortFacts>{}; });
    EXPECT_EQ(stateOf(dialog, 1), "可以使用");
    EXPECT_TRUE(stateOf(dialog, 2).contains("正被其他程序占用"));
    EXPECT_TRUE(stateOf(dialog, 2).contains(
        QStringLiteral("(pid %1)").arg(QCoreApplication::applicationPid())))
        << stateOf(dialog, 2).toStdString();
    EXPECT_EQ(stateOf(dialog, 3),
              QStringLiteral("找不到 %1：编程线没有插上？").arg(folder.file("unplugged")));

    app::PortSettingsDialog own(map, 2, folder.file("held"), prompter,
                                [] { return std::vector<SerialPortFacts>{}; });
    EXPECT_EQ(stateOf(own, 2), "本程序正在使用，可以读写频");
}

// From the window: OK saves ports.conf and the port menu shows the new device at once.
TEST(PortSettings, TheWindowSavesTheChoiceAndFollowsIt) {
    WindowUnderTest w;
    w.dialogs.onModal = [](QDialog& dialog) {
        dialog.findChild<QComboBox*>(QStringLiteral("comDevice3"))->setEditText("/dev/ttyUSB9");
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("portsOk")),
                          Qt::LeftButton);
    };
    w.find<QAction>(QStringLiteral("toolsPorts"))->trigger();
    EXPECT_EQ(link::PortMap::fromFile(w.settings.file("ports.conf")).deviceFor(3), "/dev/ttyUSB9");
    EXPECT_EQ(w.find<QAction>(QStringLiteral("vv3"))->toolTip(), "/dev/ttyUSB9");

    w.dialogs.onModal = [](QDialog& dialog) {
        dialog.findChild<QComboBox*>(QStringLiteral("comDevice3"))->setEditText("/dev/other");
        dialog.reject();
    };
    w.find<QAction>(QStringLiteral("toolsPorts"))->trigger();
    EXPECT_EQ(link::PortMap::fromFile(w.settings.file("ports.conf")).deviceFor(3), "/dev/ttyUSB9");
}

}  // namespace
}  // namespace zq::test_support
