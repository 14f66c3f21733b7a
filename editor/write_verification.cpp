// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/write_verification.h"

#include "codec/memory_map.h"
#include "codec/setting_locations.h"
#include "editor/values_held.h"
#include "model/configuration_diff.h"

#include <QCoreApplication>

#include <array>

namespace zq::editor {

namespace {

// The report is read by the user, in the user's language.
QString shown(const char* source) {
    return QCoreApplication::translate("zq572", source);
}

QString shown(QStringView source) {
    return shown(source.toUtf8().constData());
}

// What a differing byte belongs to, as the window names it.
struct ByteOwner {
    QString name;
    int record = -1;       // a channel's record; -1 for a setting or nothing the map names
    QStringList settings;  // the settings whose own line already tells of the byte
};

QString hex(unsigned value, int digits) {
    return QString::number(value, 16).toUpper().rightJustified(digits, u'0');
}

QString unnamedBlock(quint16 block) {
    return shown(QT_TRANSLATE_NOOP("zq572", "块 0x%1")).arg(hex(block, 4));
}

ByteOwner ownerOf(quint16 address) {
    const codec::AddressPlace place = codec::placeOf(address);
    ByteOwner owner;
    switch (place.area) {
        case codec::MemoryArea::ChannelSlot:
            // Slot 0 holds no channel the window shows.
            if (place.slot == 0) break;
            owner.record = place.slot;
            owner.name = model::channelName(place.slot);
            return owner;
        case codec::MemoryArea::Scan:
        case codec::MemoryArea::ScanList:
        case codec::MemoryArea::Function:
        case codec::MemoryArea::Band:
            // The settings a byte holds, in the window's words, so that a byte whose setting is
            // already told by its value is not told again by its number. A byte of several
            // settings is named by its panel.
            for (const codec::SettingLocation& s : codec::kSettingLocations) {
                if (s.area != place.area || s.block != place.block ||
                    !codec::coversOffset(s, place.offset))
                    continue;
                const QString caption = shown(model::settingEntry(s.setting).caption);
                if (!owner.settings.contains(caption)) owner.settings << caption;
            }
            if (owner.settings.size() == 1) {
                owner.name = owner.settings.front();
            } else if (place.area == codec::MemoryArea::Function) {
                owner.name = shown(QT_TRANSLATE_NOOP("zq572", "功能设置"));
            } else if (place.area != codec::MemoryArea::Band) {
                owner.name = shown(QT_TRANSLATE_NOOP("zq572", "扫描设置"));
            }
            if (!owner.name.isEmpty()) return owner;
            break;
        default:
            break;
    }
    owner.name = unnamedBlock(place.block);
    return owner;
}

// Whether a line of the decoded comparison already tells of the byte's channel or setting.
bool alreadyTold(const ByteOwner& owner, const std::vector<model::ConfigurationDifference>& told) {
    for (const model::ConfigurationDifference& d : told) {
        if (owner.record > 0 && d.record == owner.record) return true;
        if (d.record != 0) continue;
        for (const QString& caption : owner.settings)
            if (d.item == caption || d.item.startsWith(caption + u' ')) return true;
    }
    return false;
}

QString byteText(const codec::OptionalByte& byte) {
    return byte ? QStringLiteral("0x") + hex(*byte, 2) : QStringLiteral("--");
}

// Bytes next to each other that belong to the same thing.
struct ByteRun {
    ByteOwner owner;
    quint16 first = 0;
    quint16 last = 0;
    QStringList written;
    QStringList readBack;
};

QString runLine(const ByteRun& run) {
    const QString where = run.first == run.last
                              ? shown(QT_TRANSLATE_NOOP("zq572", "%1 字节 0x%2"))
                                    .arg(run.owner.name, hex(run.first, 4))
                              : shown(QT_TRANSLATE_NOOP("zq572", "%1 字节 0x%2–0x%3"))
                                    .arg(run.owner.name, hex(run.first, 4), hex(run.last, 4));
    return model::describe(
        {run.owner.record, where, run.written.join(u' '), run.readBack.join(u' ')},
        shown(QT_TRANSLATE_NOOP("zq572", "写入")), shown(QT_TRANSLATE_NOOP("zq572", "读回")));
}

}  // namespace

QStringList differingBytesReport(const codec::RadioReplies& written,
                                 const codec::RadioReplies& readBack,
                                 const std::vector<std::uint16_t>& differingBlocks,
                                 const std::vector<model::ConfigurationDifference>& told) {
    std::vector<ByteRun> runs;
    for (std::uint16_t block : differingBlocks) {
        const codec::ReplyData* sent = codec::replyBlockAt(written, block);
        const codec::ReplyData* held = codec::replyBlockAt(readBack, block);
        if (!sent || !held) continue;
        for (std::size_t i = 0; i < sent->size(); ++i) {
            if ((*sent)[i] == (*held)[i]) continue;
            const auto address = static_cast<quint16>(block + i);
            ByteOwner owner = ownerOf(address);
            if (alreadyTold(owner, told)) continue;
            if (runs.empty() || runs.back().owner.name != owner.name ||
                runs.back().last + 1 != address)
                runs.push_back({std::move(owner), address, address, {}, {}});
            runs.back().last = address;
            runs.back().written << byteText((*sent)[i]);
            runs.back().readBack << byteText((*held)[i]);
        }
    }
    QStringList lines;
    for (const ByteRun& run : runs) lines << runLine(run);
    return lines;
}

QStringList verificationReport(const codec::RadioReplies& written,
                               const codec::RadioReplies& readBack,
                               const std::vector<std::uint16_t>& differingBlocks) {
    if (differingBlocks.empty()) return {};
    const std::vector<model::ConfigurationDifference> decoded =
        model::differences(configurationOfReplies(written), configurationOfReplies(readBack));
    QStringList lines;
    for (const model::ConfigurationDifference& d : decoded)
        lines << model::describe(d, shown(QT_TRANSLATE_NOOP("zq572", "写入")),
                                 shown(QT_TRANSLATE_NOOP("zq572", "读回")));
    return lines + differingBytesReport(written, readBack, differingBlocks, decoded);
}

}  // namespace zq::editor
