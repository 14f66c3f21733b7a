// SPDX-License-Identifier: GPL-3.0-or-later
#include "zml_writer.h"

#include "zml_format.h"

namespace zq::files {

QByteArray encodeConfiguration(const model::RadioConfiguration& config) {
    const model::Settings& s = config.settings;
    QByteArray bytes;
    bytes.reserve(8 * 1024);
    const auto text = [&bytes](const QString& value) { bytes += textItemLine(value); };
    const auto number = [&bytes](bool value) { bytes += numberItemLine(value ? 1 : 0); };

    text(s.model);
    text(s.band);
    text(s.bandwidth);
    text(s.squelchLevel);
    text(s.timeOutTimer);
    text(s.monitorKey);
    for (bool box : s.scanList) number(box);
    number(s.scanEnabled);
    number(s.batterySave);
    number(s.beep);
    number(s.priorityScan);
    number(s.fixOption);
    text(s.dwellTime);
    text(s.revertChannel);
    text(s.priorityChannel);
    text(s.scanMode);
    text(s.resumeTime);
    for (int record = kFirstFileRecord; record <= kLastFileRecord; ++record)
        for (model::Field field : kFileFieldOrder)
            text(config.channels[static_cast<std::size_t>(record)].field(field));
    return bytes;
}

}  // namespace zq::files
