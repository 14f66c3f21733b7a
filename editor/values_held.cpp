// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/values_held.h"

#include "editor/form_state.h"
#include "model/number_text.h"

#include <QCoreApplication>

#include <algorithm>

namespace zq::editor {

namespace {

using model::Field;

QString shown(const char* source) {
    return QCoreApplication::translate("zq572", source);
}

// Only a working channel's receive tone carries the bandwidth back to a read.
bool bandwidthReadBack(const codec::RadioReplies& replies) {
    // Looks only at the leading slots from 1 for which toneBlockSetsBandwidth holds, stopping at
    // the first that fails; one present receive-tone low byte other than 0xFF is enough.
    for (int slot = 1; slot < codec::kSlotCount && codec::toneBlockSetsBandwidth(slot); ++slot) {
        const codec::OptionalByte low = replies.channelSlots[static_cast<std::size_t>(slot)]
                                            .tone[codec::tone_block::kRxToneLow];
        if (low && *low != 0xFF) return true;
    }
    return false;
}

// What was asked, with what the radio never keeps taken from what it gives back.
model::RadioConfiguration comparable(const model::RadioConfiguration& asked,
                                     const model::RadioConfiguration& held,
                                     const codec::RadioReplies& replies) {
    // Starts from a copy of what was asked and overwrites each field the radio does not keep with
    // the read's own value, so differences never reports it.
    model::RadioConfiguration wanted = asked;
    model::Settings& s = wanted.settings;
    const model::Settings& h = held.settings;
    s.model = h.model;
    s.fixOption = h.fixOption;
    if (!bandwidthReadBack(replies)) s.bandwidth = h.bandwidth;
    if (!s.scanEnabled) {
        s.scanList = h.scanList;
        s.priorityScan = h.priorityScan;
        s.scanMode = h.scanMode;
        s.dwellTime = h.dwellTime;
        s.resumeTime = h.resumeTime;
        s.revertChannel = h.revertChannel;
    }
    // The priority channel counts only when both scan and priority scan are on in the request.
    if (!s.scanEnabled || !s.priorityScan) s.priorityChannel = h.priorityChannel;

    // Record 0 is skipped; every later record is compared with the read's record at the same
    // index.
    for (std::size_t r = 1; r < wanted.channels.size(); ++r) {
        model::ChannelRecord& record = wanted.channels[r];
        const model::ChannelRecord& back = held.channels[r];
        const auto blankMeansOff = [&](Field tone) {
            if (model::isBlankText(record.field(tone)))
                record.setField(tone, model::kOff.toString());
        };
        // An empty record still compares its other fields, but takes both tones, busy lock and
        // tail elimination from the read.
        if (record.isEmpty()) {
            for (Field f : {Field::RxTone, Field::TxTone, Field::BusyLock, Field::TailElimination})
                record.setField(f, back.field(f));
            continue;
        }
        blankMeansOff(Field::RxTone);
        // A transmit frequency whose value is 0 (for example "0.000") takes its tone from the
        // read; otherwise a blank transmit tone counts as OFF, like a blank receive tone.
        if (model::numericValue(record.field(Field::TxFrequency)) == 0.0)
            record.setField(Field::TxTone, back.field(Field::TxTone));
        else
            blankMeansOff(Field::TxTone);
    }
    return wanted;
}

}  // namespace

// Each call builds a fresh form with a prompter that answers OK and shows nothing, so no state
// carries over from one call to the next.
model::RadioConfiguration configurationOfReplies(const codec::RadioReplies& replies) {
    SilentPrompter silent;
    FormState form(silent);
    form.applyRadioReplies(replies);
    return form.configuration();
}

std::vector<model::ConfigurationDifference> valuesNotHeld(const model::RadioConfiguration& asked,
                                                          const codec::RadioReplies& replies) {
    // The read is decoded once and is used both as the values compared against and as the source
    // of what is left out.
    const model::RadioConfiguration held = configurationOfReplies(replies);
    return model::differences(comparable(asked, held, replies), held);
}

QString unwritableValuesMessage(const std::vector<model::ConfigurationDifference>& values) {
    // A heading line, then one line per difference, joined by line breaks.
    QStringList lines{shown(QT_TRANSLATE_NOOP("zq572", "这些值对讲机存不下，没有写频："))};
    for (const model::ConfigurationDifference& d : values)
        lines << model::describe(d, shown(QT_TRANSLATE_NOOP("zq572", "要写入")),
                                 shown(QT_TRANSLATE_NOOP("zq572", "对讲机存为")));
    return lines.join(u'\n');
}

QStringList notHeldReport(const std::vector<model::ConfigurationDifference>& values) {
    QStringList lines;
    for (const model::ConfigurationDifference& d : values)
        lines << model::describe(d, shown(QT_TRANSLATE_NOOP("zq572", "写入")),
                                 shown(QT_TRANSLATE_NOOP("zq572", "读回")));
    return lines;
}

bool holdsNoChannel(const model::RadioConfiguration& configuration) {
    // Skips record 0; true when every later record is empty.
    return std::all_of(configuration.channels.begin() + 1, configuration.channels.end(),
                       [](const model::ChannelRecord& r) { return r.isEmpty(); });
}

}  // namespace zq::editor
