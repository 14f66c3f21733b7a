#include "files/report_layout.h"
#include "files/report_printer.h"
#include "model/radio_configuration.h"
#include "temp_folder.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace zq::files;

namespace {

// The PDF's text as pdftotext reads it. The CJK font shares a glyph between a character and
// its compatibility form (音 and the Kangxi radical ⾳), and the reader may name either, so
// both sides are compared in compatibility form.
QString pdfText(const QString& pdf) {
    QProcess process;
    process.start("pdftotext", {"-raw", pdf, "-"});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput())
        .normalized(QString::NormalizationForm_KC);
}

int pdfPages(const QString& pdf) {
    QProcess process;
    process.start("pdfinfo", {pdf});
    if (!process.waitForFinished(30000)) return -1;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    return -1;
}

}  // namespace

TEST(ReportPdf, OnePageWithTheLayoutsTexts) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext missing";
    zq::model::RadioConfiguration config = zq::model::startupConfiguration();
    for (int n = 1; n < zq::model::kRecordCount; ++n) config.channels[n].blankValues();
    config.settings.scanEnabled = true;
    config.settings.scanList[2] = true;
    config.channels[3].setField(zq::model::Field::RxFrequency, "435.125");
    config.channels[3].setField(zq::model::Field::TxTone, "D023N");

    const auto folder = zq::testing::makeTempFolder();
    const QString pdf = folder->filePath("report.pdf");
    ASSERT_TRUE(writeReportPdf(reportLayout(config), pdf));
    EXPECT_EQ(pdfPages(pdf), 1);

    const QString text = pdfText(pdf);
    for (const char* expected :
         {"机型选择：", "机型：ZQ-572 频段：400-420MHz 段宽：Wide", "发射限时TOT：180秒",
          "扫描方式 ：载波控制方式", "参与扫描的信道：\nCH03\n", "接收亚音", "CH03 435.12500 D023N",
          "CH16"})
        EXPECT_TRUE(
            text.contains(QString::fromUtf8(expected).normalized(QString::NormalizationForm_KC)))
            << expected << "\n"
            << text.toStdString();
    EXPECT_FALSE(text.contains(
        QString::fromUtf8("信道扫描功能被关闭").normalized(QString::NormalizationForm_KC)));
}

TEST(ReportPdf, UnwritablePathFails) {
    EXPECT_FALSE(writeReportPdf({}, "/proc/no-such-folder/report.pdf"));
}
