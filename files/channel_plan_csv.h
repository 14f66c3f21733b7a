// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/form_state.h"
#include "model/radio_configuration.h"
#include "storage/whole_file.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <vector>

namespace zq::files {

// Channel plans as spreadsheets: the working channels as CSV in the common interchange columns
// of amateur radio programming (Location, Name, Frequency, Duplex, Offset, Tone, ...), plus
// BusyLock and TailElimination, written and read as the common programming tools do.

inline const QString kCsvDialogFilter = QStringLiteral("CSV (*.csv)");

// ---- Export -------------------------------------------------------------------------------
// The header and one row per working channel that holds a frequency (CH01..CH16 in order;
// empty ones are left out), UTF-8 without a byte order mark, CR LF line ends (as RFC 4180 and
// the common tools write them; they read LF as well). Mode is the radio-wide bandwidth (FM
// wide, NFM narrow), Skip "" for a channel the radio scans and "S" for one it does not, Power
// the radio's one output power. No cell is one a spreadsheet would run as a formula.
QByteArray channelPlanCsv(const model::RadioConfiguration& config);

struct CsvExportResult {
    bool ok = false;
    QString error;     // why the file could not be written (a text for i18n::shownText)
    int exported = 0;  // rows written
    // What the plan gives otherwise than the configuration says (channelPlanWarnings).
    QStringList warnings;
};

// Each tone field of a planned channel that the plan cannot give as its text says, since it
// reads as no tone although it holds a text, which the plan gives as no tone: "CH03 发射亚音
// “abc”无法识别，导出为 OFF", in the user's language. A channel that does not transmit has
// no transmit tone in a plan, so its field is not looked at.
QStringList channelPlanWarnings(const model::RadioConfiguration& config);
// Writes channelPlanCsv() to `path`, replacing a file there only once the new one is complete
// and on the disk; a failure (a full disk included) leaves an earlier file as it was. It is
// written through `calls`, the system's own when none.
CsvExportResult exportChannelsCsv(const model::RadioConfiguration& config, const QString& path,
                                  const storage::SystemCalls* calls = nullptr);

// ---- Import -------------------------------------------------------------------------------
struct CsvProblem {
    int line = 0;  // 1-based line of the file (the header is line 1); 0 for the file as a whole
    // For the file as a whole, a text for i18n::shownText; control characters the file held
    // are shown as their pictures (a NUL as U+2400), so that none cuts the message short.
    QString reason;

    friend bool operator==(const CsvProblem&, const CsvProblem&) = default;
};

struct CsvImportResult {
    bool ok = false;  // every row was accepted and the form changed; otherwise it is untouched
    std::vector<CsvProblem> problems;  // every problem found, in line order
    int imported = 0;                  // channels replaced
    // What the import changed beyond the file's words although it took the rows (a frequency
    // moved onto the raster: "463.553 → 463.555"), in line order.
    std::vector<CsvProblem> warnings;
    // The rows name locations outside CH01..CH16 (as plans starting at 0 do), and the file
    // holds no more rows than there are working channels: importing with `renumber` may help.
    bool renumberHelps = false;
};

struct CsvImportOptions {
    // For a new configuration only: when the channel editor refuses a row in the band in
    // force, the band becomes the first of the band list in which it accepts every row (the
    // band in force stays when none does). Otherwise the band is kept, as the user chose it.
    bool chooseBand = false;
    // The rows, in file order, go to CH01, CH02, ... whatever their Location says; a file of
    // more than 16 rows is refused.
    bool renumber = false;
};

// The question before importing again with `renumber`, for a result that says it may help.
QString renumberQuestion();

// The file is read whole, at most storage::kDocumentSizeLimit bytes (a plan of 16 channels
// takes a few KiB); a larger file, a folder, a device or a pipe is refused at once.
// The header (the first line that is neither blank nor a '#' note, as are the lines skipped
// below it) names the columns in any order; it must hold Location and Frequency, and columns
// of other names are let through. Each row replaces the working channel its Location names,
// through the channel editor as if typed into its panel and confirmed: the same warnings refuse
// a row (band limits), the same corrections apply (raster, reported in `warnings`; tone tidy: a
// tone the radio cannot hold as asked refuses the row). With a Skip column, each row's channel
// joins the scan list ("" or "P") or leaves it ("S"), and scan is turned on when a channel is
// to be scanned, off when none is left; with a Mode column, the bandwidth is the one every row
// with a Mode names (rows that disagree are refused). Channels no row names, and every other
// setting, stay as they are. The form is changed only when every row is accepted; afterwards
// it shows the working channels. Messages go nowhere near the form's prompter: they are in the
// result.
CsvImportResult importChannelsCsv(editor::FormState& state, const QString& path,
                                  CsvImportOptions options = {});
CsvImportResult importChannelsCsv(editor::FormState& state, QIODevice& device,
                                  CsvImportOptions options = {});

}  // namespace zq::files
