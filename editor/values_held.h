// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codec/radio_replies.h"
#include "model/configuration_diff.h"
#include "model/radio_configuration.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace zq::editor {

// What a read shows of a radio answering `replies`: decoded through the form's own rules, under
// the read's guard flags, so that no question is ever asked.
model::RadioConfiguration configurationOfReplies(const codec::RadioReplies& replies);

// The values of `asked` that a radio answering `replies` does not hold: the replies are decoded
// through the form's own rules, as a read shows them, and compared with what was asked as the
// user sees it (frequencies by value, tones completed). Left out is what the radio never keeps
// and a read never shows: the model and FIX, the bandwidth while no working channel carries it,
// the scan details while scan is off, the priority channel while priority scan is off, a tone
// left blank beside its frequency (it is "OFF"), and the tones and flags of a side without a
// frequency. Each difference's first value is the one asked for.
std::vector<model::ConfigurationDifference> valuesNotHeld(const model::RadioConfiguration& asked,
                                                          const codec::RadioReplies& replies);

// Refuses a write before its first byte: the heading and one line per value, "CH01 接收频率MHz:
// 要写入 1.0, 对讲机存为 100.00000", in the user's language.
QString unwritableValuesMessage(const std::vector<model::ConfigurationDifference>& values);

// Verify's lines for values the radio does not hold as they were asked: "CH01 接收频率MHz: 写入
// 1.0, 读回 100.00000".
QStringList notHeldReport(const std::vector<model::ConfigurationDifference>& values);

// No working or test channel has a receive frequency: writing it empties every channel.
bool holdsNoChannel(const model::RadioConfiguration& configuration);

// Asked (title kConfirmTitle) before a configuration without channels goes over a radio.
inline const QString kEmptyWriteQuestion = QStringLiteral(QT_TRANSLATE_NOOP(
    "zq572", "要写入的配置中没有任何信道：写频后对讲机中的所有信道都会被清空。确定要写频吗？"));

}  // namespace zq::editor
