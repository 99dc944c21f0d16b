// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/indicator_style.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace tintory {
namespace {

constexpr int kLabelSpacing = 4;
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
