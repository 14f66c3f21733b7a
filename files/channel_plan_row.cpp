#include "channel_plan_row.h"

#include "channel_plan_columns.h"
#include "channel_plan_tones.h"
#include "model/number_text.h"
#include "model/value_lists.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>

namespace zq::files {

namespace {

using C = PlanColumn;
using model::Field;

constexpr std::int64_t kRaster625 = 625;  // 6.25 kHz in the radio's unit of 10 Hz
// No entry of the channel editor holds a larger frequency.
constexpr double kLargestMhz = 10000.0;

// MHz with six decimals, as plans write frequencies and offsets: 446.006250.
QString planMhz(std::int64_t tenHertz) {
    return model::fixedDecimal(tenHertz * 10, 6);
}

QString flag(const QString& field) {
    return field == model::kOptionOn ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

QStringList planRow(int channel, const model::ChannelRecord& record, QStringView bandwidth) {
    QStringList row;
    for (std::size_t i = 0; i < kPlanColumnNames.size(); ++i) row.append(QString());
    const auto set = [&row](C column, const QString& text) {
        row[static_cast<qsizetype>(columnIndex(column))] = text;
    };
    const std::int64_t rx =
        model::toTenHertz(model::numericValue(record.field(Field::RxFrequency)));
    const std::int64_t tx =
        model::toTenHertz(model::numericValue(record.field(Field::TxFrequency)));
    set(C::Location, QString::number(channel));
    set(C::Frequency, planMhz(rx));
    if (tx == 0) {
        set(C::Duplex, QStringLiteral("off"));
    } else if (tx != rx) {
        set(C::Duplex, tx > rx ? QStringLiteral("+") : QStringLiteral("-"));
    }
    set(C::Offset, planMhz(tx == 0 ? 0 : std::abs(tx - rx)));

    // A channel that does not transmit has no transmit tone, whatever its field holds.
    const PlanTones tones =
        planTones(tx == 0 ? QStringView() : QStringView(record.field(Field::TxTone)),
                  record.field(Field::RxTone));
    set(C::Tone, tones.tone);
    set(C::RToneFreq, tones.rToneFreq);
    set(C::CToneFreq, tones.cToneFreq);
    set(C::DtcsCode, tones.dtcsCode);
    set(C::DtcsPolarity, tones.dtcsPolarity);
    set(C::RxDtcsCode, tones.rxDtcsCode);
    set(C::CrossMode, tones.crossMode);

    set(C::Mode, bandwidth == model::kBandwidths[1] ? QStringLiteral("NFM") : QStringLiteral("FM"));
    set(C::TStep, rx % kRaster625 == 0 ? QStringLiteral("6.25") : QStringLiteral("5.00"));
    set(C::BusyLock, flag(record.field(Field::BusyLock)));
    set(C::TailElimination, flag(record.field(Field::TailElimination)));
    return row;
}

namespace {

class RowReader {
  public:
    explicit RowReader(const QStringList& fields) : fields_(fields) {}

    const QString& text(C column) const {
        return fields_[static_cast<qsizetype>(columnIndex(column))];
    }
    bool has(C column) const {
        return static_cast<qsizetype>(columnIndex(column)) < fields_.size();
    }
    QString name(C column) const { return kPlanColumnNames[columnIndex(column)].toString(); }

    // A frequency or an offset in MHz, in the radio's unit of 10 Hz.
    std::optional<std::int64_t> mhz(C column) {
        const std::optional<double> value = model::exactNumber(text(column));
        if (!value || *value >= kLargestMhz) {
            problem(QCoreApplication::translate("zq572", "%1“%2”不是以 MHz 为单位的频率")
                        .arg(name(column), text(column)));
            return std::nullopt;
        }
        return model::toTenHertz(*value);
    }

    std::optional<bool> option(C column) {
        if (!has(column)) return std::nullopt;
        const QString& value = text(column);
        if (value == u"1") return true;
        if (value == u"0" || value.isEmpty()) return false;
        problem(QCoreApplication::translate("zq572", "%1“%2”不是 1 或 0").arg(name(column), value));
        return std::nullopt;
    }

    void problem(const QString& reason) { problems.append(reason); }

    QStringList problems;

  private:
    const QStringList& fields_;
};

// The text a frequency entry shows: "446.00625".
QString entryFrequency(std::int64_t tenHertz) {
    return model::fixedDecimal(tenHertz, 5, 3);
}

}  // namespace

ParsedRow parsePlanRow(const QStringList& fields) {
    RowReader reader(fields);
    ChannelRequest request;

    bool isNumber = false;
    const int location = reader.text(C::Location).trimmed().toInt(&isNumber);
    if (isNumber && location >= 1 && location <= model::kRowsPerView) {
        request.location = location;
    } else {
        reader.problem(QCoreApplication::translate("zq572", "Location“%1”不是工作信道（1 到 16）")
                           .arg(reader.text(C::Location)));
    }

    const std::optional<std::int64_t> rx = reader.mhz(C::Frequency);
    std::optional<std::int64_t> tx;
    const QString& duplex = reader.text(C::Duplex);
    if (duplex.isEmpty()) {
        tx = rx;
    } else if (duplex == u"+" || duplex == u"-") {
        const std::optional<std::int64_t> offset = reader.mhz(C::Offset);
        if (rx && offset) tx = duplex == u"+" ? *rx + *offset : *rx - *offset;
    } else if (duplex == u"split") {
        tx = reader.mhz(C::Offset);
    } else if (duplex != u"off") {
        reader.problem(
            QCoreApplication::translate("zq572", "Duplex“%1”不是 \"\"、+、-、split、off 之一")
                .arg(duplex));
    }
    // A receive frequency of 0 is the editor's to refuse; an offset that takes the transmit
    // frequency there is the row's own mistake.
    if (!duplex.isEmpty() && tx && *tx <= 0) {
        reader.problem(QCoreApplication::translate("zq572", "Duplex %1 与 Offset %2 得不出发射频率")
                           .arg(duplex, reader.text(C::Offset)));
    }

    const EntryTones tones =
        entryTones({reader.text(C::Tone), reader.text(C::RToneFreq), reader.text(C::CToneFreq),
                    reader.text(C::DtcsCode), reader.text(C::DtcsPolarity),
                    reader.text(C::RxDtcsCode), reader.text(C::CrossMode)});
    reader.problems.append(tones.problems);

    if (rx) request.rxFrequency = entryFrequency(*rx);
    request.rxTone = tones.rx;
    if (const std::int64_t transmit = tx.value_or(0); transmit > 0) {
        request.txFrequency = entryFrequency(transmit);
        request.txTone = tones.tx;
    }
    request.busyLock = reader.option(C::BusyLock);
    request.tailElimination = reader.option(C::TailElimination);
    return {request, reader.problems};
}

}  // namespace zq::files
