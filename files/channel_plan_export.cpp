// SPDX-License-Identifier: GPL-3.0-or-later
#include "channel_plan_columns.h"
#include "channel_plan_csv.h"
#include "channel_plan_row.h"
#include "csv_text.h"

#include "storage/whole_file.h"

#include <vector>

namespace zq::files {

namespace {

// The working channels a plan holds: every one that is not empty.
std::vector<int> plannedChannels(const model::RadioConfiguration& config) {
    std::vector<int> channels;
    for (int channel = 1; channel <= model::kRowsPerView; ++channel)
        if (!config.channels[static_cast<std::size_t>(channel)].isEmpty())
            channels.push_back(channel);
    return channels;
}

// Whether the radio scans the channel: scan on and the channel in the list (CH16 never is).
bool isScanned(const model::Settings& settings, int channel) {
    return settings.scanEnabled && channel <= model::kScanListSize &&
           settings.scanList[static_cast<std::size_t>(channel - 1)];
}

}  // namespace

QByteArray channelPlanCsv(const model::RadioConfiguration& config) {
    QString text = csvLine(planHeader());
    for (const int channel : plannedChannels(config))
        text += csvLine(planRow(channel, config.channels[static_cast<std::size_t>(channel)],
                                config.settings.bandwidth, isScanned(config.settings, channel)));
    return text.toUtf8();
}

CsvExportResult exportChannelsCsv(const model::RadioConfiguration& config, const QString& path,
                                  const storage::SystemCalls* calls) {
    // A plan is the user's own document: a link to it is followed, as an editor would.
    const storage::FileResult written = storage::replaceFile(
        path, channelPlanCsv(config), {.links = storage::Links::Follow, .calls = calls});
    if (!written.ok()) return {false, written.reason(), 0};
    return {true, {}, static_cast<int>(plannedChannels(config).size())};
}

}  // namespace zq::files
