// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The option buttons and check boxes of the designed window leave only a small gap between the
// indicator and the caption, and their boxes were drawn that tight. This style keeps the
// platform's look and narrows that gap alone, so every caption fits its box. Under a style whose
// indicators are too large for the rows, Fusion's are drawn instead.

class QStyle;

namespace tintory {

// One instance for the application's style, owned by the application.
QStyle* CompactIndicatorStyle();

} // namespace tintory
