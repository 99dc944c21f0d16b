// SPDX-License-Identifier: GPL-3.0-or-later
// The program's side of the apply oracle: for each page, a fresh real main window opens it by
// File > Open, takes a new palette through its controls, and runs File > Apply Colors to Page,
// answering the review with Apply; a second fresh window then opens the page again. One JSON
// object a line, in the order of the jobs:
//   {"page":..., "window":{...}, "dark":{...}, "reopened":{...}, "review":[[file, line, for,
//    before, after, what else]...], "messages":[...]}
// where a palette is {"text":"#RRGGBB",..., "lines":[...], "weight":...}, and "dark" the dark
// scheme's colours where the window has one of its own (else null).
//
//   tintory_apply_page PAGE OPS [PAGE OPS]...
// OPS is one argument of blank-separated target=NAME, rgb=R,G,B, box=NAME and weight=W, set in
// that order through the window's controls (as tintory_open_page does); after scheme=dark the
// controls edit the dark scheme.
//
// Files are the real ones.

#include "command_line_steps.h"
#include "fake_window.h"

#include "main_window/frm_apply_review.h"
#include "main_window/palette_document.h"
#include "platform/file_system.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>

using namespace tintory;
using namespace tintory::testing;

namespace {

constexpr const char* kNames[] = {"text", "link", "visited", "active", "background", "hover"};

QJsonObject ColoursOf(const SchemeColours& colours) {
    QJsonObject out;
    for (const Target target : kAllTargets) {
        const Rgb& c = colours[TargetIndex(target)];
        out.insert(QString::fromLatin1(kNames[TargetIndex(target)]),
                   QStringLiteral("#%1%2%3")
                       .arg(c.red, 2, 16, QLatin1Char('0'))
                       .arg(c.green, 2, 16, QLatin1Char('0'))
                       .arg(c.blue, 2, 16, QLatin1Char('0'))
                       .toUpper());
    }
    return out;
}

QJsonObject PaletteOf(const FrmMain& window) {
    const PagePalette palette = const_cast<FrmMain&>(window).document().palette();
    QJsonObject out = ColoursOf(palette.colours);
    QJsonArray lines;
    for (const DecorationInfo& decoration : kDecorations) {
        if (palette.decorations.*decoration.chosen) {
            lines.append(
                QString::fromLatin1(CssKeyword(decoration).data(),
                                    static_cast<qsizetype>(CssKeyword(decoration).size())));
        }
    }
    out.insert(QStringLiteral("lines"), lines);
    out.insert(QStringLiteral("weight"), palette.weight.empty()
                                             ? QJsonValue()
                                             : QJsonValue(QString::fromStdString(palette.weight)));
    return out;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.isEmpty() || arguments.size() % 2 != 0) {
        std::fputs("usage: tintory_apply_page PAGE OPS [PAGE OPS]...\n", stderr);
        return 2;
    }
    SystemFileSystem disk;
    for (qsizetype job = 0; job < arguments.size(); job += 2) {
        const QString path = QFileInfo(arguments[job]).absoluteFilePath();
        QJsonObject shown{{QStringLiteral("page"), arguments[job]}};
        QJsonArray review;
        QJsonArray messages;
        {
            FakeWindow window([&](FakeServices& fakes) {
                fakes.fileSystemInUse = &disk;
                fakes.openDialog.answers.push_back(path);
            });
            window.trigger("mnuFileOpen");
            for (const QString& op :
                 arguments[job + 1].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                if (op == QLatin1String("scheme=dark")) {
                    window.trigger("mnuViewDarkScheme");
                    continue;
                }
                if (!Apply(*window, op)) {
                    std::fprintf(stderr, "cannot set %s\n", qPrintable(op));
                    return 2;
                }
            }
            // The review answered as a user answers it: its list read, then Apply.
            QTimer::singleShot(0, [&] {
                auto* frm = window->findChild<FrmApplyReview*>();
                if (frm == nullptr) {
                    return;
                }
                for (int row = 0; row < frm->changeList()->topLevelItemCount(); ++row) {
                    QJsonArray cells;
                    for (int column = 0; column < frm->changeList()->columnCount(); ++column) {
                        cells.append(frm->changeList()->topLevelItem(row)->text(column));
                    }
                    review.append(cells);
                }
                Click(frm->applyButton());
            });
            window.trigger("mnuFileApplyColors");
            shown.insert(QStringLiteral("window"), PaletteOf(*window));
            const PaletteState& state = window->document().state();
            shown.insert(QStringLiteral("dark"),
                         state.dark ? QJsonValue(ColoursOf(*state.dark)) : QJsonValue());
            shown.insert(QStringLiteral("status"), StatusText(*window));
            for (const QString& text : window.fakes.messages.shown) {
                messages.append(text);
            }
        }
        FakeWindow again([&](FakeServices& fakes) {
            fakes.fileSystemInUse = &disk;
            fakes.openDialog.answers.push_back(path);
        });
        again.trigger("mnuFileOpen");
        shown.insert(QStringLiteral("reopened"), PaletteOf(*again));
        shown.insert(QStringLiteral("review"), review);
        shown.insert(QStringLiteral("messages"), messages);
        const QByteArray line = QJsonDocument(shown).toJson(QJsonDocument::Compact) + '\n';
        std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
        std::fflush(stdout);
    }
    return 0;
}
