// SPDX-License-Identifier: GPL-3.0-or-later
// The File commands. Open reads a page's palette, or a style sheet's, as a browser shows it and
// sets it into the window's document in one change; the status line says what came from the page,
// what is the browser's default, and which linked sheets were read or left unread. Save writes
// the two texts into a page where the user says; Preview writes them into the preview page and
// starts the browser on it, and the preview timer removes that page again.

#include "main_window/page_commands.h"

#include "main_window/design.h"
#include "main_window/frm_main.h"
#include "main_window/report_texts.h"
#include "main_window/text_area.h"
#include "model/page_files.h"
#include "model/palette_state.h"
#include "page_reading/background_reading.h"
#include "page_reading/page_reading.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/recent_places.h"
#include "platform/system_path.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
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
        const Reading file = files_.readWhole(PathFromSystem(QByteArray::fromStdString(path)),
                                              static_cast<qint64>(maxBytes));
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
        if (reading.moreSheetsRead > 0) {
            names << PageCommands::tr("%1 more").arg(reading.moreSheetsRead);
        }
        text += PageCommands::tr("; read %1").arg(names.join(comma));
    }
    if (!reading.sheetsSkipped.empty()) {
        QStringList skipped;
        for (const page_reading::SkippedSheet& sheet : reading.sheetsSkipped) {
            skipped << PageCommands::tr("%1 (%2)").arg(Utf8(sheet.name), ReportText(sheet.reason));
        }
        if (reading.moreSheetsSkipped > 0) {
            skipped << PageCommands::tr("%1 more").arg(reading.moreSheetsSkipped);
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
    connect(&window_.window.document(), &PaletteDocument::changed, this,
            [this] { updateOpenedPageItems(); });
}

void PageCommands::onNew() {
    window_.window.ResetDefaults();
}

QString PageCommands::startingPlace() const {
    if (!lastSavePath_.isEmpty() || services_.recentPlaces == nullptr) {
        return lastSavePath_;
    }
    // A folder that is gone or was never a folder starts the dialog where the platform likes.
    const QString folder = services_.recentPlaces->lastFolder();
    return QFileInfo(folder).isDir() ? folder : QString();
}

void PageCommands::rememberPlace(const QString& path, bool opened) {
    if (services_.recentPlaces == nullptr) {
        return;
    }
    services_.recentPlaces->setLastFolder(QFileInfo(path).absolutePath());
    if (opened) {
        services_.recentPlaces->pageOpened(path);
    }
}

void PageCommands::onOpen() {
    const OpenRequest request{OpenTitle(), OpenFilters(), 0,
                              lastOpenPath_.isEmpty() ? startingPlace() : lastOpenPath_};
    if (const std::optional<QString> path = services_.openDialog->ask(&window_.window, request)) {
        openPage(*path);
    }
}

struct PageCommands::OpenedFile {
    std::optional<QString> failure; // the file's, as the file system gives it
    PageReading reading;
    // What was read, kept for Apply Colors to Page.
    std::optional<page_writing::OpenedPage> opened;
};

// Removes the private copy of Preview Opened Page; a reading under way is cancelled.
PageCommands::~PageCommands() {
    removeOpenedPreview();
}

void PageCommands::openPage(const QString& path) {
    if (reading_) {
        return; // one reading at a time; its progress dialog keeps the menus away meanwhile
    }
    FileSystem* files = services_.fileSystem;
    auto reading = std::make_unique<page_reading::BackgroundReading<OpenedFile>>(
        [files, path](const std::atomic<bool>& cancelled) {
            OpenedFile opened;
            const Reading file = files->readWhole(path, qint64{page_reading::kMaxPageBytes});
            if (file.failure) {
                opened.failure = file.failure;
                return opened;
            }
            const QFileInfo info(path);
            WindowSheetFiles sheets(*files);
            // A style sheet on its own reads as if a page linked it.
            opened.opened = page_writing::ReadOpenedPage(
                PathToSystem(info.absoluteFilePath()).toStdString(), file.bytes.toStdString(),
                info.suffix().compare(QStringLiteral("css"), Qt::CaseInsensitive) == 0, &sheets,
                &cancelled);
            opened.reading = opened.opened->reading;
            return opened;
        });
    if (const std::optional<OpenedFile> opened =
            reading->Wait(std::chrono::milliseconds{services_.readingMomentMs})) {
        finishOpen(path, *opened);
        return;
    }
    reading_ = std::move(reading);
    readingPath_ = path;
    dlgReading_ = new QProgressDialog(tr("Reading %1...").arg(QFileInfo(path).fileName()),
                                      tr("Cancel"), 0, 0, &window_.window);
    dlgReading_->setObjectName(QStringLiteral("dlgReading"));
    dlgReading_->setWindowTitle(tr("Open"));
    dlgReading_->setWindowModality(Qt::WindowModal);
    dlgReading_->setMinimumDuration(0);
    dlgReading_->setAutoClose(false);
    dlgReading_->setAutoReset(false);
    // Its Cancel button, Esc and closing it all cancel the reading.
    connect(dlgReading_, &QProgressDialog::canceled, this, &PageCommands::cancelReading);
    connect(dlgReading_, &QDialog::rejected, this, &PageCommands::cancelReading);
    dlgReading_->show();
    tmrReading_ = new QTimer(this);
    tmrReading_->setObjectName(QStringLiteral("tmrReading"));
    connect(tmrReading_, &QTimer::timeout, this, &PageCommands::onReadingTimer);
    tmrReading_->start(30);
}

void PageCommands::onReadingTimer() {
    if (!reading_) {
        return;
    }
    const std::optional<OpenedFile> opened = reading_->Wait(std::chrono::milliseconds{0});
    if (!opened) {
        return;
    }
    const QString path = readingPath_;
    cancelReading();
    finishOpen(path, *opened);
}

void PageCommands::cancelReading() {
    const bool cancelledByUser = reading_ && !reading_->Wait(std::chrono::milliseconds{0});
    const QString name = QFileInfo(readingPath_).fileName();
    reading_.reset(); // the thread sees the flag, and ends soon
    if (tmrReading_ != nullptr) {
        tmrReading_->deleteLater();
        tmrReading_ = nullptr;
    }
    if (dlgReading_ != nullptr) {
        dlgReading_->disconnect(this);
        dlgReading_->hide();
        dlgReading_->deleteLater();
        dlgReading_ = nullptr;
    }
    readingPath_.clear();
    if (cancelledByUser) {
        window_.window.ShowStatus(tr("Reading %1 was cancelled; nothing was changed.").arg(name));
    }
}

void PageCommands::finishOpen(const QString& path, const OpenedFile& opened) {
    const std::optional<QString>& failure = opened.failure;
    const PageReading& reading = opened.reading;
    if (failure || reading.problem) {
        // Refused whole: the window keeps everything it had.
        const QString reason =
            failure ? *failure : Sentence(page_reading::PageProblemText(*reading.problem));
        emit window_.window.pageRefused(path, reason);
        services_.messages->show(&window_.window,
                                 tr("The page %1 could not be opened.\n\n%2").arg(path, reason));
        return;
    }
    lastOpenPath_ = path;
    rememberPlace(path, true);
    // Set before the palette, so that the window's palette is measured against what was read.
    opened_ = opened.opened;
    // The page's palette as File > New and then each value set through its control leave it; the
    // user's target stays the selected one, showing its colour on the sliders.
    PaletteDocument& document = window_.window.document();
    // Its dark scheme follows the light one: a page without a dark scheme has none. A page's
    // own dark scheme goes into this state too (WithDarkColours), so that Open stays one change.
    const PaletteState next =
        WithPalette(document.state(), PagePalette{.colours = reading.colours,
                                                  .decorations = reading.decorations,
                                                  .weight = reading.weight});
    document.change(next);
    updateOpenedPageItems();
    window_.window.ShowStatus(OpenedStatus(QFileInfo(path).fileName(), reading));
}

QString PageCommands::previewPagePath() const {
    return QDir(services_.previewFolder).filePath(QStringLiteral("preview.htm"));
}

void PageCommands::onSave() {
    const SaveRequest request{SaveTitle(), SaveFilters(), kHtmlFilter, startingPlace()};
    const std::optional<QString> path = services_.saveDialog->ask(&window_.window, request);
    if (!path) {
        return;
    }
    lastSavePath_ = *path;
    rememberPlace(*path, false);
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
