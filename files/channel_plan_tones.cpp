// SPDX-License-Identifier: GPL-3.0-or-later
// How the radio's pair of tones (one for transmit, one for receive, each off, CTCSS or DCS with
// normal or inverted polarity) is spread over the tone columns of a channel plan, and back.
#include "channel_plan_tones.h"

#include "model/number_text.h"
#include "model/value_lists.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace zq::files {

namespace {

enum class Kind { None, Ctcss, Dcs };

// One side's tone: a CTCSS frequency ("88.5") or a DCS code ("023") with its polarity letter
// as the plan writes it (N normal, R reversed, which the radio calls inverted).
struct Side {
    Kind kind = Kind::None;
    QString value;
    QChar polarity = u'N';
};

const QString kDefaultCtcss = QStringLiteral("88.5");
const QString kDefaultDcs = QStringLiteral("023");

QString ctcssText(double hertz) {
    return model::fixedDecimal(std::llround(hertz * 10.0), 1);
}

bool isDigits(QStringView text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// Read as the radio's encoder reads a tone field: "D" with three digits and N or I is DCS,
// anything reading as the number 0 (OFF, blank) is no tone, any other number CTCSS.
Side sideOfField(QStringView field) {
    const QStringView t = model::trimPads(field);
    if (t.size() == 5 && t[0] == u'D' && isDigits(t.mid(1, 3)) && (t[4] == u'N' || t[4] == u'I'))
        return {Kind::Dcs, t.mid(1, 3).toString(), t[4] == u'I' ? u'R' : u'N'};
    const double hertz = model::numericValue(t);
    if (hertz == 0.0) return {};
    return {Kind::Ctcss, ctcssText(hertz)};
}

QString crossName(Kind kind) {
    switch (kind) {
        case Kind::None:
            return {};
        case Kind::Ctcss:
            return QStringLiteral("Tone");
        case Kind::Dcs:
            return QStringLiteral("DTCS");
    }
    return {};
}

QString entryText(const Side& side) {
    switch (side.kind) {
        case Kind::None:
            return model::kOff.toString();
        case Kind::Ctcss:
            return side.value;
        case Kind::Dcs:
            return QLatin1Char('D') + side.value + (side.polarity == u'R' ? u'I' : u'N');
    }
    return {};
}

// Reading the columns, collecting every reason a column cannot be used.
class ToneReader {
  public:
    explicit ToneReader(const PlanTones& columns) : columns_(columns) {}

    Side ctcss(const QString& column, const QString& text) {
        const std::optional<double> hertz = model::exactNumber(text);
        if (!hertz || *hertz >= 10000.0) {
            add(QCoreApplication::translate("zq572", "%1“%2”不是以 Hz 为单位的亚音")
                    .arg(column, text));
            return {};
        }
        return {Kind::Ctcss, ctcssText(*hertz)};
    }

    // `letter` 0 is the transmit side's polarity, 1 the receive side's.
    Side dcs(const QString& column, const QString& text, int letter) {
        Side side{Kind::Dcs, {}, polarity(letter)};
        const QString code = text.trimmed();
        const int number = isDigits(code) && code.size() <= 3 ? code.toInt() : -1;
        if (std::find(model::kDcsCodes.begin(), model::kDcsCodes.end(), number) ==
            model::kDcsCodes.end()) {
            add(QCoreApplication::translate("zq572", "%1“%2”不是对讲机的 DCS 码")
                    .arg(column, text));
            return {};
        }
        side.value = QString::number(number).rightJustified(3, u'0');
        return side;
    }

    Side transmitCtcss() { return ctcss(QStringLiteral("rToneFreq"), columns_.rToneFreq); }
    Side receiveCtcss() { return ctcss(QStringLiteral("cToneFreq"), columns_.cToneFreq); }
    Side transmitDcs() { return dcs(QStringLiteral("DtcsCode"), columns_.dtcsCode, 0); }
    Side receiveDcs(const QString& column, const QString& code) { return dcs(column, code, 1); }

    // A column read for both sides is reported once.
    void add(const QString& reason) {
        if (!problems.contains(reason)) problems.append(reason);
    }

    QStringList problems;

  private:
    QChar polarity(int letter) {
        const QString& text = columns_.dtcsPolarity;
        const bool valid = text.size() == 2 && std::all_of(text.begin(), text.end(), [](QChar c) {
                               return c == u'N' || c == u'R';
                           });
        if (!valid) {
            add(QCoreApplication::translate("zq572", "DtcsPolarity“%1”不是 NN、NR、RN 或 RR")
                    .arg(text));
            return u'N';
        }
        return text[letter];
    }

    const PlanTones& columns_;
};

}  // namespace

bool toneFieldReadable(QStringView field) {
    if (sideOfField(field).kind != Kind::None) return true;
    const QStringView t = model::trimPads(field);
    if (t.isEmpty() || t.compare(model::kOff, Qt::CaseInsensitive) == 0) return true;
    const std::optional<double> number = model::exactNumber(t);
    return number && *number == 0.0;
}

PlanTones planTones(QStringView txTone, QStringView rxTone) {
    const Side tx = sideOfField(txTone);
    const Side rx = sideOfField(rxTone);
    PlanTones columns{{},
                      kDefaultCtcss,
                      kDefaultCtcss,
                      kDefaultDcs,
                      QStringLiteral("NN"),
                      kDefaultDcs,
                      QStringLiteral("Tone->Tone")};
    if (tx.kind == Kind::Ctcss) columns.rToneFreq = tx.value;
    if (rx.kind == Kind::Ctcss) columns.cToneFreq = rx.value;
    if (tx.kind == Kind::Dcs) columns.dtcsCode = columns.rxDtcsCode = tx.value;
    if (rx.kind == Kind::Dcs) columns.rxDtcsCode = rx.value;
    columns.dtcsPolarity = QString(tx.polarity) + rx.polarity;

    const bool sameKind = tx.kind == rx.kind;
    if (tx.kind == Kind::None && rx.kind == Kind::None) {
        columns.tone.clear();
    } else if (tx.kind == Kind::Ctcss && rx.kind == Kind::None) {
        columns.tone = QStringLiteral("Tone");
    } else if (sameKind && tx.kind == Kind::Ctcss && tx.value == rx.value) {
        columns.tone = QStringLiteral("TSQL");
    } else if (sameKind && tx.kind == Kind::Dcs && tx.value == rx.value) {
        columns.tone = QStringLiteral("DTCS");
    } else {
        columns.tone = QStringLiteral("Cross");
        columns.crossMode = crossName(tx.kind) + QStringLiteral("->") + crossName(rx.kind);
    }
    return columns;
}

EntryTones entryTones(const PlanTones& columns) {
    ToneReader reader(columns);
    Side tx;
    Side rx;
    const QString& mode = columns.tone;
    if (mode.isEmpty()) {
        // no tone either way
    } else if (mode == QLatin1String("Tone")) {
        tx = reader.transmitCtcss();
    } else if (mode == QLatin1String("TSQL")) {
        // One tone both ways, the squelch tone's column being the one that names it.
        tx = rx = reader.receiveCtcss();
    } else if (mode == QLatin1String("DTCS")) {
        tx = reader.transmitDcs();
        rx = reader.receiveDcs(QStringLiteral("DtcsCode"), columns.dtcsCode);
    } else if (mode == QLatin1String("Cross")) {
        const QStringList sides = columns.crossMode.split(QStringLiteral("->"));
        const auto known = [](const QString& s) {
            return s.isEmpty() || s == u"Tone" || s == u"DTCS";
        };
        if (sides.size() != 2 || !known(sides[0]) || !known(sides[1]) ||
            (sides[0].isEmpty() && sides[1].isEmpty())) {
            reader.add(
                QCoreApplication::translate("zq572",
                                            "CrossMode“%1”不是 Tone->Tone、Tone->DTCS、DTCS->Tone、"
                                            "DTCS->DTCS、DTCS->、->DTCS、->Tone 之一")
                    .arg(columns.crossMode));
        } else {
            if (sides[0] == u"Tone") tx = reader.transmitCtcss();
            if (sides[0] == u"DTCS") tx = reader.transmitDcs();
            if (sides[1] == u"Tone") rx = reader.receiveCtcss();
            if (sides[1] == u"DTCS")
                rx = reader.receiveDcs(QStringLiteral("RxDtcsCode"), columns.rxDtcsCode);
        }
    } else {
        reader.add(
            QCoreApplication::translate("zq572", "Tone“%1”不是 \"\"、Tone、TSQL、DTCS、Cross 之一")
                .arg(mode));
    }
    return {entryText(tx), entryText(rx), reader.problems};
}

}  // namespace zq::files
