// SPDX-License-Identifier: GPL-3.0-or-later
// File > Export Palette: the palette written for the tools page authors draw with, in the format
// that the file's extension names; and Help > Tintory Guide, which opens the user guide in the
// web browser.
//
// An exported file replaces the old one whole or not at all (written beside it and renamed over
// it), only ever a regular file; the file it replaces is kept beside it with "~" added to its name.

#include "main_window/frm_main.h"
#include "model/palette_export.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/recent_places.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <vector>

namespace tintory {
namespace {

// The texts of this file in the user's language: Texts::tr().
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(tintory::FrmMain)
};

QString Latin1View(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The format the file's name asks for: ".tokens.json" before any shorter ending.
std::optional<PaletteFormat> FormatOfName(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    std::optional<PaletteFormat> found;
    qsizetype longest = 0;
    for (const PaletteFormatInfo& info : kPaletteFormats) {
        const QString extension = Latin1View(info.extension);
        if (name.size() > extension.size() && extension.size() > longest &&
            name.endsWith(extension, Qt::CaseInsensitive)) {
            found = info.format;
            longest = extension.size();
        }
    }
    return found;
}

// The largest file a backup is kept of; an exported palette is a few hundred bytes.
constexpr qint64 kMostBackupBytes = 16 * 1024 * 1024;

} // namespace

void FrmMain::onExportPalette() {
    QStringList filters;
    for (const PaletteFormatInfo& info : kPaletteFormats) {
        filters << Texts::tr(info.caption.data());
    }
    QString start;
    if (services_.recentPlaces != nullptr &&
        QFileInfo(services_.recentPlaces->lastFolder()).isDir()) {
        start = services_.recentPlaces->lastFolder();
    }
    const SaveRequest request{Texts::tr("Export the palette as..."), filters, 0, start};
    const std::optional<QString> path = services_.saveDialog->ask(this, request);
    if (!path) {
        return;
    }
    const auto refuse = [this, &path](const QString& reason) {
        services_.messages->show(this, Texts::tr("The palette could not be exported to %1.\n\n%2")
                                           .arg(QDir::toNativeSeparators(*path), reason));
    };
    const std::optional<PaletteFormat> format = FormatOfName(*path);
    if (!format) {
        refuse(Texts::tr("Its name must end in .gpl, .soc, .tokens.json or .css, which says the "
                         "format."));
        return;
    }
    const QFileInfo target(*path);
    if (target.exists() && !target.isFile()) {
        refuse(Texts::tr("It is not a regular file."));
        return;
    }
    if (target.exists()) {
        const Reading old = services_.fileSystem->readWhole(*path, kMostBackupBytes);
        Failure failure = old.failure;
        if (!failure) {
            failure = services_.fileSystem->writeWhole(*path + QLatin1Char('~'), old.bytes);
        }
        if (failure) {
            refuse(Texts::tr("No backup of the old file could be kept: %1").arg(*failure));
            return;
        }
    }
    // One scheme today, the page's own.
    std::vector<PaletteScheme> schemes(1);
    for (const Target each : kAllTargets) {
        schemes[0].colours[TargetIndex(each)] = ColourOf(document_.colours(), each);
    }
    const std::string text = PaletteFileText(*format, schemes);
    if (const Failure failure = services_.fileSystem->writeWhole(
            *path, QByteArray(text.data(), static_cast<qsizetype>(text.size())))) {
        refuse(*failure);
        return;
    }
    if (services_.recentPlaces != nullptr) {
        services_.recentPlaces->setLastFolder(target.absolutePath());
    }
    ShowStatus(Texts::tr("Exported the palette to %1.").arg(target.fileName()));
}

void FrmMain::onHelpGuide() {
    const QUrl address = QUrl::fromUserInput(services_.guidePage);
    if (!services_.desktop->openInBrowser(address)) {
        services_.messages->show(
            this,
            Texts::tr("The web browser could not be started on %1.").arg(services_.guidePage));
    }
}

} // namespace tintory
