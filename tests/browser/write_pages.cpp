// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the saved page and the preview page of a state that it reaches by setting the real
// main window's controls, as a user would, then saving and previewing through the window's own
// commands. Used by the browser test.
//
//   tintory_write_pages OUT_DIR NAME [home=URL] [modern] [target=NAME] [rgb=R,G,B] [box=NAME]
//                       [weight=W]...
//
// writes OUT_DIR/NAME.htm and OUT_DIR/NAME-preview/preview.htm. The window is the one the window
// tests use, with fakes: the commands leave the pages' bytes with the fake file system, and they
// are written out from there.
//
// With "modern" it also takes Edit > Copy Modern CSS from the clipboard into
// OUT_DIR/NAME-modern.htm, a page that uses it, with a link to NAME-modern-visited.htm (which the
// browser test follows) and one to NAME-modern-unvisited.htm (which it never does). That page is
// then opened by File > Open in a fresh window, and must give the same body tag and style sheet
// as the state it came from.

#include "command_line_steps.h"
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

bool WriteOut(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size();
}

// A page that uses the style sheet, with a link to follow and one to leave alone. The link texts
// are long enough for their pixels to tell their colour.
QByteArray ModernPage(const QString& css, const QString& name) {
    return (QStringLiteral("<!DOCTYPE html>\r\n<html><head><meta charset=\"utf-8\">"
                           "<title>Modern CSS</title><style>\r\n") +
            css +
            QStringLiteral("\r\n</style></head><body><p>"
                           "<a id=\"visited\" href=\"%1-modern-visited.htm\">A page to visit</a> "
                           "<a id=\"unvisited\" href=\"%1-modern-unvisited.htm\">A page not "
                           "visited</a></p></body></html>\r\n")
                .arg(name))
        .toUtf8();
}

// Copies the modern style sheet of the window's state, writes the page that uses it and the pages
// it links to, and opens it back in a fresh window: true when that window shows the same texts.
bool WriteModernPage(const FakeWindow& source, const QDir& out, const QString& name) {
    source.trigger("mnuEditCopyModernCSS");
    const QStringList& copied = source.fakes.clipboard.texts;
    if (copied.size() != 1) {
        std::fprintf(stderr, "%s: Copy Modern CSS left %d texts on the clipboard, expected one\n",
                     qPrintable(name), static_cast<int>(copied.size()));
        return false;
    }
    const QString path = out.filePath(name + QStringLiteral("-modern.htm"));
    const QByteArray page = ModernPage(copied.first(), name);
    for (const QString& linked : {QStringLiteral("visited"), QStringLiteral("unvisited")}) {
        const QString target =
            out.filePath(name + QStringLiteral("-modern-") + linked + QStringLiteral(".htm"));
        if (!WriteOut(target, "<!DOCTYPE html>\r\n<html><head><title>Linked</title></head>"
                              "<body>Linked</body></html>\r\n")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(target));
            return false;
        }
    }
    if (!WriteOut(path, page)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }

    // A fresh window, so that a colour or hover style the page fails to give shows as the
    // start-up one (File > New keeps the hover style of the window it runs in).
    FakeWindow reader([&](FakeServices& fakes) {
        fakes.files.files[path] = page;
        fakes.openDialog.answers.push_back(path);
    });
    reader.trigger("mnuFileOpen");
    bool same = reader.fakes.messages.shown.isEmpty();
    for (const QString& message : reader.fakes.messages.shown) {
        std::fprintf(stderr, "%s: File > Open of %s: %s\n", qPrintable(name), qPrintable(path),
                     qPrintable(message));
    }
    const struct {
        const char* what;
        QString read;
        QString expected;
    } texts[] = {{"body tag", BodyText(*reader), BodyText(*source)},
                 {"style sheet", CssText(*reader), CssText(*source)}};
    for (const auto& text : texts) {
        if (text.read != text.expected) {
            std::fprintf(stderr, "%s: after File > Open of %s the %s is\n  %s\nexpected\n  %s\n",
                         qPrintable(name), qPrintable(path), text.what, qPrintable(text.read),
                         qPrintable(text.expected));
            same = false;
        }
    }
    return same;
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
    bool modern = false;
    for (const QString& op : args.mid(3)) {
        if (op.startsWith(QLatin1String("home="))) {
            home = op.mid(5);
        }
        modern = modern || op == QLatin1String("modern");
    }

    const QString savedPath = out.filePath(name + QStringLiteral(".htm"));
    FakeWindow window([&](FakeServices& fakes) {
        fakes.homePage = home;
        fakes.previewFolder = out.filePath(name + QStringLiteral("-preview"));
        fakes.dialog.answers.push_back(savedPath);
    });
    for (const QString& op : args.mid(3)) {
        if (op != QLatin1String("modern") && !Apply(*window, op)) {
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
    return modern && !WriteModernPage(window, out, name) ? 1 : 0;
}
