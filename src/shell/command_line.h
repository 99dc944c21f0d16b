// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's command line, answered as Linux programs answer theirs: --help and --version
// print and end the program, an option it does not know prints the usage and ends it with 2, and
// one page named on the line is opened as File > Open opens it.

#include <QString>
#include <QStringList>

#include <optional>

namespace tintory {

struct CommandLine {
    // Set: the program ends at once with this code, after printing the texts below.
    std::optional<int> exitCode;
    QString standardOutput;
    QString standardError;
    QString page; // a page to open once the main window is up; empty: none
};

// `arguments` as the program got them, its own name first.
CommandLine ParseCommandLine(const QStringList& arguments);

// What the program says, on one line, when there is no graphical session to show a window in.
QString NoGraphicalSessionText();

} // namespace tintory
