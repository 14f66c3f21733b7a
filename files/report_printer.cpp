// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_printer.h"

#include <QBuffer>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRectF>

#include <algorithm>

namespace zq::files {

QStringList chineseFontFamilies() {
#ifdef Q_OS_WIN
    return {QStringLiteral("SimSun"), QStringLiteral("NSimSun"), QStringLiteral("Microsoft YaHei"),
            QStringLiteral("SimHei"), kReportFontFamily};
#else
    return {kReportFontFamily};
#endif
}

bool printReport(QPagedPaintDevice& device, const std::vector<ReportItem>& items) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // The logical page fills the printable area, so a unit across and a unit down are in general
    // not of the same length. Only positions are scaled that way: a text keeps the shape of its
    // glyphs, in a size that fits both a line of 10 units down and the 45 units across between
    // two channel columns.
    const qreal across = static_cast<qreal>(device.width()) / kReportPageWidth;
    const qreal down = static_cast<qreal>(device.height()) / kReportPageHeight;

    QFont font;
    font.setFamilies(chineseFontFamilies());
    font.setPixelSize(std::max(1, qRound(kReportFontPixelSize * std::min(across, down))));
    // Shaping substitutes glyphs for digits after letters ("CH01"), and such glyphs lose their
    // characters in the PDF text; the report needs no shaping.
    font.setStyleStrategy(QFont::PreferNoShaping);
    for (const ReportItem& item : items) {
        font.setBold(item.bold);
        painter.setFont(font);
        // The position is the text's top left; texts run to the right, unclipped.
        painter.drawText(QRectF(item.x * across, item.y * down, device.width(), device.height()),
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

QByteArray reportPdf(const std::vector<ReportItem>& items, const QPrinter* printer) {
    // The page of a printer set up to print into a PDF, so that the bytes are those
    // writeReportPdf writes.
    QPrinter own(QPrinter::HighResolution);
    own.setOutputFormat(QPrinter::PdfFormat);
    const QPrinter& page = printer ? *printer : own;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(page.resolution());
    writer.setPageLayout(page.pageLayout());
    writer.setCreator(page.creator());
    writer.setTitle(page.docName());
    if (!printReport(writer, items)) return {};
    return bytes;
}

}  // namespace zq::files
