#include "channel_plan_columns.h"
#include "channel_plan_csv.h"
#include "channel_plan_row.h"
#include "csv_text.h"

#include <QSaveFile>

namespace zq::files {

namespace {

int exportedRows(const model::RadioConfiguration& config) {
    int rows = 0;
    for (int channel = 1; channel <= model::kRowsPerView; ++channel)
        if (!config.channels[static_cast<std::size_t>(channel)].isEmpty()) ++rows;
    return rows;
}

}  // namespace

QByteArray channelPlanCsv(const model::RadioConfiguration& config) {
    QString text = csvLine(planHeader(true));
    for (int channel = 1; channel <= model::kRowsPerView; ++channel) {
        const model::ChannelRecord& record = config.channels[static_cast<std::size_t>(channel)];
        if (!record.isEmpty()) text += csvLine(planRow(channel, record, config.settings.bandwidth));
    }
    return text.toUtf8();
}

CsvExportResult exportChannelsCsv(const model::RadioConfiguration& config, const QString& path) {
    const QByteArray bytes = channelPlanCsv(config);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return {false, file.errorString(), 0};
    return {true, {}, exportedRows(config)};
}

}  // namespace zq::files
