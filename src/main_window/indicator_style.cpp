// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/indicator_style.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>

namespace tintory {
namespace {

constexpr int kLabelSpacing = 4;

class CompactIndicator : public QProxyStyle {
public:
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
    if (style.isNull()) {
        style = new CompactIndicator;
        style->setParent(qApp);
    }
    return style;
}

} // namespace tintory
