// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers for tests that drive the real main window: find its controls by name and act on them
// the way a user does.

#include "main_window/frm_main.h"
#include "main_window/text_area.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace tintory::testing {

template <typename T> T* Child(const QWidget& window, const QString& name) {
    T* child = window.findChild<T*>(name);
    if (child == nullptr) {
        qFatal("no control named %s", qPrintable(name));
    }
    return child;
}

template <typename T> T* Child(const QWidget& window, const char* name) {
    return Child<T>(window, QString::fromLatin1(name));
}

inline QString StatusText(const QWidget& window) {
    return Child<QLabel>(window, "sbStatusBarPanel1")->text();
}

inline QString BodyText(const QWidget& window) {
    return Child<TextArea>(window, "txtBody")->text();
}

inline QString CssText(const QWidget& window) {
    return Child<TextArea>(window, "txtCSS")->text();
}

// The third line of the style block: the a:hover rule.
inline QString RuleLine(const QWidget& window) {
    return CssText(window).split(QStringLiteral("\r\n")).value(2);
}

inline void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
}

inline void Click(const QWidget& window, const char* name) {
    Click(Child<QAbstractButton>(window, name));
}

// Opens the weight list and clicks the entry, as a user picks a weight.
inline bool ChooseWeight(const QWidget& window, const QString& weight) {
    auto* list = Child<QComboBox>(window, "cbweight");
    const int row = list->findText(weight);
    if (row < 0) {
        return false;
    }
    list->showPopup();
    QAbstractItemView* view = list->view();
    if (!QTest::qWaitForWindowExposed(view->window())) {
        return false;
    }
    const QModelIndex index = list->model()->index(row, 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    return !view->isVisible() && list->currentIndex() == row;
}

} // namespace tintory::testing
