// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the saved page and the preview page of a state that it reaches by setting the real
// main window's controls, as a user would, then saving and previewing through the window's own
// commands. Used by the browser test.
//
//   tintory_write_pages OUT_DIR NAME [home=URL] [target=NAME] [rgb=R,G,B] [box=NAME] [weight=W]...
//
// writes OUT_DIR/NAME.htm and OUT_DIR/NAME-preview/preview.htm. The window is the one the window
// tests use, with fakes: the commands leave the pages' bytes with the fake file system, and they
// are written out from there.

#include "fake_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>

#include <cstdio>

using namespace tintory;
using namespace tintory::testing;

namespace {

bool Apply(const FrmMain& window, const QString& op) {
    const QString key = op.section(QLatin1Char('='), 0, 0);
    const QString value = op.section(QLatin1Char('='), 1);
    if (key == QLatin1String("target") || key == QLatin1String("box")) {
        auto* button = window.findChild<QAbstractButton*>(value);
        if (button == nullptr) {
            return false;
        }
        Click(button);
        return true;
    }
    if (key == QLatin1String("rgb")) {
        const QStringList parts = value.split(QLatin1Char(','));
        const char* sliders[] = {"hsRed", "hsGreen", "hsBlue"};
        if (parts.size() != 3) {
            return false;
        }
        for (int i = 0; i < 3; ++i) {
            Child<QScrollBar>(window, sliders[i])->setValue(parts[i].toInt());
        }
        return true;
    }
    if (key == QLatin1String("weight")) {
        return ChooseWeight(window, value);
    }
    return key == QLatin1String("home");
}

bool WriteOut(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: %s OUT_DIR NAME [op...]\n", argv[0]);
        return 2;
    }
    const QDir out(args[1]);
    const QString name = args[2];
    QString home = QStringLiteral("https://tintory.example/home");
    for (const QString& op : args.mid(3)) {
        if (op.startsWith(QLatin1String("home="))) {
            home = op.mid(5);
        }
    }

    const QString savedPath = out.filePath(name + QStringLiteral(".htm"));
    FakeWindow window([&](FakeServices& fakes) {
        fakes.homePage = home;
        fakes.previewFolder = out.filePath(name + QStringLiteral("-preview"));
        fakes.dialog.answers.push_back(savedPath);
    });
    for (const QString& op : args.mid(3)) {
        if (!Apply(*window, op)) {
            std::fprintf(stderr, "cannot apply %s\n", qPrintable(op));
            return 2;
        }
    }
    window.trigger("mnuFileSave");
    window.trigger("mnuFilePreview");
    for (const QString& message : window.fakes.messages.shown) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    const QMap<QString, QByteArray>& pages = window.fakes.files.files;
    if (!window.fakes.messages.shown.isEmpty() || pages.size() != 2) {
        return 1;
    }
    for (auto page = pages.cbegin(); page != pages.cend(); ++page) {
        if (!WriteOut(page.key(), page.value())) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(page.key()));
            return 1;
        }
    }
    return 0;
}
