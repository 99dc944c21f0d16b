// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop.h"

#include <QDesktopServices>
#include <QProcess>

namespace tintory {

// QDesktopServices' answer is passed on unchanged, so false means the system could not open the
// address.
bool SystemDesktop::openInBrowser(const QUrl& address) {
    return QDesktopServices::openUrl(address);
}

bool SystemDesktop::startProgram(const QString& path, const QStringList& arguments) {
    // An empty path gives false at once, and QProcess is never asked to start anything.
    if (path.isEmpty()) {
        return false;
    }
    return QProcess::startDetached(path, arguments);
}

} // namespace tintory
