// SPDX-License-Identifier: GPL-3.0-or-later
#include "channel_plan_columns.h"
#include "channel_plan_csv.h"
#include "channel_plan_row.h"
#include "channel_plan_tones.h"
#include "csv_text.h"

#include "model/number_text.h"
#include "model/value_lists.h"
#include "storage/whole_file.h"

#include <QCoreApplication>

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

// Each warning is in the user's language, quoting the field's text with its pads trimmed; the
// receive tone is checked on every planned channel, the transmit tone only where the channel
// transmits.
QStringList channelPlanWarnings(const model::RadioConfiguration& config) {
    using model::Field;
    QStringList warnings;
    const auto warn = [&warnings](int channel, Field field, const QString& text) {
        // Column title 3 captions a receive tone and title 4 a transmit tone; the title is then
        // passed through translation like the message around it.
        const QStringView caption = field == Field::RxTone ? model::kChannelColumnTitles[3]
                                                           : model::kChannelColumnTitles[4];
        warnings.append(QCoreApplication::translate("zq572", "%1 %2“%3”无法识别，导出为 OFF")
                            .arg(model::channelTitle(channel),
                                 QCoreApplication::translate("zq572", caption.toUtf8().constData()),
                                 model::trimPads(text).toString()));
    };
    for (const int channel : plannedChannels(config)) {
        const model::ChannelRecord& record = config.channels[static_cast<std::size_t>(channel)];
        if (!toneFieldReadable(record.field(Field::RxTone)))
            warn(channel, Field::RxTone, record.field(Field::RxTone));
        // A transmit frequency that comes to 0 in ten-hertz steps counts as not transmitting, so
        // its tone field is skipped.
        const bool transmits =
            model::toTenHertz(model::numericValue(record.field(Field::TxFrequency))) != 0;
        if (transmits && !toneFieldReadable(record.field(Field::TxTone)))
            warn(channel, Field::TxTone, record.field(Field::TxTone));
    }
    return warnings;
}

CsvExportResult exportChannelsCsv(const model::RadioConfiguration& config, const QString& path,
                                  const storage::SystemCalls* calls) {
    // A plan is the user's own document: a link to it is followed, as an editor would.
    const storage::FileResult written = storage::replaceFile(
        path, channelPlanCsv(config), {.links = storage::Links::Follow, .calls = calls});
    // On a failed write nothing is counted and no warnings are gathered; the reason comes from the
    // file result.
    if (!written.ok()) return {false, written.reason(), 0};
    // The count comes from plannedChannels again, the same list channelPlanCsv wrote one row for
    // each, and the warnings come from the same configuration.
    return {
        true, {}, static_cast<int>(plannedChannels(config).size()), channelPlanWarnings(config)};
}

}  // namespace zq::files
