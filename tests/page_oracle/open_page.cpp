// SPDX-License-Identifier: GPL-3.0-or-later
// The program's side of the page oracle: opens pages by File > Open in the real main window, as a
// user does, and prints what the window then shows. Also writes the program's own pages (File >
// Save, File > Preview and a page of Edit > Copy Modern CSS) from a state set with the window's
// controls, so that they can join the pages that are opened.
//
//   tintory_open_page PAGE...
//       For each page, a fresh window answers its open dialog with the page's path and runs
//       File > Open. One JSON object a line, in the order of the pages:
//         {"page":..., "colours":{"text":"#RRGGBB",...}, "hoverLines":[...], "hoverWeight":...,
//          "status":..., "body":..., "css":..., "dark":{"text":"#RRGGBB",...} or null}
//       or {"page":..., "refused":"the message box text"}.
//   tintory_open_page --write OUT_DIR NAME [home=URL] [target=NAME] [rgb=R,G,B] [box=NAME]
//                     [weight=W]...
//       Writes OUT_DIR/NAME.htm (File > Save), OUT_DIR/NAME-preview/preview.htm (File > Preview)
//       and OUT_DIR/NAME-modern.htm, a page whose style block is Edit > Copy Modern CSS.
//
// Files are the real ones: File > Open reads the page, and whatever the page links to, from disk.

#include "command_line_steps.h"
#include "fake_window.h"

#include "colour/hex_colour.h"
#include "page_reading/page_reading.h"
#include "platform/file_system.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScrollBar>

#include <cstdio>

using namespace tintory;
using namespace tintory::testing;

namespace {

// The body tag exactly as the window writes it: five colour values in a fixed order.
const QRegularExpression kBodyTag(QString::fromUtf8(
    R"re(^<Body BGColor = "#([0-9A-F]{6})" Link = "#([0-9A-F]{6})" VLink = "#([0-9A-F]{6})" )re"
    R"re(ALink = "#([0-9A-F]{6})" Text = "#([0-9A-F]{6})">$)re"));

// The a:hover rule line: the colour, then the decoration keywords each with its blank, then the
// weight.
const QRegularExpression kRuleLine(QString::fromUtf8(
    R"re(^a:hover \{ color: #([0-9A-F]{6})(?:; text-decoration: ((?:[a-z-]+ )+))?)re"
    R"re((?:; font-weight: ([^;}]+))?\}$)re"));

QJsonObject Shown(const QString& page, const FakeWindow& window) {
    QJsonObject shown{{QStringLiteral("page"), page}};
    if (!window.fakes.messages.shown.isEmpty()) {
        shown.insert(QStringLiteral("refused"),
                     window.fakes.messages.shown.join(QStringLiteral("\n---\n")));
        return shown;
    }
    const QString body = BodyText(*window);
    const QString css = CssText(*window);
    shown.insert(QStringLiteral("body"), body);
    shown.insert(QStringLiteral("css"), css);
    shown.insert(QStringLiteral("status"), StatusText(*window));

    QJsonObject colours;
    const QRegularExpressionMatch tag = kBodyTag.match(body);
    if (tag.hasMatch()) {
        const char* names[] = {"background", "link", "visited", "active", "text"};
        for (int i = 0; i < 5; ++i) {
            colours.insert(QString::fromLatin1(names[i]), QLatin1Char('#') + tag.captured(i + 1));
        }
    }
    const QStringList lines = css.split(QStringLiteral("\r\n"));
    const QRegularExpressionMatch rule = kRuleLine.match(lines.value(2));
    const bool block = lines.size() == 5 &&
                       lines[0] == QLatin1String("<style type=\"text/css\">") &&
                       lines[1] == QLatin1String("<!--") && lines[3] == QLatin1String("-->") &&
                       lines[4] == QLatin1String("</style>");
    if (block && rule.hasMatch()) {
        colours.insert(QStringLiteral("hover"), QLatin1Char('#') + rule.captured(1));
        shown.insert(QStringLiteral("hoverLines"),
                     QJsonArray::fromStringList(
                         rule.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts)));
        shown.insert(QStringLiteral("hoverWeight"),
                     rule.captured(3).isEmpty() ? QJsonValue() : QJsonValue(rule.captured(3)));
    }
    shown.insert(QStringLiteral("colours"), colours);
    return shown;
}

// Linked sheets from the disk, for the page reader.
class DiskSheets : public page_reading::SheetFiles {
public:
    explicit DiskSheets(FileSystem& disk) : disk_(disk) {}
    page_reading::SheetFile Read(const std::string& path, std::size_t maxBytes) override {
        const Reading file =
            disk_.readWhole(QString::fromStdString(path), static_cast<qint64>(maxBytes));
        if (file.failure) {
            return {{}, file.failure->toStdString()};
        }
        return {file.bytes.toStdString(), std::nullopt};
    }

private:
    FileSystem& disk_;
};

// The page's dark scheme as the page reader gives it: null where it has none.
QJsonValue DarkScheme(const QString& path, FileSystem& disk) {
    const Reading file = disk.readWhole(path, page_reading::kMaxPageBytes + 1);
    if (file.failure) {
        return {};
    }
    DiskSheets sheets(disk);
    page_reading::PageSource source;
    source.folder = QFileInfo(path).absolutePath().toStdString();
    source.files = &sheets;
    const std::string bytes = file.bytes.toStdString();
    const page_reading::PageReading reading =
        path.endsWith(QLatin1String(".css"), Qt::CaseInsensitive)
            ? page_reading::ReadStyleSheet(bytes, QFileInfo(path).fileName().toStdString(), source)
            : page_reading::ReadPage(bytes, source);
    if (!reading.dark) {
        return {};
    }
    QJsonObject colours;
    const char* names[] = {"text", "link", "visited", "active", "background", "hover"};
    for (const Target target : kAllTargets) {
        colours.insert(
            QString::fromLatin1(names[TargetIndex(target)]),
            QString::fromStdString(HexColourText(reading.dark->colours[TargetIndex(target)])));
    }
    return colours;
}

int OpenPages(const QStringList& pages) {
    SystemFileSystem disk;
    for (const QString& page : pages) {
        const QString path = QFileInfo(page).absoluteFilePath();
        // A fresh window for each page, so that what a page fails to give shows as at start-up.
        FakeWindow window([&](FakeServices& fakes) {
            fakes.fileSystemInUse = &disk;
            fakes.openDialog.answers.push_back(path);
        });
        window.trigger("mnuFileOpen");
        QJsonObject shown = Shown(page, window);
        if (!shown.contains(QStringLiteral("refused"))) {
            shown.insert(QStringLiteral("dark"), DarkScheme(path, disk));
        }
        const QByteArray line = QJsonDocument(shown).toJson(QJsonDocument::Compact) + '\n';
        std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
        std::fflush(stdout);
    }
    return 0;
}

// A page whose style block is the modern style sheet, with a paragraph link to follow.
QByteArray ModernPage(const QString& css) {
    return (QStringLiteral("<!DOCTYPE html>\r\n<html><head><meta charset=\"utf-8\">"
                           "<title>Modern CSS</title><style>\r\n") +
            css +
            QStringLiteral("\r\n</style></head><body><p>Read <a href=\"linked/target.html\">the "
                           "linked page</a> next.</p></body></html>\r\n"))
        .toUtf8();
}

int WritePages(const QDir& out, const QString& name, const QStringList& ops) {
    SystemFileSystem disk;
    QString home = QStringLiteral("https://tintory.example/home");
    for (const QString& op : ops) {
        if (op.startsWith(QLatin1String("home="))) {
            home = op.mid(5);
        }
    }
    FakeWindow window([&](FakeServices& fakes) {
        fakes.fileSystemInUse = &disk;
        fakes.homePage = home;
        fakes.previewFolder = out.filePath(name + QStringLiteral("-preview"));
        fakes.dialog.answers.push_back(out.filePath(name + QStringLiteral(".htm")));
    });
    for (const QString& op : ops) {
        if (!Apply(*window, op)) {
            std::fprintf(stderr, "cannot apply %s\n", qPrintable(op));
            return 2;
        }
    }
    window.trigger("mnuFileSave");
    window.trigger("mnuFilePreview");
    window.trigger("mnuEditCopyModernCSS");
    const QStringList& copied = window.fakes.clipboard.texts;
    const QString modern = out.filePath(name + QStringLiteral("-modern.htm"));
    if (copied.size() == 1) {
        if (const Failure failure = disk.writeWhole(modern, ModernPage(copied.first()))) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(modern), qPrintable(*failure));
            return 1;
        }
    } else {
        std::fprintf(stderr, "Copy Modern CSS left %d texts on the clipboard, expected one\n",
                     static_cast<int>(copied.size()));
        return 1;
    }
    for (const QString& message : window.fakes.messages.shown) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    return window.fakes.messages.shown.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments().mid(1);
    if (args.value(0) == QLatin1String("--write")) {
        if (args.size() < 3) {
            std::fprintf(stderr, "usage: %s --write OUT_DIR NAME [op...]\n", argv[0]);
            return 2;
        }
        return WritePages(QDir(args[1]), args[2], args.mid(3));
    }
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: %s PAGE... | --write OUT_DIR NAME [op...]\n", argv[0]);
        return 2;
    }
    return OpenPages(args);
}
