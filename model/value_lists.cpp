// SPDX-License-Identifier: GPL-3.0-or-later
#include "value_lists.h"

namespace zq::model {

// Returns the position in kBands, which follows kBandValues' order; returns nothing for an unknown
// text.
std::optional<int> bandPosition(QStringView text) {
    for (std::size_t i = 0; i < kBands.size(); ++i)
        if (kBands[i].text == text) return static_cast<int>(i);
    return std::nullopt;
}

// Returns nothing for a code that no band has.
std::optional<int> bandPositionOfCode(std::uint8_t code) {
    for (std::size_t i = 0; i < kBands.size(); ++i)
        if (kBands[i].radioCode == code) return static_cast<int>(i);
    return std::nullopt;
}

// Pads to two digits: 7 gives "CH07" and 16 gives "CH16"; longer numbers are not cut.
QString channelTitle(int channel) {
    return QStringLiteral("CH") + QString::number(channel).rightJustified(2, QLatin1Char('0'));
}

const QStringList& toneList() {
    // The list is built once, on the first call, and the same list is returned afterwards.
    static const QStringList tones = [] {
        QStringList list{kOff.toString()};
        // Splits tenths into whole units and one decimal: 670 gives "67.0" and 1000 gives "100.0".
        for (int tenths : kCtcssTenths)
            list.append(QString::number(tenths / 10) + QLatin1Char('.') +
                        QString::number(tenths % 10));
        // Every normal code comes before every inverted one: 23 gives "D023N", and "D023I" follows
        // all 82 normal codes.
        for (QLatin1Char suffix : {QLatin1Char('N'), QLatin1Char('I')})
            for (int code : kDcsCodes)
                list.append(QLatin1Char('D') +
                            QString::number(code).rightJustified(3, QLatin1Char('0')) + suffix);
        return list;
    }();
    return tones;
}

}  // namespace zq::model
