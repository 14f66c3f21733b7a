// SPDX-License-Identifier: GPL-3.0-or-later
#include "channel_plan_row.h"

#include "channel_plan_columns.h"
#include "channel_plan_tones.h"
#include "model/number_text.h"
#include "model/value_lists.h"

#include <QCoreApplication>

#include <algorithm>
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

// Digits with at most one decimal point inside, after an optional minus: "-5.000000".
bool isPlainNumber(QStringView text) {
    if (text.startsWith(u'-')) text = text.mid(1);
    const qsizetype point = text.indexOf(u'.');
    const auto digits = [](QStringView part) {
        return !part.isEmpty() && std::all_of(part.begin(), part.end(),
                                              [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    return point < 0 ? digits(text) : digits(text.left(point)) && digits(text.mid(point + 1));
}

QString flag(const QString& field) {
    return field == model::kOptionOn ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

// A spreadsheet runs a cell that starts with =, +, -, @, a tab or a CR as a formula, which a
// plan passed around must never do. The numeric and enumerated columns stay as the common tools
// write and expect them: a plain number (negative or not) is a number to a spreadsheet too, and
// the few fixed values that start so ("+" and "-" in Duplex, "->Tone" and "->DTCS" in CrossMode)
// come from our own lists, never from what was typed. Any other such cell, which only free text
// (Name, Comment, the call-sign columns) can be, is written after an apostrophe, as OWASP
// advises: a spreadsheet shows it as the text it is, and a plan tool keeps it as text.
QString spreadsheetCell(const QString& cell) {
    if (cell.isEmpty() || !QStringView(u"=+-@\t\r").contains(cell.front())) return cell;
    if (cell == u"+" || cell == u"-" || cell == u"->Tone" || cell == u"->DTCS") return cell;
    if (isPlainNumber(cell)) return cell;
    return QLatin1Char('\'') + cell;
}

QStringList planRow(int channel, const model::ChannelRecord& record, QStringView bandwidth,
                    bool scanned) {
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
    set(C::Skip, scanned ? QString() : QStringLiteral("S"));
    set(C::Power, kPlanPower.toString());
    set(C::BusyLock, flag(record.field(Field::BusyLock)));
    set(C::TailElimination, flag(record.field(Field::TailElimination)));
    for (QString& cell : row) cell = spreadsheetCell(cell);
    return row;
}

namespace {

// What a new channel holds in the common tools, for the columns a file leaves out.
QString missingColumnText(C column) {
    switch (column) {
        case C::RToneFreq:
        case C::CToneFreq:
            return QStringLiteral("88.5");
        case C::DtcsCode:
        case C::RxDtcsCode:
            return QStringLiteral("023");
        case C::DtcsPolarity:
            return QStringLiteral("NN");
        case C::CrossMode:
            return QStringLiteral("Tone->Tone");
        default:
            return {};
    }
}

class RowReader {
  public:
    RowReader(const QStringList& fields, const PlanLayout& layout)
        : fields_(fields), layout_(layout) {}

    QString text(C column) const {
        return has(column) ? fields_[layout_.position[columnIndex(column)]]
                           : missingColumnText(column);
    }
    bool has(C column) const { return layout_.has(column); }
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
    const PlanLayout& layout_;
};

// The text a frequency entry shows: "446.00625".
QString entryFrequency(std::int64_t tenHertz) {
    return model::fixedDecimal(tenHertz, 5, 3);
}

// Skip: "" scanned, "S" skipped; "P" (a priority channel of the scan) is scanned too, the radio's
// own priority channel being a setting of the whole scan.
std::optional<bool> scannedOf(RowReader& reader) {
    if (!reader.has(C::Skip)) return std::nullopt;
    const QString skip = reader.text(C::Skip);
    if (skip.isEmpty() || skip == u"P") return true;
    if (skip == u"S") return false;
    reader.problem(QCoreApplication::translate("zq572", "Skip“%1”不是 \"\"、S 或 P").arg(skip));
    return std::nullopt;
}

// Mode: FM is the radio's wide bandwidth, NFM its narrow one; it has no other.
std::optional<QString> bandwidthOf(RowReader& reader) {
    const QString mode = reader.text(C::Mode);
    if (mode.isEmpty()) return std::nullopt;
    if (mode == u"FM") return model::kBandwidths[0].toString();
    if (mode == u"NFM") return model::kBandwidths[1].toString();
    reader.problem(
        QCoreApplication::translate("zq572", "Mode“%1”是对讲机没有的方式（只有 FM 和 NFM）")
            .arg(mode));
    return std::nullopt;
}

}  // namespace

ParsedRow parsePlanRow(const QStringList& fields, const PlanLayout& layout) {
    RowReader reader(fields, layout);
    ChannelRequest request;

    const std::optional<std::int64_t> rx = reader.mhz(C::Frequency);
    std::optional<std::int64_t> tx;
    const QString duplex = reader.text(C::Duplex);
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
    request.bandwidth = bandwidthOf(reader);
    request.scanned = scannedOf(reader);
    return {request, reader.problems};
}

}  // namespace zq::files
