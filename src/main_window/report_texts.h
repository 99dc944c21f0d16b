// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The texts that the layers below Qt give in English and the windows show: the colour names and
// rows of the contrast report, its verdicts and APCA uses, the colour-vision views, and why a
// page or style sheet was not read. Each is shown in the user's language; a text that is not one
// of them is shown as it is.

#include "text/wording.h"

#include <QString>

#include <string_view>

namespace tintory {

QString ReportText(std::string_view text);

// A sentence with parts (the page writer's reasons and refusals) in the user's language: the
// sentence translated, then each %n replaced once by its part, itself translated unless it is the
// page's own text.
QString WordingText(const Wording& wording);

} // namespace tintory
