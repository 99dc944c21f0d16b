// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Controls at the places the windows were designed with (a Place: left, top, width and height in
// twips, relative to the control's parent), and the fixed texts of the descriptor tables as
// QString.

#include "model/colour_targets.h"

#include <QString>

#include <string_view>

class QLabel;
class QWidget;

namespace tintory {

void PlaceAt(QWidget* widget, const Place& place);

// A fixed text of a table: plain ASCII.
QString Latin1(std::string_view text);

QLabel* MakeLabel(QWidget* parent, std::string_view name, std::string_view caption,
                  const Place& place);

} // namespace tintory
