// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zq::editor {

// The main window's own texts that the rules set or show.

// Questions before destructive changes (title kConfirmTitle).
inline const QString kBandChangeQuestion =
    QStringLiteral(QT_TRANSLATE_NOOP("zq572", "改变对讲机的频段将失去目前所有信道设置数据!"));
inline const QString kScanOffQuestion =
    QStringLiteral(QT_TRANSLATE_NOOP("zq572", "关闭信道扫描后，信道扫描数据将丢失？"));

// The channel editor's warnings (title kEditorTitle, no icon); confirming goes on after them.
inline const QString kRxOutOfBandMessage =
    QStringLiteral(QT_TRANSLATE_NOOP("zq572", "请注意，接受频率值不在频段内？"));
inline const QString kTxOutOfBandMessage =
    QStringLiteral(QT_TRANSLATE_NOOP("zq572", "请注意，发射频率值不在频段内？"));
inline const QString kRxMissingMessage =
    QStringLiteral(QT_TRANSLATE_NOOP("zq572", "请注意，接受频率值不能为零？"));

// Why a greyed box still holds its tick (shown as its tool tip).
inline const QString kPriorityScanStuckHint = QStringLiteral(QT_TRANSLATE_NOOP(
    "zq572", "优先扫描还勾选着，写频会因此被拒绝（扫描信道设置错误）。勾选信道扫描会取消它。"));

// Captions of the channel frame, one per view, which are also the view buttons' captions.
inline const QString kWorkingChannelsCaption =
    QStringLiteral(QT_TRANSLATE_NOOP("zq572", "信道参数"));
inline const QString kTestChannelsCaption =
    QStringLiteral(QT_TRANSLATE_NOOP("zq572", "测试信道参数"));

}  // namespace zq::editor
