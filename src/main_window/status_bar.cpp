// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/status_bar.h"

#include "widgets/plain_text.h"
#include "widgets/twips.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QStyle>
#include <QTimer>

namespace tintory {

// A panel whose text, when it is wider than the panel, ends in an ellipsis rather than being cut
// off at the edge; the whole text is its tooltip and its accessible name then. text() is always
// the whole text.
class ElidingPanel : public QLabel {
public:
    using QLabel::QLabel;

    void setWholeText(const QString& text) {
        setText(text);
        updateTip();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event); // the sunken frame
        QPainter painter(this);
        const QRect area = contentsRect().adjusted(indent(), 0, -indent(), 0);
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
        style()->drawItemText(&painter, area, Qt::AlignLeft | Qt::AlignVCenter, palette(),
                              isEnabled(), shown, foregroundRole());
    }

    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        updateTip();
    }

private:
    void updateTip() {
        const int room = contentsRect().width() - 2 * indent();
        const bool cut = fontMetrics().horizontalAdvance(text()) > room;
        setToolTip(cut ? PlainToolTip(text()) : QString());
        setAccessibleName(text());
    }
};

namespace {

constexpr int kPanelMinimumTwips = 1440;

template <typename Panel = QLabel> Panel* MakePanel(const QString& name, QWidget* parent) {
    auto* label = new Panel(parent);
    label->setObjectName(name);
    // The status names sheets, files and pasted text as they came: never read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setMinimumWidth(TwipsToPixels(kPanelMinimumTwips));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setIndent(2);
    return label;
}

} // namespace

QString HoursAndMinutesFormat(const QLocale& locale) {
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    // Plain string work rather than a regular expression, which would load a library for this
    // one use. A separator before the seconds goes with them; so do fractions of a second.
    const auto isSecondsLetter = [](QChar c) { return c == u's' || c == u'z'; };
    const QString kept = QStringLiteral("hHmaApPt ");
    QString result;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (!isSecondsLetter(format[i])) {
            result += format[i];
            continue;
        }
        if (!result.isEmpty() && !kept.contains(result.back())) {
            result.chop(1);
        }
        while (i + 1 < format.size() && isSecondsLetter(format[i + 1])) {
            ++i;
        }
    }
    return result.trimmed();
}

StatusBar::StatusBar(QWidget* parent)
    : QStatusBar(parent), clock_{[] { return QDateTime::currentDateTime(); },
                                 [] { return QLocale::system(); }} {
    setSizeGripEnabled(false);
    // The same small gap at the right end as at the left, so the last panel's edge shows.
    setContentsMargins(0, 0, 2, 0);
    panelText_ = MakePanel<ElidingPanel>(QStringLiteral("sbStatusBarPanel1"), this);
    panelDate_ = MakePanel(QStringLiteral("sbStatusBarPanel2"), this);
    panelTime_ = MakePanel(QStringLiteral("sbStatusBarPanel3"), this);
    panelText_->setText(tr("Status"));
    addWidget(panelText_, 1);
    addPermanentWidget(panelDate_);
    addPermanentWidget(panelTime_);

    minuteTimer_ = new QTimer(this);
    minuteTimer_->setObjectName(QStringLiteral("tmrClock"));
    minuteTimer_->setSingleShot(true);
    minuteTimer_->setTimerType(Qt::PreciseTimer);
    connect(minuteTimer_, &QTimer::timeout, this, [this] {
        refreshClock();
        armMinuteTimer();
    });
    refreshClock();
    armMinuteTimer();
}

void StatusBar::setPanelText(const QString& text) {
    panelText_->setWholeText(text);
}

void StatusBar::setClock(Clock clock) {
    clock_ = std::move(clock);
    refreshClock();
    armMinuteTimer();
}

void StatusBar::refreshClock() {
    const QDateTime now = clock_.now();
    const QLocale locale = clock_.locale();
    panelDate_->setText(locale.toString(now.date(), QLocale::ShortFormat));
    panelTime_->setText(locale.toString(now.time(), HoursAndMinutesFormat(locale)));
}

void StatusBar::armMinuteTimer() {
    // Just past the turn of the minute, so the new minute is always the one shown.
    const QTime now = clock_.now().time();
    const int msIntoMinute = now.second() * 1000 + now.msec();
    minuteTimer_->start(60000 - msIntoMinute + 50);
}

} // namespace tintory
