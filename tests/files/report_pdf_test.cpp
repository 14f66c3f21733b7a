// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/report_layout.h"
#include "files/report_printer.h"
#include "model/radio_configuration.h"
#include "tests/support/temp_folder.h"

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <map>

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

// Where pdftotext places each word of the PDF (left and top edge, in points).
struct WordBox {
    double left = 0;
    double top = 0;
};
std::multimap<QString, WordBox> pdfWordBoxes(const QString& pdf) {
    QProcess process;
    process.start("pdftotext", {"-bbox", pdf, "-"});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    static const QRegularExpression word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" [^>]*>([^<]*)</word>)re");
    std::multimap<QString, WordBox> boxes;
    for (const QRegularExpressionMatch& m :
         word.globalMatch(QString::fromUtf8(process.readAllStandardOutput())))
        boxes.emplace(m.captured(3), WordBox{m.captured(1).toDouble(), m.captured(2).toDouble()});
    return boxes;
}

}  // namespace

TEST(ReportPdf, LogicalPageFillsThePrintableArea) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext missing";
    zq::model::RadioConfiguration config = zq::model::startupConfiguration();
    for (int n = 1; n < zq::model::kRecordCount; ++n) config.channels[n].blankValues();
    // Words found once each: CH01 at x 66, D754I at x 246, Lck at x 336, all in the channel
    // table; CH16 at x 66 fifteen rows further down.
    config.channels[1].setField(zq::model::Field::TxTone, "D754I");
    config.channels[1].setField(zq::model::Field::TailElimination, "Lck");

    const zq::test_support::TempFolder folder;
    const QString pdf = folder.file("report.pdf");
    ASSERT_TRUE(writeReportPdf(reportLayout(config), pdf));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point);

    const std::multimap<QString, WordBox> words = pdfWordBoxes(pdf);
    for (const char* w : {"CH01", "CH16", "D754I", "Lck"}) ASSERT_EQ(words.count(w), 1u) << w;
    // A unit across is the printable width / 400, a unit down its height / 650; the two differ
    // on most paper. Glyph side bearings are well within the tolerance.
    const auto at = [&words](const char* w) { return words.find(w)->second; };
    const double across = area.width() / 400;
    const double down = area.height() / 650;
    EXPECT_NEAR(at("D754I").left - at("CH01").left, 180 * across, 1.5);
    EXPECT_NEAR(at("Lck").left - at("CH01").left, 270 * across, 1.5);
    EXPECT_NEAR(at("CH01").left - area.left(), 66 * across, 1.5);
    EXPECT_NEAR(at("CH16").top - at("CH01").top, 300 * down, 1.5);
}

TEST(ReportPdf, OnePageWithTheLayoutsTexts) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext missing";
    zq::model::RadioConfiguration config = zq::model::startupConfiguration();
    for (int n = 1; n < zq::model::kRecordCount; ++n) config.channels[n].blankValues();
    config.settings.scanEnabled = true;
    config.settings.scanList[2] = true;
    config.channels[3].setField(zq::model::Field::RxFrequency, "435.125");
    config.channels[3].setField(zq::model::Field::TxTone, "D023N");

    const zq::test_support::TempFolder folder;
    const QString pdf = folder.file("report.pdf");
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
