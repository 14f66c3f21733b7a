// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

namespace zq::model {

// The seven fields of a channel, in the record's own order.
enum class Field { Reserved, RxFrequency, RxTone, TxFrequency, TxTone, BusyLock, TailElimination };

inline constexpr std::array<Field, 7> kAllFields{
    Field::Reserved, Field::RxFrequency, Field::RxTone,         Field::TxFrequency,
    Field::TxTone,   Field::BusyLock,    Field::TailElimination};

// The six fields that editing, reading and resetting blank; Reserved belongs to files only.
inline constexpr std::array<Field, 6> kValueFields{Field::RxFrequency, Field::RxTone,
                                                   Field::TxFrequency, Field::TxTone,
                                                   Field::BusyLock,    Field::TailElimination};

constexpr int fieldWidth(Field field) {
    switch (field) {
        case Field::Reserved:
            return 4;
        case Field::RxFrequency:
        case Field::TxFrequency:
            return 9;
        case Field::RxTone:
        case Field::TxTone:
            return 5;
        case Field::BusyLock:
        case Field::TailElimination:
            return 3;
    }
    return 0;
}

// Pads with blanks or cuts to the width. Widths count characters, not bytes, so a Chinese
// character from a file takes one place; a surrogate pair is never split in half.
QString fitToWidth(const QString& text, int width);

// One channel as seven fixed-width texts. A new record is NUL-filled, as the radio's records
// are before anything has been assigned to them.
class ChannelRecord {
  public:
    ChannelRecord();

    const QString& field(Field f) const { return fields_[index(f)]; }
    void setField(Field f, const QString& text) {
        fields_[index(f)] = fitToWidth(text, fieldWidth(f));
    }

    // Blanks the six value fields; Reserved keeps what it holds.
    void blankValues();

    // A channel without a receive frequency (blank, NUL-filled or reading as 0) is empty.
    bool isEmpty() const;

    friend bool operator==(const ChannelRecord&, const ChannelRecord&) = default;

  private:
    static constexpr std::size_t index(Field f) { return static_cast<std::size_t>(f); }
    std::array<QString, 7> fields_;
};

// Record k mirrors the radio's slot k: 0 is never shown, 1..16 are the working channels and
// 17..32 the test channels.
inline constexpr int kRecordCount = 33;
inline constexpr int kFirstTestRecord = 17;
inline constexpr int kRowsPerView = 16;
using ChannelTable = std::array<ChannelRecord, kRecordCount>;

}  // namespace zq::model
