// SPDX-License-Identifier: GPL-3.0-or-later
// zq572ctl write against zq572-sim --nak-at N, both started as programs: a block the radio
// refuses is never reported as written.
#include "e2e_support.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace zq::e2e {
namespace {

struct ToolRun {
    QString err;
    int status = -1;
};

class CliRefusals : public ::testing::Test {
  protected:
    void TearDown() override {
        simulator.terminate();
        simulator.waitForFinished(5000);
    }

    void startRadio(const QString& nakAt) {
        ASSERT_TRUE(startSimulator(simulator, {"--nak-at", nakAt, "--link", device()}))
            << simulator.readAllStandardError().toStdString();
    }
    QString device() const { return folder.file(QStringLiteral("radio")); }
    QString tracePath() const { return folder.file(QStringLiteral("write.trace")); }

    ToolRun write(const char* language) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), folder.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.file("config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.file("data"));
        QProcess tool;
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral(ZQ572CTL_PROGRAM),
                   {"--lang", language, "write", "--port", device(),
                    QStringLiteral(ZQ_GOLDEN_DIR "/writable.zml"), "--trace", tracePath()});
        if (!tool.waitForFinished(60000)) return {};
        return {QString::fromUtf8(tool.readAllStandardError()), tool.exitCode()};
    }
    QString trace() const { return QString::fromUtf8(folder.read("write.trace")); }

    TempFolder folder;
    QProcess simulator;
};

// CH01's frequency block answered with 0x15: the write goes on to its end (no byte differs from
// a good write) and then fails with the radio's message, the refused block and the line that the
// radio is half-written; status 4, as for a block the radio did not acknowledge.
TEST_F(CliRefusals, ARefusedChannelBlockFailsTheWriteAndIsNamed) {
    startRadio(QStringLiteral("3"));
    const ToolRun chinese = write("zh");
    EXPECT_EQ(chinese.status, 4);
    EXPECT_EQ(chinese.err,
              QString::fromUtf8("连接错误,请重试!\n"
                                "对讲机拒绝了这些块（回答 0x15），其中的配置可能没有写入：\n"
                                "CH01 接收/发射频率 (0x0010)\n"
                                "对讲机中现在只有写入了一部分的配置，请重新写频。\n"));
    EXPECT_EQ(trace().count(QStringLiteral("> ")), 10 + 73 * 12);
    EXPECT_TRUE(trace().contains(QStringLiteral("# 0x15: the radio refused block 3 at 0x0010\n")))
        << trace().toStdString();

    const ToolRun english = write("en");
    EXPECT_EQ(english.status, 4);
    EXPECT_EQ(english.err,
              QStringLiteral("Connection error, please try again!\n"
                             "The radio refused these blocks (answered 0x15); what they hold may "
                             "not have been written:\n"
                             "CH01 receive/transmit frequency (0x0010)\n"
                             "The radio now holds a partly written configuration: write it "
                             "again.\n"));
}

// The block of slot 0, which holds no channel, answered with 0x15: a note, and the write stands.
TEST_F(CliRefusals, ARefusedFillBlockIsOnlyNoted) {
    startRadio(QStringLiteral("1"));
    const ToolRun run = write("zh");
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, QString::fromUtf8("对讲机拒绝了这些不带配置的块（回答 0x15）：\n"
                                         "块 0x0000\n"
                                         "它们可能是对讲机保护的区域；写入的配置不受影响。\n"));
}

}  // namespace
}  // namespace zq::e2e
