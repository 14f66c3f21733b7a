// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help_key.h"

#include "app/control_names.h"
#include "app/help_window.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPrintDialog>
#include <QWidget>

#include <array>
#include <utility>

namespace zq::app {

namespace {

using editor::FrameId;

// The main window's panels and the pages that tell about them.
constexpr std::array<std::pair<FrameId, const char*>, 6> kPanelPages{{
    {FrameId::ChannelEdit, "信道编辑.htm"},
    {FrameId::Channels, "信道编辑.htm"},
    {FrameId::ModelSelection, "功能与扫描设置.htm"},
    {FrameId::Functions, "功能与扫描设置.htm"},
    {FrameId::Scan, "功能与扫描设置.htm"},
    {FrameId::ScanList, "功能与扫描设置.htm"},
}};

// The program's own windows, by their names, and their pages.
constexpr std::array<std::pair<const char*, const char*>, 5> kWindowPages{{
    {"frmLogin", "调试模式.htm"},
    {"Dialog", "调试模式.htm"},
    {"portSettings", "连接与端口.htm"},
    {"fleetWrite", "写频.htm"},
    {"Form1", nullptr},  // by the panel that has the focus
}};

// Walks `kPanelPages` in order and returns the page of the first panel, found by object name, that
// contains the focus widget. A null focus, a panel that is not found, or a focus outside every
// panel gives the home topic.
QString panelTopic(const QWidget& window, const QWidget* focus) {
    for (const auto& [frame, page] : kPanelPages) {
        const auto* panel = window.findChild<QWidget*>(objectNameOf(frame));
        if (panel && focus && panel->isAncestorOf(focus)) return QString::fromUtf8(page);
    }
    return kHelpHomeTopic;
}

}  // namespace

QString helpTopicFor(const QWidget& window, const QWidget* focus) {
    // Standard dialogs are recognised by type before any name is checked, so they get their pages
    // whatever their object names are.
    if (qobject_cast<const QMessageBox*>(&window)) return QStringLiteral("消息.htm");
    if (qobject_cast<const QFileDialog*>(&window)) return QStringLiteral("文件.htm");
    if (qobject_cast<const QPrintDialog*>(&window)) return QStringLiteral("打印.htm");
    for (const auto& [name, page] : kWindowPages) {
        if (window.objectName() != QLatin1String(name)) continue;
        // A null page, which "Form1" has, means the topic depends on the panel that holds the
        // focus.
        return page ? QString::fromUtf8(page) : panelTopic(window, focus);
    }
    return kHelpHomeTopic;
}

HelpKey::HelpKey(Open open, QObject* parent) : QObject(parent), open_(std::move(open)) {}

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses are examined; every other event goes to the base filter untouched.
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only F1 with no modifier counts, so Shift+F1 and other keys pass on. Installed on the
    // application, the filter sees every QObject, so a watched object that is not a widget is also
    // passed on.
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || !widget)
        return QObject::eventFilter(watched, event);
    QWidget* window = widget->window();
    // The help window itself has nothing to tell about; F1 there stays with it.
    if (qobject_cast<HelpWindow*>(window)) return QObject::eventFilter(watched, event);
    open_(*window, helpTopicFor(*window, window->focusWidget()));
    // Returning true consumes F1, so the focused widget never receives it.
    return true;
}

}  // namespace zq::app
