// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the saved page and the preview page of a state that it reaches by setting the real
// main window's controls, as a user would, then saving and previewing through the window's own
// commands. Used by the browser test.
//
//   tintory_write_pages OUT_DIR NAME [home=URL] [target=NAME] [rgb=R,G,B] [box=NAME] [weight=W]...
//
// writes OUT_DIR/NAME.htm and OUT_DIR/NAME-preview/preview.htm.

#include "main_window/frm_main.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/registry.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QScrollBar>

#include <cstdio>

using namespace tintory;

namespace {

class ScriptedSave : public SaveDialog {
public:
    explicit ScriptedSave(QString path) : path_(std::move(path)) {}
    std::optional<QString> ask(QWidget*, const SaveRequest&) override { return path_; }

private:
    QString path_;
};

class NoBrowser : public Desktop {
public:
    bool openInBrowser(const QUrl&) override { return true; }
    bool startProgram(const QString&, const QStringList&) override { return false; }
};

class FailLoudly : public MessageBox {
public:
    void show(QWidget*, const QString& text) override {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        failed = true;
    }
    bool failed = false;
};

class NoClipboard : public Clipboard {
public:
    void setPlainText(const QString&) override {}
    QString plainText() override { return {}; }
};

bool Apply(FrmMain& window, const QString& op) {
    const QString key = op.section(QLatin1Char('='), 0, 0);
    const QString value = op.section(QLatin1Char('='), 1);
    if (key == QLatin1String("target") || key == QLatin1String("box")) {
        auto* button = window.findChild<QAbstractButton*>(value);
        if (button == nullptr) {
            return false;
        }
        button->click();
        return true;
    }
    if (key == QLatin1String("rgb")) {
        const QStringList parts = value.split(QLatin1Char(','));
        const char* sliders[] = {"hsRed", "hsGreen", "hsBlue"};
        if (parts.size() != 3) {
            return false;
        }
        for (int i = 0; i < 3; ++i) {
            window.findChild<QScrollBar*>(QString::fromLatin1(sliders[i]))
                ->setValue(parts[i].toInt());
        }
        return true;
    }
    if (key == QLatin1String("weight")) {
        auto* list = window.findChild<QComboBox*>(QStringLiteral("cbweight"));
        const int index = list->findText(value);
        if (index < 0) {
            return false;
        }
        list->setCurrentIndex(index);
        emit list->activated(index);
        return true;
    }
    return key == QLatin1String("home");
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

    SystemFileSystem files;
    NoBrowser browser;
    ScriptedSave save(out.filePath(name + QStringLiteral(".htm")));
    NoClipboard clipboard;
    FailLoudly messages;
    Services services{.fileSystem = &files,
                      .desktop = &browser,
                      .saveDialog = &save,
                      .clipboard = &clipboard,
                      .messages = &messages,
                      .registry = &SystemRegistry(),
                      .previewFolder = out.filePath(name + QStringLiteral("-preview")),
                      .homePage = home};
    FrmMain window(services);
    for (const QString& op : args.mid(3)) {
        if (!Apply(window, op)) {
            std::fprintf(stderr, "cannot apply %s\n", qPrintable(op));
            return 2;
        }
    }
    window.findChild<QAction*>(QStringLiteral("mnuFileSave"))->trigger();
    window.findChild<QAction*>(QStringLiteral("mnuFilePreview"))->trigger();
    return messages.failed ? 1 : 0;
}
