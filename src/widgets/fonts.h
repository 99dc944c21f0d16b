// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fonts of the designed windows. Their face is not on every system: where it is missing, the
// nearest plain sans-serif face of the same size stands in.

#include <QFont>

namespace tintory {

// The face the windows were drawn with, at the given size.
QFont DesignFont(qreal pointSize);

// "Arial" at the given size, or a face of the same widths.
QFont ArialFont(qreal pointSize);

// The windows' default font: small enough that every caption fits the box it was drawn in.
QFont DefaultWindowFont();

} // namespace tintory
