// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/refused_blocks.h"

#include "model/configuration_diff.h"
#include "transfer/transfer_observer.h"

#include <QCoreApplication>
#include <QStringList>

namespace zq::transfer {

namespace {

QString shown(const char* source) {
    // Looks up in the "zq572" context, the same context as the QT_TRANSLATE_NOOP marks below.
    return QCoreApplication::translate("zq572", source);
}

QString shown(const QString& source) {
    // Goes through UTF-8 so a QString source such as kConnectionErrorText is looked up like the
    // marked literals.
    return shown(source.toUtf8().constData());
}

QString hexAddress(const WriteBlock& block) {
    // Upper-case hex padded to four digits; for example, address 416 gives "1A0" and then "01A0".
    return QString::number(block.address, 16).toUpper().rightJustified(4, u'0');
}

QString address(const WriteBlock& block) {
    return QStringLiteral("0x") + hexAddress(block);
}

QString blockLines(const std::vector<WriteBlock>& blocks) {
    QStringList lines;
    for (const WriteBlock& block : blocks)
        lines << (carriesConfiguration(block)
                      ? QStringLiteral("%1 (%2)").arg(refusedBlockName(block), address(block))
                      : refusedBlockName(block));
    return lines.join(u'\n');
}

}  // namespace

bool carriesConfiguration(const WriteBlock& block) {
    switch (block.data) {
        case BlockData::Fill:
        case BlockData::SequenceLow:
        case BlockData::SequenceHigh:
            return false;
        case BlockData::FrequencyBlock:
        case BlockData::ToneBlock:
        case BlockData::ScanBlock:
        case BlockData::ScanListBlock:
        case BlockData::FunctionBlock:
        case BlockData::BandBlock:
            return true;
    }
    // A value outside the enum is counted as carrying configuration, so its refusal lands in the
    // failure text rather than in the note.
    return true;
}

QString refusedBlockName(const WriteBlock& block) {
    switch (block.data) {
        case BlockData::FrequencyBlock:
            return shown(QT_TRANSLATE_NOOP("zq572", "%1 接收/发射频率"))
                .arg(model::channelName(block.record));
        case BlockData::ToneBlock:
            return shown(QT_TRANSLATE_NOOP("zq572", "%1 亚音、繁忙锁定与尾音消除"))
                .arg(model::channelName(block.record));
        case BlockData::ScanBlock:
            return shown(QT_TRANSLATE_NOOP("zq572", "扫描设置"));
        case BlockData::ScanListBlock:
            return shown(QT_TRANSLATE_NOOP("zq572", "扫描信道列表"));
        case BlockData::FunctionBlock:
            return shown(QT_TRANSLATE_NOOP("zq572", "功能设置"));
        case BlockData::BandBlock:
            return shown(QT_TRANSLATE_NOOP("zq572", "频段"));
        case BlockData::Fill:
        case BlockData::SequenceLow:
        case BlockData::SequenceHigh:
            break;
    }
    // Fill and sequence blocks have no name of their own and are named by their hex address.
    return shown(QT_TRANSLATE_NOOP("zq572", "块 0x%1")).arg(hexAddress(block));
}

QString refusalFailure(const std::vector<WriteBlock>& refused) {
    // The connection error comes first, then the refusal line, then one refused block per line.
    return shown(kConnectionErrorText) + u'\n' +
           shown(QT_TRANSLATE_NOOP("zq572",
                                   "对讲机拒绝了这些块（回答 0x15），其中的配置可能没有写入：")) +
           u'\n' + blockLines(refused);
}

QString refusalNote(const std::vector<WriteBlock>& refused) {
    // Used for refused blocks without configuration; it adds that the written configuration is
    // unaffected.
    return shown(QT_TRANSLATE_NOOP("zq572", "对讲机拒绝了这些不带配置的块（回答 0x15）：")) +
           u'\n' + blockLines(refused) + u'\n' +
           shown(QT_TRANSLATE_NOOP("zq572", "它们可能是对讲机保护的区域；写入的配置不受影响。"));
}

QString refusalTraceNote(int frame, const WriteBlock& block) {
    // The trace line is not translated and gives the frame number beside the block's address.
    return QStringLiteral("0x15: the radio refused block %1 at %2").arg(frame).arg(address(block));
}

}  // namespace zq::transfer
