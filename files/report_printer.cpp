#include "report_printer.h"

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QRect>
#include <QRectF>

namespace zq::files {

namespace {

// The largest rectangle of the page's aspect inside the device, at its top left.
QRect pageViewport(const QPaintDevice& device) {
    const int width = device.width();
    const int height = device.height();
    // Compare width / 400 with height / 650 without rounding.
    if (static_cast<qint64>(width) * kReportPageHeight <=
        static_cast<qint64>(height) * kReportPageWidth)
        return {
            0, 0, width,
            static_cast<int>(static_cast<qint64>(width) * kReportPageHeight / kReportPageWidth)};
    return {0, 0,
            static_cast<int>(static_cast<qint64>(height) * kReportPageWidth / kReportPageHeight),
            height};
}

}  // namespace

bool printReport(QPagedPaintDevice& device, const std::vector<ReportItem>& items) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    painter.setViewport(pageViewport(device));
    painter.setWindow(0, 0, kReportPageWidth, kReportPageHeight);

    QFont font(kReportFontFamily);
    font.setPixelSize(kReportFontPixelSize);
    // Shaping substitutes glyphs for digits after letters ("CH01"), and such glyphs lose their
    // characters in the PDF text; the report needs no shaping.
    font.setStyleStrategy(QFont::PreferNoShaping);
    for (const ReportItem& item : items) {
        font.setBold(item.bold);
        painter.setFont(font);
        // The position is the text's top left; texts run to the right, unclipped.
        painter.drawText(QRectF(item.x, item.y, kReportPageWidth, kReportPageHeight),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, item.text);
    }
    return painter.end();
}

bool writeReportPdf(const std::vector<ReportItem>& items, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return printReport(printer, items);
}

}  // namespace zq::files
