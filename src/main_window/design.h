// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Controls at the places the windows were designed with (a Place: left, top, width and height in
// twips, relative to the control's parent), and the fixed texts of the descriptor tables as
// QString.

#include <QPalette>
#include <QString>

#include <string_view>

class QLabel;
class QWidget;

namespace tintory {

// A control's place in its frame as the windows were designed, in twips.
struct Place {
    int left;
    int top;
    int width;
    int height;
};

void PlaceAt(QWidget* widget, const Place& place);

// A fixed text of a table: plain ASCII.
QString Latin1(std::string_view text);

// A fixed text of a table in the user's language. The table marks it with QT_TRANSLATE_NOOP in
// the same context: "Design" for the controls' captions and labels, "Menus" for the menu table.
QString Translated(const char* context, std::string_view text);

// The caption is a text of the "Design" context, shown in the user's language.
QLabel* MakeLabel(QWidget* parent, std::string_view name, std::string_view caption,
                  const Place& place);

// Sets one colour of a widget's palette. A colour it has already is not set again, so that an edit
// which leaves it as it was costs no repaint.
void SetPaletteColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

} // namespace tintory
