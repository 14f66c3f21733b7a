// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codec/undecoded_codes.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace zq::editor {

// A code's field as the window names it: "CH01 接收频率MHz", "测试CH03 发射亚音", "频段",
// "发射限时TOT", in the user's language.
QString undecodedItem(const codec::UndecodedCode& code);

// One line: the field, the code's address and its bytes as the radio holds them:
// "CH01 接收频率MHz: 0x0010 = 00 AB 51 43".
QString undecodedLine(const codec::UndecodedCode& code);
QStringList undecodedLines(const std::vector<codec::UndecodedCode>& codes);

// Told after a read that met such codes (title kSystemTitle, warning icon): the heading, a line
// each, and where the radio's own bytes are kept when `memoryPath` is not empty.
QString undecodedCodesMessage(const std::vector<codec::UndecodedCode>& codes,
                              const QString& memoryPath);

// Asked (title kConfirmTitle) before a configuration whose values stand in for such codes goes
// into a radio.
QString substitutedWriteQuestion(const std::vector<codec::UndecodedCode>& codes);

// The heading of undecodedCodesMessage, and its last line, for zq572ctl's own wording.
inline const QString kUndecodedHeading = QStringLiteral(QT_TRANSLATE_NOOP(
    "zq572", "对讲机中有些代码本软件无法识别，下面这些项显示的不是对讲机中的值："));
inline const QString kRawMemoryKeptAt =
    QStringLiteral(QT_TRANSLATE_NOOP("zq572", "对讲机的原始数据保存在：%1"));

}  // namespace zq::editor
