// SPDX-License-Identifier: GPL-3.0-or-later
#include "zml_writer.h"

#include "zml_format.h"

namespace zq::files {

QByteArray encodeConfiguration(const model::RadioConfiguration& config) {
    const model::Settings& s = config.settings;
    QByteArray bytes;
    bytes.reserve(8 * 1024);
    const auto text = [&bytes](const QString& value) { bytes += textItemLine(value); };
    // Check settings and each scan-list box are written as 1 or 0.
    const auto number = [&bytes](bool value) { bytes += numberItemLine(value ? 1 : 0); };

    for (model::SettingId id : model::settingsInFileOrder()) {
        const model::SettingEntry& entry = model::settingEntry(id);
        switch (entry.kind) {
            case model::SettingKind::List:
                // The table's member pointers pick which field of the settings each item holds.
                text(s.*entry.text);
                break;
            case model::SettingKind::Check:
                number(s.*entry.check);
                break;
            case model::SettingKind::Boxes:
                for (bool box : s.*entry.boxes) number(box);
                break;
        }
    }
    // The settings fill items 1 to 31. Records 1 to 32 follow, seven fields each in file order
    // with the transmit frequency first, for 31 + 32 × 7 = 255 lines.
    for (int record = kFirstFileRecord; record <= kLastFileRecord; ++record)
        for (model::Field field : kFileFieldOrder)
            text(config.channels[static_cast<std::size_t>(record)].field(field));
    return bytes;
}

}  // namespace zq::files
