// SPDX-License-Identifier: GPL-3.0-or-later
// The File and Edit commands of frmMain, and the preview timer that removes the preview page a
// few seconds after the browser was started on it.

#include "main_window/frm_main.h"

#include "main_window/text_area.h"
#include "model/page_files.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"

#include <QAction>
#include <QDir>
#include <QTimer>
#include <QUrl>

namespace tintory {
namespace {

constexpr int kHtmlFilter = 1;

QString SaveTitle() {
    return QStringLiteral("Save the file as...");
}

QStringList SaveFilters() {
    return {QStringLiteral("All Files (*.*)"), QStringLiteral("HTML Document (*.htm)")};
}

} // namespace

void FrmMain::wireCommands() {
    const auto on = [this](const char* name, void (FrmMain::*command)()) {
        auto* action = findChild<QAction*>(QString::fromLatin1(name));
        Q_ASSERT(action != nullptr);
        connect(action, &QAction::triggered, this, command);
    };
    on("mnuFileNew", &FrmMain::ResetDefaults);
    on("mnuFileSave", &FrmMain::onSave);
    on("mnuFilePreview", &FrmMain::onPreview);
    on("mnuFileExit", &FrmMain::onExit);
    on("mnuEditCopyBodyTag", &FrmMain::onCopyBodyTag);
    on("menuEditCopyCSS", &FrmMain::onCopyCss);
    on("mnuEditPasteColor", &FrmMain::onPasteColor);
    on("mnuEditCopyColor", &FrmMain::onCopyColor);
    on("mnuToolsContrastCheck", &FrmMain::onContrastCheck);
    connect(findChild<QAction*>(QStringLiteral("mnuHelpAbout")), &QAction::triggered, this,
            &FrmMain::helpAboutRequested);
    connect(tmrPreview_, &QTimer::timeout, this, &FrmMain::onPreviewTimer);
}

QString FrmMain::previewPagePath() const {
    return QDir(services_.previewFolder).filePath(QStringLiteral("preview.htm"));
}

void FrmMain::onSave() {
    const SaveRequest request{SaveTitle(), SaveFilters(), kHtmlFilter, lastSavePath_};
    const std::optional<QString> path = services_.saveDialog->ask(this, request);
    if (!path) {
        return;
    }
    lastSavePath_ = *path;
    const std::string page =
        SavedPage(txtBody_->text().toStdString(), txtCSS_->text().toStdString(),
                  BuildPageIdentity(services_.homePage.toStdString()));
    if (const Failure failure = services_.fileSystem->writeWhole(*path, EncodeForSystem(page))) {
        services_.messages->show(
            this, QStringLiteral("The page could not be saved as %1.\n\n%2").arg(*path, *failure));
    }
}

void FrmMain::onPreview() {
    const QString path = previewPagePath();
    const std::string page =
        PreviewPage(txtBody_->text().toStdString(), txtCSS_->text().toStdString(),
                    BuildPageIdentity(services_.homePage.toStdString()));
    Failure failure = services_.fileSystem->ensurePrivateFolder(services_.previewFolder);
    if (!failure) {
        failure = services_.fileSystem->writeWhole(path, EncodeForSystem(page));
    }
    if (failure) {
        services_.messages->show(
            this, QStringLiteral("The preview page could not be written to %1.\n\n%2")
                      .arg(path, *failure));
        return;
    }
    // Counts afresh from every Preview.
    tmrPreview_->start(services_.previewLifetimeMs);
    if (!services_.desktop->openInBrowser(QUrl::fromLocalFile(path))) {
        services_.messages->show(
            this, QStringLiteral("The web browser could not be started on %1.").arg(path));
    }
}

void FrmMain::onPreviewTimer() {
    // A page that is gone already, or cannot be removed, is no concern of the user's.
    (void)services_.fileSystem->removeForced(previewPagePath());
    tmrPreview_->stop();
}

void FrmMain::onExit() {
    close();
}

void FrmMain::onCopyBodyTag() {
    services_.clipboard->setPlainText(txtBody_->text());
}

void FrmMain::onCopyCss() {
    services_.clipboard->setPlainText(txtCSS_->text());
}

} // namespace tintory
