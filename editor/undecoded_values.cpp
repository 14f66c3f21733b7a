// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/undecoded_values.h"

#include "model/configuration_diff.h"
#include "model/setting_table.h"

#include <QCoreApplication>
#include <QDir>

namespace zq::editor {

namespace {

// Translates text known only at run time under the "zq572" context, where the QT_TRANSLATE_NOOP
// markings register it.
QString shown(const QString& source) {
    return QCoreApplication::translate("zq572", source.toUtf8().constData());
}

}  // namespace

QString undecodedItem(const codec::UndecodedCode& code) {
    // A positive record names a channel field; any other code is looked up as a setting.
    if (code.record > 0) return model::channelFieldName(code.record, code.field);
    return shown(model::settingEntry(code.setting).caption.toString());
}

QString undecodedLine(const codec::UndecodedCode& code) {
    // The address is padded to four uppercase hex digits and the bytes are joined by spaces:
    // address 16 with bytes 0x00 and 0xAB gives "0x0010 = 00 AB".
    return QStringLiteral("%1: 0x%2 = %3")
        .arg(undecodedItem(code),
             QStringLiteral("%1").arg(code.address, 4, 16, QLatin1Char('0')).toUpper(),
             QString::fromLatin1(code.bytes.toHex(' ').toUpper()));
}

QStringList undecodedLines(const std::vector<codec::UndecodedCode>& codes) {
    QStringList lines;
    for (const codec::UndecodedCode& code : codes) lines << undecodedLine(code);
    return lines;
}

QString undecodedCodesMessage(const std::vector<codec::UndecodedCode>& codes,
                              const QString& memoryPath) {
    QStringList lines{shown(kUndecodedHeading)};
    lines << undecodedLines(codes);
    // An empty path leaves out the last line; the path's separators follow the platform.
    if (!memoryPath.isEmpty())
        lines << shown(kRawMemoryKeptAt).arg(QDir::toNativeSeparators(memoryPath));
    return lines.join(u'\n');
}

QString substitutedWriteQuestion(const std::vector<codec::UndecodedCode>& codes) {
    // The heading, one line per code, then the closing question, each on its own line.
    return shown(QStringLiteral(QT_TRANSLATE_NOOP(
               "zq572",
               "读频时对讲机中有些代码无法识别，要写入的配置中这些项不是对讲机中的值："))) +
           u'\n' + undecodedLines(codes).join(u'\n') + u'\n' +
           shown(QStringLiteral(QT_TRANSLATE_NOOP("zq572", "确定要把这些值写入对讲机吗？")));
}

}  // namespace zq::editor
