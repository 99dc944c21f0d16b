// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's command line, answered as GNU programs answer theirs: --help and --version
// print and end the program; an option it does not know, or a second page, is named on standard
// error ("tintory: unrecognized option '--bogus'", then where to find the usage) and ends it with
// 2; one page named on the line is opened as File > Open opens it; --no-splash starts at the main
// window.

#include <QString>
#include <QStringList>

#include <optional>

namespace tintory {

struct CommandLine {
    // Set: the program ends at once with this code, after printing the texts below.
    std::optional<int> exitCode;
    QString standardOutput;
    QString standardError;
    QString page;       // a page to open once the main window is up; empty: none
    bool splash = true; // false: straight to the main window
};

// `arguments` as the program got them, its own name first.
CommandLine ParseCommandLine(const QStringList& arguments);

// What the program says, on one line, when there is no graphical session to show a window in.
QString NoGraphicalSessionText();

// "tintory: REASON", on one line: a display is named but does not answer.
QString UnreachableDisplayText(const QString& reason);

// "tintory: PAGE: REASON", on one line: the page named on the command line could not be opened.
QString PageRefusedText(const QString& page, const QString& reason);

} // namespace tintory
