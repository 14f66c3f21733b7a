// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "service/calibration.h"
#include "service/calibration_view.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

namespace zq::storage {
class SystemCalls;
}

namespace zq::service {

// Keeps the factory calibration a radio held before a technician touched it: each set of blocks
// becomes a new readable file "calibration-YYYYMMDD-HHMMSS.txt" in the folder given (created
// when missing). A file is never overwritten: a second save in the same second gets "-2", "-3"
// and so on. Saving can fail (a full disk, a folder that cannot be made); that is returned and
// kept, and never stops the calibration.
class CalibrationRecord final : public CalibrationRecorder {
  public:
    struct Result {
        bool saved = false;
        QString path;   // the file written, when saved
        QString error;  // why not, when not
    };

    // The records are written through `calls` (the system's own when none), which must
    // outlive the record.
    explicit CalibrationRecord(QString folder,
                               std::function<QDateTime()> now = &QDateTime::currentDateTime,
                               const storage::SystemCalls* calls = nullptr);

    Result save(const std::vector<CalibrationBlock>& blocks) const;
    void blocksRead(const std::vector<CalibrationBlock>& blocks) override;
    // What the latest blocksRead() came to.
    const Result& lastResult() const { return last_; }

    // The text of a record: a title line, the time, then one line per block, "0200: 0a 1b ...",
    // with "--" for each byte the radio did not send.
    static QString format(const std::vector<CalibrationBlock>& blocks, const QDateTime& when);

  private:
    QString folder_;
    std::function<QDateTime()> now_;
    const storage::SystemCalls* calls_;
    Result last_;
};

}  // namespace zq::service
