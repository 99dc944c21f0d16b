// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window under test: the real main window, shown, with fakes for everything it asks of the
// system (fakes.h); and helpers that find its controls by name and act on them the way a user
// does. Every test of the main window starts from it.

#include "fakes.h"
#include "main_window/control_table.h"
#include "main_window/design.h"
#include "main_window/frm_main.h"
#include "main_window/text_area.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

#include <functional>
#include <memory>

namespace tintory::testing {

class FakeWindow {
public:
    explicit FakeWindow(int previewLifetimeMs = 5000)
        : FakeWindow(
              [previewLifetimeMs](FakeServices& fakes) { fakes.lifetimeMs = previewLifetimeMs; }) {}
    // setUp adjusts the fakes before the window takes them.
    explicit FakeWindow(const std::function<void(FakeServices&)>& setUp) {
        // Closing the window writes its placement: to Qt's test location, never the user's.
        QStandardPaths::setTestModeEnabled(true);
        setUp(fakes);
        window = std::make_unique<FrmMain>(fakes.services());
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            qFatal("the main window did not show");
        }
    }
    FrmMain& operator*() const { return *window; }
    FrmMain* operator->() const { return window.get(); }
    // Runs a menu command, as choosing it does.
    void trigger(const char* item) const {
        window->findChild<QAction*>(QString::fromLatin1(item))->trigger();
    }
    FakeServices fakes;
    std::unique_ptr<FrmMain> window;
};

// The window whose files are the real ones, for a test that writes them in a folder of its own.
struct RealFiles {
    SystemFileSystem files;
};
struct RealFilesWindow : RealFiles, FakeWindow {
    RealFilesWindow()
        : FakeWindow([this](FakeServices& fakes) { fakes.fileSystemInUse = &files; }) {}
};
// The same, with the program's own moment before a reading shows its progress.
struct ProgressWindow : RealFiles, FakeWindow {
    ProgressWindow()
        : FakeWindow([this](FakeServices& fakes) {
              fakes.fileSystemInUse = &files;
              fakes.readingMomentMs = Services{}.readingMomentMs;
          }) {}
};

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

// Runs the user's actions, given as words: "vlc" clicks that option button, "vlc=R,G,B" sets the
// target's colour with the sliders (selecting it afresh, so the sliders show its colour first),
// "ul" clicks that box, "weight=bold" chooses from the list, "new" is File > New.
inline void Act(FakeWindow& f, const QString& actions) {
    const QWidget& window = *f.window;
    for (const QString& action : actions.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString key = action.section(QLatin1Char('='), 0, 0);
        const QString value = action.section(QLatin1Char('='), 1);
        if (action == QLatin1String("new")) {
            f.trigger("mnuFileNew");
        } else if (key == QLatin1String("weight")) {
            QVERIFY(ChooseWeight(window, value));
        } else if (value.isEmpty()) {
            Click(Child<QAbstractButton>(window, key));
        } else {
            Click(Child<QAbstractButton>(window, key == QLatin1String("tc") ? "lc" : "tc"));
            Click(Child<QAbstractButton>(window, key));
            const QStringList channels = value.split(QLatin1Char(','));
            QCOMPARE(channels.size(), 3);
            for (const ChannelControl& channel : kChannelControls) {
                Child<QScrollBar>(window, Latin1(channel.slider))
                    ->setValue(channels[static_cast<int>(channel.channel)].toInt());
            }
        }
    }
}

// The option button of the selected target, empty when none is.
inline QString TargetButtonOf(const QWidget& window) {
    for (const TargetControl& target : kTargetControls) {
        if (Child<QAbstractButton>(window, Latin1(target.button))->isChecked()) {
            return Latin1(target.button);
        }
    }
    return {};
}

// What the user sees of the palette: both texts, the swatches, the selected target, sliders and
// number boxes, the decoration boxes and the weight.
inline QStringList Look(const QWidget& window) {
    QStringList look{BodyText(window), CssText(window)};
    for (const TargetControl& target : kTargetControls) {
        const QColor colour =
            target.target == Target::Background
                ? Child<QWidget>(window, "lbbc")->palette().color(QPalette::Window)
                : Child<QLabel>(window, Latin1(target.swatch))
                      ->palette()
                      .color(QPalette::WindowText);
        look << Latin1(target.button) + QLatin1Char(' ') + colour.name();
    }
    look << QStringLiteral("selected ") + TargetButtonOf(window);
    for (const ChannelControl& channel : kChannelControls) {
        look << Latin1(channel.slider) + QLatin1Char(' ') +
                    QString::number(Child<QScrollBar>(window, Latin1(channel.slider))->value()) +
                    QLatin1Char(' ') + Child<QLineEdit>(window, Latin1(channel.box))->text();
    }
    for (const DecorationControl& decoration : kDecorationControls) {
        if (Child<QCheckBox>(window, Latin1(decoration.box))->isChecked()) {
            look << QStringLiteral("ticked ") + Latin1(decoration.box);
        }
    }
    look << QStringLiteral("weight ") + Child<QComboBox>(window, "cbweight")->currentText();
    return look;
}

} // namespace tintory::testing
