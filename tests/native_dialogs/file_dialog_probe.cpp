// SPDX-License-Identifier: GPL-3.0-or-later
// Shows one of the program's file dialogs as the platform theme of the environment gives it, and
// prints the path the user chose, or "cancelled". The dialog tests run it under each theme.
//
//   file_dialog_probe open|save TITLE FOLDER SELECTED-FILTER FILTER...

#include "platform/dialogs.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 6) {
        std::fputs("usage: file_dialog_probe open|save TITLE FOLDER SELECTED-FILTER FILTER...\n",
                   stderr);
        return 2;
    }
    // A user opens a dialog once the program is up; by then the portal's theme has heard from the
    // portal at start-up which file chooser it offers (where there is no portal this returns at
    // once with an error).
    QDBusMessage version = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"),
        QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    version.setArguments(
        {QStringLiteral("org.freedesktop.portal.FileChooser"), QStringLiteral("version")});
    QDBusConnection::sessionBus().call(version, QDBus::Block, 10000);
    QTimer::singleShot(500, &app, [&app] { app.exit(0); });
    QApplication::exec();

    tintory::FileRequest request;
    request.title = args.at(2);
    request.filters = args.mid(5);
    request.selectedFilter = args.at(4).toInt();
    std::optional<QString> chosen;
    if (args.at(1) == QLatin1String("save")) {
        request.path = QDir(args.at(3)).filePath(QStringLiteral("untitled"));
        chosen = tintory::QtSaveDialog().ask(nullptr, request);
    } else {
        request.path = args.at(3);
        chosen = tintory::QtOpenDialog().ask(nullptr, request);
    }
    QTextStream(stdout) << chosen.value_or(QStringLiteral("cancelled")) << '\n';
    return 0;
}
