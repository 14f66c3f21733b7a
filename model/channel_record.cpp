// SPDX-License-Identifier: GPL-3.0-or-later
#include "channel_record.h"

#include "number_text.h"

namespace zq::model {

QString fitToWidth(const QString& text, int width) {
    if (text.size() > width) {
        QString cut = text.left(width);
        // A cut that ends on the first half of a surrogate pair turns that half into a blank,
        // keeping the width: "ab😀" at width 3 gives "ab ".
        if (cut.back().isHighSurrogate()) cut.back() = QLatin1Char(' ');
        return cut;
    }
    return text.leftJustified(width, QLatin1Char(' '));
}

ChannelRecord::ChannelRecord() {
    // Each field starts at its full width, filled with NUL characters.
    for (Field f : kAllFields) fields_[index(f)] = QString(fieldWidth(f), QChar(0));
}

void ChannelRecord::blankValues() {
    for (Field f : kValueFields) setField(f, QString());
}

bool ChannelRecord::isEmpty() const {
    // Any text that does not begin with a number ("OFF", blank, NUL-filled) reads as 0 and so
    // counts as empty.
    return numericValue(field(Field::RxFrequency)) == 0.0;
}

}  // namespace zq::model
