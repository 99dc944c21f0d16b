// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The contrast window's results as a table to assistive technology. On screen they are a grid
// of labels and Fix buttons; a screen reader is given a table of nine columns (the colours, then
// for the light scheme and again for the dark one the ratio, the verdict, the APCA contrast with
// its use, and the Fix), one row a pair, so that it reads a row as one and names each cell by its
// column and scheme.
//
// The grid's widget is named kContrastTableName; in row R its cells are the labels pairR, ratioR,
// verdictR, apcaR and apcaUseR, and the button fixR, shown only where the pair fails; the dark
// scheme's are ratioDarkR, verdictDarkR, apcaDarkR, apcaUseDarkR and fixDarkR.

#include <QString>

class QWidget;

namespace tintory {

inline constexpr char kContrastTableName[] = "results";

// Makes the widget, which holds the grid of the given number of rows, known as that table.
void PresentAsContrastTable(QWidget* grid, int rows);

} // namespace tintory
