// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zq::transfer {

// How a transfer shows itself: the window disables itself, shows the status text and the
// progress bar, and shows a failure in a message box; the command-line tool draws a progress
// line and prints the failure. A fleet of transfers gives each its own observer.
class TransferObserver {
  public:
    virtual ~TransferObserver() = default;
    virtual void setWindowEnabled(bool enabled) = 0;
    virtual void setStatusText(const QString& text) = 0;
    virtual void showProgress(int maximum) = 0;
    virtual void setProgress(int value) = 0;
    virtual void hideProgress() = 0;
    // A failure the user must see, at the moment it is found: while the window is still
    // disabled and before the status text and the progress bar are cleared. The window shows
    // it as a message box titled "系统信息" with the warning icon.
    virtual void showFailure(const QString& message) = 0;
    // Something the user should know of a transfer that succeeded all the same (blocks without
    // configuration that the radio refused), at the same moment as a failure would be shown. The
    // window shows it as a message box titled "系统信息" without an icon.
    virtual void showNote(const QString& message) = 0;
};

// The outcome of a read or a write, for callers that need more than the messages shown.
enum class TransferResult {
    Success,
    ScanSettingsInvalid,  // "扫描信道设置错误 !": nothing was sent
    NoRadio,              // "未连接对讲机!": the handshake was not answered
    ConnectionError,      // "连接错误,请重试!": a required acknowledgement was missing
    ValuesUnwritable,     // a value the radio cannot hold was refused: nothing was sent
    BlocksRefused,  // "连接错误,请重试!": the write went to its end, but the radio refused
                    // (0x15) blocks that carry configuration
};

inline const QString kScanSettingsInvalidText =
    QStringLiteral(QT_TRANSLATE_NOOP("zq572", "扫描信道设置错误 !"));
inline const QString kNoRadioText = QStringLiteral(QT_TRANSLATE_NOOP("zq572", "未连接对讲机!"));
inline const QString kConnectionErrorText =
    QStringLiteral(QT_TRANSLATE_NOOP("zq572", "连接错误,请重试!"));
// Follows kConnectionErrorText when a write broke off: the blocks before it are in the radio.
inline const QString kPartialWriteText =
    QStringLiteral(QT_TRANSLATE_NOOP("zq572", "对讲机中现在只有写入了一部分的配置，请重新写频。"));
// A write went to its end, but the read-back that was to verify it broke off: what the radio
// holds is not known. Stands in front of the read's own message.
inline const QString kVerifyIncompleteText =
    QStringLiteral(QT_TRANSLATE_NOOP("zq572", "写频已完成，但写频后校验没有读完。"));
inline const QString kReadingStatus = QStringLiteral(QT_TRANSLATE_NOOP("zq572", "正在读频..."));
inline const QString kWritingStatus = QStringLiteral(QT_TRANSLATE_NOOP("zq572", "正在写频..."));

}  // namespace zq::transfer
