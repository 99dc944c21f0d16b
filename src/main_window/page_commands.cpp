// SPDX-License-Identifier: GPL-3.0-or-later
// The File commands. Open reads a page's palette, or a style sheet's, as a browser shows it and
// sets it into the window through its controls; the status line says what came from the page,
// what is the browser's default, and which linked sheets were read or left unread. Save writes
// the two texts into a page where the user says; Preview writes them into the preview page and
// starts the browser on it, and the preview timer removes that page again.

#include "main_window/page_commands.h"

#include "main_window/colour_frame.h"
#include "main_window/design.h"
#include "main_window/frm_main.h"
#include "main_window/report_texts.h"
#include "main_window/style_frame.h"
#include "main_window/text_area.h"
#include "model/page_files.h"
#include "page_reading/page_reading.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

namespace tintory {
namespace {

constexpr int kHtmlFilter = 1;

QString SaveTitle() {
    return PageCommands::tr("Save the file as...");
}

QStringList SaveFilters() {
    return {PageCommands::tr("All Files (*.*)"), PageCommands::tr("HTML Document (*.htm)")};
}

using page_reading::PageReading;

QString OpenTitle() {
    return PageCommands::tr("Open a page");
}

QStringList OpenFilters() {
    return {PageCommands::tr("HTML Files (*.htm;*.html)"), PageCommands::tr("Style Sheets (*.css)"),
            PageCommands::tr("All Files (*.*)")};
}

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A reason that follows a name ("it is not a text file") as a sentence of its own, in the user's
// language.
QString Sentence(std::string_view clause) {
    QString text = ReportText(clause);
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
            defaults << ReportText(Describe(target).contrast.name);
        }
    }
    const qsizetype fromPage = qsizetype{kTargets.size()} - defaults.size();
    // The separator of the names in a list.
    const QString comma = PageCommands::tr(", ", "between the names of a list");
    QString text = PageCommands::tr("Opened %1: ").arg(fileName);
    if (defaults.isEmpty()) {
        text += PageCommands::tr("all 6 colors from the page");
    } else if (fromPage == 0) {
        text += PageCommands::tr("the browser's defaults for all 6 colors");
    } else if (fromPage == 1) {
        text += PageCommands::tr("1 color from the page; the browser's defaults for %1")
                    .arg(defaults.join(comma));
    } else {
        text += PageCommands::tr("%1 colors from the page; the browser's defaults for %2")
                    .arg(QString::number(fromPage), defaults.join(comma));
    }
    if (reading.decorations != HoverDecorations{} || !reading.weight.empty()) {
        text += PageCommands::tr("; hover style");
    }
    if (!reading.sheetsRead.empty()) {
        QStringList names;
        for (const std::string& name : reading.sheetsRead) {
            names << Utf8(name);
        }
        text += PageCommands::tr("; read %1").arg(names.join(comma));
    }
    if (!reading.sheetsSkipped.empty()) {
        QStringList skipped;
        for (const page_reading::SkippedSheet& sheet : reading.sheetsSkipped) {
            skipped << PageCommands::tr("%1 (%2)").arg(Utf8(sheet.name), ReportText(sheet.reason));
        }
        text += PageCommands::tr("; not read: %1").arg(skipped.join(comma));
    }
    return text + PageCommands::tr(".", "the end of the Open status line");
}

} // namespace

PageCommands::PageCommands(const Window& window, const Services& services)
    : QObject(&window.window), window_(window), services_(services) {
    tmrPreview_ = new QTimer(this);
    tmrPreview_->setObjectName(QStringLiteral("tmrPreview"));
    // Never early: the page must stay for the whole time the browser is given to read it.
    tmrPreview_->setTimerType(Qt::PreciseTimer);
    connect(tmrPreview_, &QTimer::timeout, this, &PageCommands::onPreviewTimer);
}

void PageCommands::onNew() {
    window_.window.runAsOneStep([this] { window_.window.ResetDefaults(); });
}

void PageCommands::onOpen() {
    const OpenRequest request{OpenTitle(), OpenFilters(), 0, lastSavePath_};
    if (const std::optional<QString> path = services_.openDialog->ask(&window_.window, request)) {
        openPage(*path);
    }
}

void PageCommands::openPage(const QString& path) {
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
        services_.messages->show(&window_.window,
                                 tr("The page %1 could not be opened.\n\n%2").arg(path, reason));
        return;
    }
    lastSavePath_ = path;
    window_.window.runAsOneStep([this, &reading] { applyPage(reading); });
    window_.window.ShowStatus(OpenedStatus(QFileInfo(path).fileName(), reading));
}

void PageCommands::applyPage(const PageReading& reading) {
    const std::optional<Target> selected = window_.colourFrame.selectedTarget();
    // File > New, then each value through its controls, so that every cascade runs as for the
    // user's own setting. The hover style is set exactly: what the page does not set is cleared.
    window_.window.ResetDefaults();
    for (const Target target : kAllTargets) {
        window_.window.setTargetColour(target, reading.colours[TargetIndex(target)]);
    }
    window_.styleFrame.setDecorations(reading.decorations);
    if (reading.decorations == HoverDecorations{}) {
        window_.styleFrame.decorationBoxes()[static_cast<std::size_t>(Decoration::None)]
            ->setChecked(false);
    }
    if (reading.weight.empty()) {
        window_.styleFrame.clearWeight();
    } else {
        window_.styleFrame.chooseWeight(reading.weight);
    }
    // The user's target stays the selected one, showing its colour on the sliders.
    if (selected) {
        window_.colourFrame.selectTarget(*selected);
    }
}

QString PageCommands::previewPagePath() const {
    return QDir(services_.previewFolder).filePath(QStringLiteral("preview.htm"));
}

void PageCommands::onSave() {
    const SaveRequest request{SaveTitle(), SaveFilters(), kHtmlFilter, lastSavePath_};
    const std::optional<QString> path = services_.saveDialog->ask(&window_.window, request);
    if (!path) {
        return;
    }
    lastSavePath_ = *path;
    const std::string page =
        SavedPage(window_.txtBody.text().toStdString(), window_.txtCSS.text().toStdString(),
                  BuildPageIdentity(services_.homePage.toStdString()));
    if (const Failure failure = services_.fileSystem->writeWhole(*path, EncodeForSystem(page))) {
        services_.messages->show(
            &window_.window, tr("The page could not be saved as %1.\n\n%2").arg(*path, *failure));
    }
}

void PageCommands::onPreview() {
    const QString path = previewPagePath();
    const std::string page =
        PreviewPage(window_.txtBody.text().toStdString(), window_.txtCSS.text().toStdString(),
                    BuildPageIdentity(services_.homePage.toStdString()));
    Failure failure = services_.fileSystem->ensurePrivateFolder(services_.previewFolder);
    if (!failure) {
        failure = services_.fileSystem->writeWhole(path, EncodeForSystem(page));
    }
    if (failure) {
        services_.messages->show(
            &window_.window,
            tr("The preview page could not be written to %1.\n\n%2").arg(path, *failure));
        return;
    }
    // Counts afresh from every Preview.
    tmrPreview_->start(services_.previewLifetimeMs);
    if (!services_.desktop->openInBrowser(QUrl::fromLocalFile(path))) {
        services_.messages->show(&window_.window,
                                 tr("The web browser could not be started on %1.").arg(path));
    }
}

void PageCommands::onPreviewTimer() {
    // A page that is gone already, or cannot be removed, is no concern of the user's.
    (void)services_.fileSystem->removeForced(previewPagePath());
    tmrPreview_->stop();
}

void PageCommands::onExit() {
    window_.window.close();
}

} // namespace tintory
