// SPDX-License-Identifier: GPL-3.0-or-later
#include "service/calibration_record.h"

#include "storage/numbered_file.h"

#include <QDir>

namespace zq::service {

// The clock is a parameter, so both the file name and the "Read:" line come from whatever it
// returns.
CalibrationRecord::CalibrationRecord(QString folder, std::function<QDateTime()> now,
                                     const storage::SystemCalls* calls)
    : folder_(std::move(folder)), now_(std::move(now)), calls_(calls) {}

// Each block line has exactly eight byte columns; extra data bytes are ignored. For example,
// address 0x2a0 with data 0a 1b prints "02A0: 0a 1b -- -- -- -- -- --".
QString CalibrationRecord::format(const std::vector<CalibrationBlock>& blocks,
                                  const QDateTime& when) {
    QString text = QStringLiteral("ZQ-572 calibration blocks\n");
    text += QStringLiteral("Read: %1\n").arg(when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    for (const CalibrationBlock& block : blocks) {
        // toUpper applies only to the address, so the address is uppercase and the data bytes stay
        // lowercase.
        text += QStringLiteral("%1:").arg(block.address, 4, 16, QLatin1Char('0')).toUpper();
        for (int i = 0; i < 8; ++i) {
            text += QLatin1Char(' ');
            // The cast keeps a byte above 0x7f from being formatted as a negative char.
            text += i < block.data.size()
                        ? QStringLiteral("%1").arg(static_cast<std::uint8_t>(block.data[i]), 2, 16,
                                                   QLatin1Char('0'))
                        : QStringLiteral("--");
        }
        text += QLatin1Char('\n');
    }
    return text;
}

CalibrationRecord::Result CalibrationRecord::save(
    const std::vector<CalibrationBlock>& blocks) const {
    if (const storage::FileResult made = storage::makeFolder(folder_); !made.ok())
        return {false,
                {},
                QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(made.path()), made.reason())};
    // The clock is read once, so the file name and the "Read:" line inside the file always agree.
    const QDateTime when = now_();
    const QString stem =
        QStringLiteral("calibration-%1").arg(when.toString(QStringLiteral("yyyyMMdd-HHmmss")));
    // Complete before it appears.
    const storage::NumberedFile made = storage::createNumberedFile(
        folder_, stem, QStringLiteral(".txt"), format(blocks, when).toUtf8(), {.calls = calls_});
    if (made.result.ok()) return {true, made.path, {}};
    // Exists at this point means every numbered name for this stem was already taken.
    if (made.result.problem() != storage::FileProblem::Exists)
        return {false,
                {},
                QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(made.path),
                                             made.result.reason())};
    return {false, {}, QStringLiteral("too many records at %1").arg(stem)};
}

// Each call overwrites the previous result, and a failure is only stored, never thrown back into
// the calibration.
void CalibrationRecord::blocksRead(const std::vector<CalibrationBlock>& blocks) {
    last_ = save(blocks);
}

}  // namespace zq::service
