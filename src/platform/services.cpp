// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services.h"

#include "platform/app_texts.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/recent_places.h"
#include "platform/registry.h"
#include "platform/screen_picker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace tintory {

// Builds the program's services once, on first call, from function-local statics. Every caller
// gets the same Services pointing at the same objects, which live until exit. fileSystem is
// declared before recentPlaces, which keeps a reference to it.
const Services& SystemServices() {
    static SystemFileSystem fileSystem;
    static SystemDesktop desktop;
    static QtSaveDialog saveDialog;
    static QtOpenDialog openDialog;
    static QtColourDialog colourDialog;
    static SystemClipboard clipboard;
    static QtMessageBox messages;
    static DesktopScreenPicker screenPicker(QDBusConnection::sessionBus());
    static DesktopRecentPlaces recentPlaces(fileSystem,
                                            {AppTitle(), QStringLiteral("'tintory %u'")});
    // The fields after the positional ones are set by name once the aggregate is built, inside a
    // lambda so the result can stay const.
    static const Services services = [] {
        Services system{&fileSystem,     &desktop,         &saveDialog, &openDialog,
                        &colourDialog,   &clipboard,       &messages,   &SystemRegistry(),
                        PreviewFolder(), HomePageAddress()};
        system.screenPicker = &screenPicker;
        system.recentPlaces = &recentPlaces;
        system.guidePage = GuideAddress();
        return system;
    }();
    return services;
}

QString HomePageAddress() {
    // TINTORY_HOME_PAGE is a string fixed at build time. When it is empty, the home page is the
    // local guide.
    const QString configured = QStringLiteral(TINTORY_HOME_PAGE);
    if (!configured.isEmpty()) {
        return configured;
    }
    return GuideAddress();
}

QString GuideAddress() {
    // The path is relative to the executable's folder: with the program in /usr/bin, cleanPath
    // folds it to /usr/share/tintory/guide/index.html.
    const QString guide = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                          QStringLiteral("/../share/tintory/guide/index.html"));
    return QUrl::fromLocalFile(guide).toString(QUrl::FullyEncoded);
}

QString PreviewFolder() {
    // Only names the folder in Documents and does not create it.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("Tintory"));
}

} // namespace tintory
