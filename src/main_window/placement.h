// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's placement in the settings store: its outer left, top, width and height in
// twips, as text, under the section "Settings" of the program's title. Written at close, never
// read back.

#include <QString>

class QWidget;

namespace tintory {

// A single-precision number as plain decimal text: no leading blank, no exponent, a whole number
// without a decimal part, a fraction with the given decimal separator.
QString SingleText(float value, QChar decimalSeparator);

void SavePlacement(const QWidget& window);

} // namespace tintory
