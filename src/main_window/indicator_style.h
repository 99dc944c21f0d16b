// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The option buttons and check boxes of the designed window leave only a small gap between the
// indicator and the caption, and their boxes were drawn that tight. This style keeps the
// platform's look and narrows that gap alone, so every caption fits its box.

class QStyle;

namespace tintory {

// One instance for the application, owned by it.
QStyle* CompactIndicatorStyle();

} // namespace tintory
