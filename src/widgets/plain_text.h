// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Text from outside the program (a page and its sheets, a file name, the clipboard, the screen,
// the command line) shown exactly as it is. Qt takes the text of a label, of a message box and
// of every tooltip for rich text when it looks like HTML, and rich text loads the images it
// names: a sheet called <img src=/some/pipe> would open that pipe and wait on it for ever. Labels
// and message boxes that show such text are set to plain text; a tooltip cannot be, so its text
// goes through PlainToolTip.

#include <QString>

namespace tintory {

// The tooltip that shows text as it is: the text itself where Qt would show it as plain text
// anyway, else the same text escaped in a paragraph that keeps its spaces and line breaks.
QString PlainToolTip(const QString& text);

} // namespace tintory
