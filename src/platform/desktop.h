// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Starting other programs: the user's web browser on an address, and a program by its path.
// Neither waits for the program, and neither goes through a shell.

#include <QString>
#include <QStringList>
#include <QUrl>

namespace tintory {

class Desktop {
public:
    virtual ~Desktop() = default;
    // False when no browser could be started.
    virtual bool openInBrowser(const QUrl& address) = 0;
    // The path is the program itself, blanks and all; the arguments go to it one by one.
    virtual bool startProgram(const QString& path, const QStringList& arguments) = 0;
};

class SystemDesktop : public Desktop {
public:
    bool openInBrowser(const QUrl& address) override;
    bool startProgram(const QString& path, const QStringList& arguments) override;
};

} // namespace tintory
