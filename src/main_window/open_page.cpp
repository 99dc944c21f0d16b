// SPDX-License-Identifier: GPL-3.0-or-later
// File > Open: a page's palette, or a style sheet's, read as a browser shows it and set into the
// window through its controls; the status line says what came from the page, what is the
// browser's default, and which linked sheets were read or left unread.

#include "main_window/colour_frame.h"
#include "main_window/design.h"
#include "main_window/frm_main.h"
#include "main_window/style_frame.h"
#include "page_reading/page_reading.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"

#include <QCheckBox>
#include <QFileInfo>

namespace tintory {
namespace {

using page_reading::PageReading;

QString OpenTitle() {
    return QStringLiteral("Open a page");
}

QStringList OpenFilters() {
    return {QStringLiteral("HTML Files (*.htm;*.html)"), QStringLiteral("Style Sheets (*.css)"),
            QStringLiteral("All Files (*.*)")};
}

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A reason that follows a name ("it is not a text file") as a sentence of its own.
QString Sentence(std::string_view clause) {
    QString text = Utf8(clause);
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text + QLatin1Char('.');
}

// A file system's reason ("It is a folder.") as a clause that follows a name.
std::string Clause(const QString& reason) {
    QString text = reason.trimmed();
    if (text.endsWith(QLatin1Char('.'))) {
        text.chop(1);
    }
    if (!text.isEmpty()) {
        text[0] = text[0].toLower();
    }
    return text.toStdString();
}

// Linked sheets through the window's file system, which reads only regular files and never
// waits on a pipe or a device.
class WindowSheetFiles : public page_reading::SheetFiles {
public:
    explicit WindowSheetFiles(FileSystem& files) : files_(files) {}
    page_reading::SheetFile Read(const std::string& path, std::size_t maxBytes) override {
        const Reading file =
            files_.readWhole(QString::fromStdString(path), static_cast<qint64>(maxBytes));
        if (file.failure) {
            return {{}, Clause(*file.failure)};
        }
        return {file.bytes.toStdString(), std::nullopt};
    }

private:
    FileSystem& files_;
};

// What Open took from the page: "Opened page.htm: all 6 colors from the page; hover style." or
// "Opened page.htm: 2 colors from the page; the browser's defaults for Visited Link, Active
// Link, Background, Hover; read site.css; not read: print.css (it is a folder)."
QString OpenedStatus(const QString& fileName, const PageReading& reading) {
    QStringList defaults;
    for (const Target target : kAllTargets) {
        if (reading.fromDefaults[TargetIndex(target)]) {
            defaults << Latin1(Describe(target).contrast.name);
        }
    }
    const qsizetype fromPage = qsizetype{kTargets.size()} - defaults.size();
    QString text = QStringLiteral("Opened %1: ").arg(fileName);
    if (defaults.isEmpty()) {
        text += QStringLiteral("all 6 colors from the page");
    } else if (fromPage == 0) {
        text += QStringLiteral("the browser's defaults for all 6 colors");
    } else {
        text += QStringLiteral("%1 %2 from the page; the browser's defaults for %3")
                    .arg(QString::number(fromPage),
                         fromPage == 1 ? QStringLiteral("color") : QStringLiteral("colors"),
                         defaults.join(QStringLiteral(", ")));
    }
    if (reading.decorations != HoverDecorations{} || !reading.weight.empty()) {
        text += QStringLiteral("; hover style");
    }
    if (!reading.sheetsRead.empty()) {
        QStringList names;
        for (const std::string& name : reading.sheetsRead) {
            names << Utf8(name);
        }
        text += QStringLiteral("; read ") + names.join(QStringLiteral(", "));
    }
    if (!reading.sheetsSkipped.empty()) {
        QStringList skipped;
        for (const page_reading::SkippedSheet& sheet : reading.sheetsSkipped) {
            skipped << QStringLiteral("%1 (%2)").arg(Utf8(sheet.name), Utf8(sheet.reason));
        }
        text += QStringLiteral("; not read: ") + skipped.join(QStringLiteral(", "));
    }
    return text + QLatin1Char('.');
}

} // namespace

void FrmMain::onOpen() {
    const OpenRequest request{OpenTitle(), OpenFilters(), 0, lastSavePath_};
    if (const std::optional<QString> path = services_.openDialog->ask(this, request)) {
        openPage(*path);
    }
}

void FrmMain::openPage(const QString& path) {
    const Reading file = services_.fileSystem->readWhole(path, qint64{page_reading::kMaxPageBytes});
    PageReading reading;
    if (!file.failure) {
        const QFileInfo info(path);
        WindowSheetFiles sheets(*services_.fileSystem);
        page_reading::PageSource source;
        source.folder = info.absolutePath().toStdString();
        source.files = &sheets;
        const std::string_view bytes(file.bytes.constData(),
                                     static_cast<std::size_t>(file.bytes.size()));
        // A style sheet on its own reads as if a page linked it.
        reading = info.suffix().compare(QStringLiteral("css"), Qt::CaseInsensitive) == 0
                      ? page_reading::ReadStyleSheet(bytes, info.fileName().toStdString(), source)
                      : page_reading::ReadPage(bytes, source);
    }
    if (file.failure || reading.problem) {
        // Refused whole: the window keeps everything it had.
        const QString reason = file.failure
                                   ? *file.failure
                                   : Sentence(page_reading::PageProblemText(*reading.problem));
        services_.messages->show(
            this, QStringLiteral("The page %1 could not be opened.\n\n%2").arg(path, reason));
        return;
    }
    lastSavePath_ = path;
    runAsOneStep([this, &reading] { applyPage(reading); });
    ShowStatus(OpenedStatus(QFileInfo(path).fileName(), reading));
}

void FrmMain::applyPage(const PageReading& reading) {
    const std::optional<Target> selected = colourFrame_->selectedTarget();
    // File > New, then each value through its controls, so that every cascade runs as for the
    // user's own setting. The hover style is set exactly: what the page does not set is cleared.
    ResetDefaults();
    for (const Target target : kAllTargets) {
        setTargetColour(target, reading.colours[TargetIndex(target)]);
    }
    styleFrame_->setDecorations(reading.decorations);
    if (reading.decorations == HoverDecorations{}) {
        styleFrame_->decorationBoxes()[static_cast<std::size_t>(Decoration::None)]->setChecked(
            false);
    }
    if (reading.weight.empty()) {
        styleFrame_->clearWeight();
    } else {
        styleFrame_->chooseWeight(reading.weight);
    }
    // The user's target stays the selected one, showing its colour on the sliders.
    if (selected) {
        colourFrame_->selectTarget(*selected);
    }
}

} // namespace tintory
