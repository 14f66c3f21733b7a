// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codec/radio_replies.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

#include <optional>

namespace zq::files {

// The radio's memory as a read found it, as text a person can read: a line per block the read
// covered, in the read's order, "0010: 00 25 51 43 00 25 51 43" ("--" for a byte that never
// came), after comment lines ("# ..."); `notes` become comment lines at the end. Kept beside
// a read's configuration in the history, so that what the radio held is never lost, even
// where the configuration cannot hold it.
QByteArray radioMemoryText(const codec::RadioReplies& replies, const QStringList& notes = {});

// The replies such a text holds; nothing for a text that is not one (an unknown address, a
// malformed line, a block missing).
std::optional<codec::RadioReplies> radioMemoryOfText(QByteArrayView text);

}  // namespace zq::files
