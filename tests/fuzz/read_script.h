// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace zq::fuzz {

// A radio whose every answer is scripted, as read_fuzz takes it from the fuzzer's bytes:
//   byte 0     the radio's pace: bits 0-1 the milliseconds between the bytes of a reply (1 is
//              9600 baud), bits 2-7 half the milliseconds before a reply's first byte;
//   then, for each byte the utility sends, in order: a control byte, bits 0-5 the length of the
//              answer to that byte (0: the radio says nothing), bits 6-7 how many steps of
//              kLateStepMs the answer starts later than the pace says; the answer's bytes follow.
// Where the script ends, the radio falls silent.
class ReadScript {
  public:
    struct Pace {
        std::uint32_t firstByteMs = 0;
        std::uint32_t perByteMs = 0;
    };
    struct Answer {
        QByteArray bytes;
        std::uint32_t lateMs = 0;
    };

    // Steps of 40 ms put an answer before, across and after the 80 ms a block's reply is
    // awaited.
    static constexpr std::uint32_t kLateStepMs = 40;
    static constexpr int kLongestAnswer = 63;

    ReadScript(const std::uint8_t* data, std::size_t size) : data_(data), end_(data + size) {
        if (data_ != end_) {
            const std::uint8_t pace = *data_++;
            pace_ = {2u * (pace >> 2), pace & 3u};
        }
    }

    Pace pace() const { return pace_; }

    // The answer to the next byte sent.
    Answer next() {
        if (data_ == end_) return {};
        const std::uint8_t control = *data_++;
        const auto length = std::min(static_cast<std::size_t>(control & kLongestAnswer),
                                     static_cast<std::size_t>(end_ - data_));
        Answer answer{QByteArray(reinterpret_cast<const char*>(data_), qsizetype(length)),
                      (control >> 6) * kLateStepMs};
        data_ += length;
        return answer;
    }

    // Writing a script: the pace byte, then the answer to each byte sent, none late.
    static QByteArray start(std::uint8_t paceByte) { return QByteArray(1, char(paceByte)); }
    static void append(QByteArray& script, QByteArrayView answer) {
        Q_ASSERT(answer.size() <= kLongestAnswer);
        script.append(char(answer.size()));
        script.append(answer);
    }

  private:
    const std::uint8_t* data_;
    const std::uint8_t* end_;
    Pace pace_;
};

}  // namespace zq::fuzz
