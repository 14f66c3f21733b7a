#pragma once

#include "editor/form_state.h"
#include "model/radio_configuration.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <vector>

namespace zq::files {

// Channel plans as spreadsheets: the working channels as CSV in the common interchange columns
// of amateur radio programming (Location, Name, Frequency, Duplex, Offset, Tone, ...), plus
// BusyLock and TailElimination.

inline const QString kCsvDialogFilter = QStringLiteral("CSV (*.csv)");

// ---- Export -------------------------------------------------------------------------------
// The header and one row per working channel that holds a frequency (CH01..CH16 in order;
// empty ones are left out), UTF-8 without a byte order mark, CR LF line ends.
QByteArray channelPlanCsv(const model::RadioConfiguration& config);

struct CsvExportResult {
    bool ok = false;
    QString error;     // why the file could not be written (a text for i18n::shownText)
    int exported = 0;  // rows written
};
// Writes channelPlanCsv() to `path`, replacing a file there only once the new one is complete
// and on the disk; a failure (a full disk included) leaves an earlier file as it was.
CsvExportResult exportChannelsCsv(const model::RadioConfiguration& config, const QString& path);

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
};

struct CsvImportOptions {
    // For a new configuration only: when the channel editor refuses a row in the band in
    // force, the band becomes the first of the band list in which it accepts every row (the
    // band in force stays when none does). Otherwise the band is kept, as the user chose it.
    bool chooseBand = false;
};

// The file is read whole, at most storage::kDocumentSizeLimit bytes (a plan of 16 channels
// takes a few KiB); a larger file, a folder, a device or a pipe is refused at once.
// Each row replaces the working channel its Location names, through the channel editor as if
// typed into its panel and confirmed: the same warnings refuse a row (band limits), the same
// corrections apply (raster, tone tidy; a tone the radio cannot hold as asked refuses the row).
// Channels no row names, and every setting, stay as they are. The form is changed only when
// every row is accepted; afterwards it shows the working channels. Messages go nowhere near
// the form's prompter: they are in the result.
CsvImportResult importChannelsCsv(editor::FormState& state, const QString& path,
                                  CsvImportOptions options = {});
CsvImportResult importChannelsCsv(editor::FormState& state, QIODevice& device,
                                  CsvImportOptions options = {});

}  // namespace zq::files
