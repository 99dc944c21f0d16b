// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's status bar: a text panel that takes the room the other two leave, then the
// date and the time (hours and minutes) in the system's short formats, kept current here. The
// clock wakes once a minute, just after the minute turns, and at no other time.

#include <QStatusBar>

class QLabel;
class QLocale;
class QTimer;

namespace tintory {

// The locale's short time format with any seconds (and fractions) taken out: "HH:mm:ss" gives
// "HH:mm", "h:mm AP" stays as it is.
QString HoursAndMinutesFormat(const QLocale& locale);

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);

    void setPanelText(const QString& text);

private:
    // Shows the date and time of the clock now; run at start and by the minute timer.
    void refreshClock();
    void armMinuteTimer();

    QLabel* panelText_ = nullptr;
    QLabel* panelDate_ = nullptr;
    QLabel* panelTime_ = nullptr;
    QTimer* minuteTimer_ = nullptr;
};

} // namespace tintory
