// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report_layout.h"

#include <QString>
#include <QStringList>

#include <vector>

class QPagedPaintDevice;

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

}  // namespace zq::files
