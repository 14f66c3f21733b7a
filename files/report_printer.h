// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report_layout.h"

#include <QString>
#include <QStringList>

#include <vector>

class QPagedPaintDevice;
class QPrinter;

namespace zq::files {

// The font every report text is drawn in; it has a real bold face for the titles.
inline const QString kReportFontFamily = QStringLiteral("Noto Sans CJK SC");
// The Chinese fonts a system has, best first, for the report and the window: on Windows the
// ones it ships (SimSun and NSimSun, then Microsoft YaHei and SimHei), then the report's own.
QStringList chineseFontFamilies();
// Text height in logical units (of the shorter of the two units when a unit across and a unit
// down differ): a line every 10 units, and the widest heading must fit in the 45 units between
// two channel columns.
inline constexpr int kReportFontPixelSize = 7;

// Draws the report on one page of a printer or PDF writer: the logical 400 x 650 page is
// mapped onto the whole printable area, texts keeping their shape. False when the device
// cannot be painted on (no printer, a fault); the page is then not completed.
bool printReport(QPagedPaintDevice& device, const std::vector<ReportItem>& items);

// The report as a one-page PDF file; false when it cannot be written.
bool writeReportPdf(const std::vector<ReportItem>& items, const QString& path);

// The bytes of the report as a one-page PDF file, on the page `printer` is set up for (a
// printer dialog's choice; writeReportPdf's page when none); empty when it cannot be made. Made
// in memory, so that the caller writes the file as every file is written and can say why that
// failed (the PDF writer says only that it failed).
QByteArray reportPdf(const std::vector<ReportItem>& items, const QPrinter* printer = nullptr);

}  // namespace zq::files
