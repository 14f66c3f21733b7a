// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/form_state.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace zq::test_support {

// The golden files beside these tests.
QString goldenPath(const QString& name);

// A form in the state the golden file "all_kinds.zml" was saved from: band 450-470MHz, scan on
// with channels 2 and 7 listed, priority scan on CH07, and every kind of channel (receive only,
// CTCSS, DCS normal and inverted, whole-number tones, a Chinese text in a field, test channels).
void fillAllKinds(editor::FormState& state);

// The lines of a file without their CR LF.
QList<QByteArray> fileLines(const QByteArray& bytes);

}  // namespace zq::test_support
