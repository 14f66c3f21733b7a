// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/port_check_text.h"

#include <QCoreApplication>

namespace zq::link {

using i18n::Reader;
using i18n::shownFor;

namespace {

// A text of the window's: its source text through the translation.
QString shown(const char* source) {
    return i18n::shownText(QString::fromUtf8(source));
}

// `%2` occurs twice in each text, and arg fills every occurrence, so the group appears in both the
// advice and the command.
QString joinGroupAdvice(const QString& device, const QString& group, Reader reader) {
    return shownFor(reader,
                    QT_TRANSLATE_NOOP("zq572",
                                      "没有使用 %1 的权限：请把用户加入 %2 组（终端命令："
                                      "sudo usermod -aG %2 $USER），然后注销并重新登录。"),
                    "you may not use %1; join the group '%2' (for example: sudo usermod -aG %2 "
                    "$USER) and log in again")
        .arg(device, group);
}

}  // namespace

// The device fills `%1` in whichever text shownFor picks for the reader.
QString notSerialText(const QString& device, Reader reader) {
    return shownFor(reader, QT_TRANSLATE_NOOP("zq572", "不是串口：%1（控制台、终端或其他设备）"),
                    "not a serial port: %1 (the console, a terminal or another kind of device)")
        .arg(device);
}

namespace {

QString busyText(const PortCheck& check, Reader reader) {
    // The command line gets plain English without the device, listing the holders or a generic
    // phrase when there are none.
    if (reader == Reader::CommandLine) {
        return check.holders.isEmpty()
                   ? QStringLiteral("busy: another program has it open")
                   : QStringLiteral("busy: held by %1").arg(check.holders.join(", "));
    }
#ifdef Q_OS_WIN
    // Windows does not tell which program has a port.
    return shown(QT_TRANSLATE_NOOP("zq572", "%1 正被其他程序占用")).arg(check.device);
#else
    // The holders are joined with a translated separator. When there are none, a translated phrase
    // stands in their place.
    return shown(QT_TRANSLATE_NOOP("zq572", "%1 正被其他程序占用：%2"))
        .arg(check.device, check.holders.isEmpty()
                               ? shown(QT_TRANSLATE_NOOP("zq572", "无法得知是哪个程序"))
                               : check.holders.join(shown(QT_TRANSLATE_NOOP("zq572", "、"))));
#endif
}

}  // namespace

// For the window, each state gets translated text naming the device. Other readers get short
// English texts, and the NotPermitted case wraps the advice after a "no permission:" prefix.
QString portCheckText(const PortCheck& check, Reader reader, const QString& ownDevice) {
    const bool window = reader == Reader::Window;
    switch (check.access) {
        case PortAccess::Usable:
            return shownFor(reader, QT_TRANSLATE_NOOP("zq572", "可以使用"), "ready");
        case PortAccess::Missing:
            return window ? shown(QT_TRANSLATE_NOOP("zq572", "找不到 %1：编程线没有插上？"))
                                .arg(check.device)
                          : QStringLiteral("missing: is the cable plugged in?");
        case PortAccess::Busy:
            // The window's own open port looks busy to the check but is usable by this program, so
            // it gets its own text instead of the busy one.
            if (window && check.device == ownDevice)
                return shown(QT_TRANSLATE_NOOP("zq572", "本程序正在使用，可以读写频"));
            return busyText(check, reader);
        case PortAccess::NotPermitted:
            return window ? joinGroupAdvice(check.device, check.group, reader)
                          : QStringLiteral("no permission: %1")
                                .arg(joinGroupAdvice(check.device, check.group, reader));
        case PortAccess::NotSerial:
            return window ? notSerialText(check.device, reader)
                          : QStringLiteral(
                                "not a serial port: the console, a terminal or another "
                                "kind of device");
        case PortAccess::Failed:
            return window ? shown(QT_TRANSLATE_NOOP("zq572", "无法打开 %1：%2"))
                                .arg(check.device, check.error)
                          : QStringLiteral("cannot be opened: %1").arg(check.error);
    }
    // Every listed state returns above, so this is reached only for a value outside the enum.
    return {};
}

QString permissionAdvice(const QString& device, Reader reader) {
    // The result is empty whenever groupToJoin gives nothing: a missing device, one this user can
    // already read and write, or any device on Windows.
    const std::optional<QString> group = groupToJoin(device);
    return group ? joinGroupAdvice(device, *group, reader) : QString();
}

}  // namespace zq::link
