#include "service/calibration_record.h"

#include <QDir>
#include <QFile>

namespace zq::service {

namespace {

// Enough for any number of saves within one second; beyond it something is wrong.
constexpr int kMaxSuffix = 1000;

}  // namespace

CalibrationRecord::CalibrationRecord(QString folder, std::function<QDateTime()> now)
    : folder_(std::move(folder)), now_(std::move(now)) {}

QString CalibrationRecord::format(const std::vector<CalibrationBlock>& blocks,
                                  const QDateTime& when) {
    QString text = QStringLiteral("ZQ-572 calibration blocks\n");
    text += QStringLiteral("Read: %1\n").arg(when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    for (const CalibrationBlock& block : blocks) {
        text += QStringLiteral("%1:").arg(block.address, 4, 16, QLatin1Char('0')).toUpper();
        for (int i = 0; i < 8; ++i) {
            text += QLatin1Char(' ');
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
    if (!QDir().mkpath(folder_))
        return {false, {}, QStringLiteral("cannot create the folder %1").arg(folder_)};
    const QDateTime when = now_();
    const QString stem =
        QStringLiteral("calibration-%1").arg(when.toString(QStringLiteral("yyyyMMdd-HHmmss")));
    const QByteArray bytes = format(blocks, when).toUtf8();
    const QDir dir(folder_);
    for (int n = 1; n <= kMaxSuffix; ++n) {
        const QString name =
            n == 1 ? stem + QStringLiteral(".txt") : QStringLiteral("%1-%2.txt").arg(stem).arg(n);
        QFile file(dir.filePath(name));
        // NewOnly fails on an existing file, even one made a moment ago by someone else.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (file.exists()) continue;
            return {false, {}, file.errorString()};
        }
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            const QString error = file.errorString();
            file.remove();
            return {false, {}, error};
        }
        return {true, file.fileName(), {}};
    }
    return {false, {}, QStringLiteral("too many records at %1").arg(stem)};
}

void CalibrationRecord::blocksRead(const std::vector<CalibrationBlock>& blocks) {
    last_ = save(blocks);
}

}  // namespace zq::service
