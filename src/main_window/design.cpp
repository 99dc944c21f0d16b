// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/design.h"

#include "widgets/twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include <string>

namespace tintory {

// The place's left, top, width and height, all in twips, become a pixel rectangle through
// TwipRect, and setGeometry puts the widget at it within its parent.
void PlaceAt(QWidget* widget, const Place& place) {
    widget->setGeometry(TwipRect(place.left, place.top, place.width, place.height));
}

// The explicit length lets a view without a terminating NUL be read only up to its size.
QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString Translated(const char* context, std::string_view text) {
    // Translation keys are NUL-terminated; a table's views need not be.
    return QCoreApplication::translate(context, std::string(text).c_str());
}

QLabel* MakeLabel(QWidget* parent, std::string_view name, std::string_view caption,
                  const Place& place) {
    auto* label = new QLabel(Translated("Design", caption), parent);
    label->setObjectName(Latin1(name));
    PlaceAt(label, place);
    return label;
}

void SetPaletteColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    // The palette is a copy; changing it alters nothing on screen until setPalette hands it back.
    QPalette palette = widget->palette();
    // When the role already holds this colour, setPalette is skipped.
    if (palette.color(role) == colour) {
        return;
    }
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace tintory
