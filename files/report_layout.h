// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/radio_configuration.h"

#include <QString>

#include <vector>

namespace zq::files {

// The printed report's logical page: x grows to the right, y downwards, origin top left.
inline constexpr int kReportPageWidth = 400;
inline constexpr int kReportPageHeight = 650;

// One text of the report, placed with its top left corner at (x, y), running to the right.
struct ReportItem {
    int x = 0;
    int y = 0;
    bool bold = false;
    QString text;

    friend bool operator==(const ReportItem&, const ReportItem&) = default;
};

// The one-page report of a configuration, in printing order: model and band, function
// settings, scan settings with the scan list, then the 16 working channels (records 1..16
// whatever view the window shows). With scan on the channel table starts 60 units lower.
// NUL characters of never-assigned fields print as blanks.
// How the report prints a check box: "True" when ticked, "False" when not.
QString truthWord(bool ticked);

std::vector<ReportItem> reportLayout(const model::RadioConfiguration& config);

}  // namespace zq::files
