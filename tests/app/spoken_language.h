// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "i18n/language.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QStringList>
#include <QTranslator>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace zq::test_support {

// The language a test's windows speak; the translation it installs goes with the test.
class SpokenLanguage {
  public:
    // Installs the language through i18n::useLanguage on the application object; if that returns
    // false the test is marked failed but goes on.
    explicit SpokenLanguage(i18n::Language language) {
        EXPECT_TRUE(i18n::useLanguage(*QCoreApplication::instance(), language));
    }
    // Deletes every QTranslator parented to the application, so the next test starts with no
    // translation left from this one.
    ~SpokenLanguage() { qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>()); }
    SpokenLanguage(const SpokenLanguage&) = delete;
    SpokenLanguage& operator=(const SpokenLanguage&) = delete;
};

// CJK characters and punctuation, and the full-width forms ("：", "，").
inline bool hasChinese(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        // 0x3000–0x9fff runs from CJK symbols and punctuation through the unified ideographs;
        // 0xff00–0xffef is the half- and full-width forms block, so "：" (0xff1a) counts as
        // Chinese.
        return (u >= 0x3000 && u <= 0x9fff) || (u >= 0xff00 && u <= 0xffef);
    });
}

// Every text a window shows: captions, titles, list items, column titles, menu items.
inline QStringList shownTexts(QWidget& window) {
    // The window title always comes first; widgets hidden within the window are skipped, but menus
    // and actions are collected whether shown or not.
    QStringList texts{window.windowTitle()};
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window)) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
        if (auto* frame = qobject_cast<QGroupBox*>(w)) texts << frame->title();
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // An empty placeholder is added as an empty text.
            texts << combo->placeholderText();
            for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            const QAbstractItemModel* model = view->model();
            // Only horizontal header titles are read; a view with no model adds none.
            for (int c = 0; model && c < model->columnCount(); ++c)
                texts << model->headerData(c, Qt::Horizontal).toString();
        }
    }
    for (const QMenu* menu : window.findChildren<QMenu*>()) texts << menu->title();
    for (const QAction* action : window.findChildren<QAction*>()) texts << action->text();
    return texts;
}

}  // namespace zq::test_support
