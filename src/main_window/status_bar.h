// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's status bar: a text panel that takes the room the other two leave, then the
// date and the time (hours and minutes) in the system's short formats, kept current here. The
// clock wakes once a minute, just after the minute turns, and at no other time.

#include <QDateTime>
#include <QLocale>
#include <QStatusBar>

#include <functional>

class QLabel;
class QTimer;

namespace tintory {

// The locale's short time format with any seconds (and fractions) taken out: "HH:mm:ss" gives
// "HH:mm", "h:mm AP" stays as it is.
QString HoursAndMinutesFormat(const QLocale& locale);

class ElidingPanel;

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    // What the date and time panels show: the date and time now, written in a locale. The
    // system's clock and locale unless a test sets a clock of its own.
    struct Clock {
        std::function<QDateTime()> now;
        std::function<QLocale()> locale;
    };

    explicit StatusBar(QWidget* parent = nullptr);

    void setPanelText(const QString& text);
    // Shows the given clock's date and time at once, and from then on at each turn of its minute.
    void setClock(Clock clock);

private:
    // Shows the date and time of the clock now; run at start and by the minute timer.
    void refreshClock();
    void armMinuteTimer();

    ElidingPanel* panelText_ = nullptr;
    QLabel* panelDate_ = nullptr;
    QLabel* panelTime_ = nullptr;
    QTimer* minuteTimer_ = nullptr;
    Clock clock_;
};

} // namespace tintory
