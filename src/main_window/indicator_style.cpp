// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/indicator_style.h"

#include "widgets/legible_text.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace tintory {
namespace {

constexpr int kLabelSpacing = 4;
// WCAG 2, success criterion 1.4.11, asks 3:1 of a control's edge against what is around it; a
// ring one pixel wide, smoothed, reads paler than its colour, which is made to read at 4.5:1.
constexpr double kEdgeRatio = 4.5;
// The option buttons stand 240 twips apart, 16 pixels: an indicator as large as Fusion's fits
// between its neighbours; a larger one (Adwaita's are 22) would overlap them and push the caption
// out of its box.
constexpr int kLargestIndicator = 14;

class CompactIndicator : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_RadioButtonLabelSpacing || metric == PM_CheckBoxLabelSpacing) {
            return kLabelSpacing;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        const bool indicator =
            element == PE_IndicatorRadioButton || element == PE_IndicatorCheckBox;
        if (!indicator || IsLightPalette(option->palette)) {
            return;
        }
        // On a dark palette Fusion fills the indicator in the base colour, a shade off the
        // window's, and outlines it darker still: an empty box is not seen. A ring that stands out
        // from the window shows where it is.
        const QColor window = option->palette.color(QPalette::Window);
        const std::optional<ContrastFix> fixed =
            FixContrast(RgbOf(window), {RgbOf(window), kEdgeRatio}, {});
        const QColor ring = fixed ? ToQColor(fixed->colour) : QColor(Qt::white);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(QPen(ring, 1.0));
        painter->setBrush(Qt::NoBrush);
        const QRectF edge = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        if (element == PE_IndicatorRadioButton) {
            painter->drawEllipse(edge);
        } else {
            painter->drawRect(edge);
        }
        painter->restore();
    }
};

} // namespace

QStyle* CompactIndicatorStyle() {
    static QPointer<QStyle> style;
    static QString madeFor;
    const QStyle* own = QApplication::style();
    if (style.isNull() || madeFor != own->name()) {
        madeFor = own->name();
        // Under a style whose indicators do not fit the rows, Fusion draws these controls, in the
        // application's palette.
        const bool fits =
            own->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight) <= kLargestIndicator &&
            own->pixelMetric(QStyle::PM_IndicatorHeight) <= kLargestIndicator;
        style =
            new CompactIndicator(QStyleFactory::create(fits ? madeFor : QStringLiteral("Fusion")));
        // Owned by the application: controls made under an earlier style may still use it.
        style->setParent(qApp);
    }
    return style;
}

} // namespace tintory
