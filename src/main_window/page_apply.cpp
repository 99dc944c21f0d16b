// SPDX-License-Identifier: GPL-3.0-or-later
// The File commands that go back into the opened page. Apply Colors to Page writes the window's
// palette and hover style into the page and the local sheets that decided them, after the
// review has shown every change, all or nothing and with a backup of each file beside it.
// Preview Opened Page writes the same changes into a private copy of the page and its sheets
// and starts the browser on that copy, which stays until the next such preview or the end of
// the program.

#include "main_window/frm_apply_review.h"
#include "main_window/frm_main.h"
#include "main_window/page_commands.h"
#include "main_window/palette_document.h"
#include "main_window/report_texts.h"
#include "page_reading/page_reading.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <map>

namespace tintory {
namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

QByteArray Bytes(const std::string& bytes) {
    return {bytes.data(), static_cast<qsizetype>(bytes.size())};
}

// Linked sheets read again through the window's file system, as Open reads them.
class SheetsOnDisk : public page_reading::SheetFiles {
public:
    explicit SheetsOnDisk(FileSystem& files) : files_(files) {}
    page_reading::SheetFile Read(const std::string& path, std::size_t maxBytes) override {
        const Reading file = files_.readWhole(FromUtf8(path), static_cast<qint64>(maxBytes));
        if (file.failure) {
            return {{}, file.failure->toStdString()};
        }
        return {file.bytes.toStdString(), std::nullopt};
    }

private:
    FileSystem& files_;
};

// The folder that holds all the paths, ending in "/".
std::string CommonFolder(const std::vector<std::string>& paths) {
    std::string common = paths.front().substr(0, paths.front().find_last_of('/') + 1);
    for (const std::string& path : paths) {
        while (!path.starts_with(common)) {
            common.pop_back();
            common = common.substr(0, common.find_last_of('/') + 1);
        }
    }
    return common;
}

} // namespace

page_writing::Look PageCommands::windowLook() const {
    return window_.window.document().palette();
}

void PageCommands::updateOpenedPageItems() {
    const bool changed =
        opened_.has_value() && windowLook() != page_writing::LookOf(opened_->reading);
    if (auto* apply = window_.window.findChild<QAction*>(QStringLiteral("mnuFileApplyColors"))) {
        apply->setEnabled(changed);
    }
    if (auto* preview =
            window_.window.findChild<QAction*>(QStringLiteral("mnuFilePreviewOpened"))) {
        preview->setEnabled(opened_.has_value());
    }
}

void PageCommands::onApplyToPage() {
    if (!opened_) {
        return;
    }
    const QString pageName = QFileInfo(FromUtf8(opened_->path)).fileName();
    const page_writing::Plan plan = page_writing::PlanChanges(*opened_, windowLook());
    if (plan.problem) {
        services_.messages->show(&window_.window,
                                 tr("The colors could not be applied to %1.\n\n%2")
                                     .arg(FromUtf8(opened_->path), WordingText(*plan.problem)));
        return;
    }
    if (plan.files.empty()) {
        window_.window.ShowStatus(tr("%1 shows the window's colors already.").arg(pageName));
        return;
    }
    FrmApplyReview review(plan, &window_.window);
    if (review.exec() != QDialog::Accepted) {
        return;
    }
    FileSystem& files = *services_.fileSystem;
    // A file changed since it was opened would lose those changes: nothing is written then.
    for (const page_writing::FileWrite& file : plan.files) {
        const QString path = FromUtf8(file.path);
        const Reading now = files.readWhole(path, qint64{page_reading::kMaxPageBytes});
        if (now.failure || now.bytes != Bytes(file.before)) {
            services_.messages->show(
                &window_.window,
                now.failure
                    ? tr("%1 could not be read again, so nothing was written.\n\n%2")
                          .arg(path, *now.failure)
                    : tr("%1 was changed since the page was opened, so nothing was written.\n\n"
                         "Open the page again to apply the colors to it as it is now.")
                          .arg(path));
            return;
        }
    }
    for (std::size_t at = 0; at < plan.files.size(); ++at) {
        const QString path = FromUtf8(plan.files[at].path);
        // The previous content is kept beside each file as it is written.
        const Failure failure = files.writeKeepingBackup(path, Bytes(plan.files[at].after));
        if (!failure) {
            continue;
        }
        // All or nothing: the files written already are put back.
        QStringList notPutBack;
        for (std::size_t back = 0; back < at; ++back) {
            const QString written = FromUtf8(plan.files[back].path);
            if (files.writeWhole(written, Bytes(plan.files[back].before))) {
                notPutBack << written;
            }
        }
        QString text = tr("The colors could not be applied: %1 could not be written.\n\n%2")
                           .arg(path, *failure);
        if (at > 0 && notPutBack.isEmpty()) {
            text += tr("\n\nThe files written before it were put back as they were.");
        } else if (!notPutBack.isEmpty()) {
            text += tr("\n\nThese files could not be put back; their previous content is in "
                       "the backup beside each: %1")
                        .arg(notPutBack.join(QStringLiteral(", ")));
        }
        services_.messages->show(&window_.window, text);
        return;
    }
    // What is on disk now is what the window shows: the page as opened anew.
    SheetsOnDisk sheets(files);
    std::string bytes =
        plan.files.back().path == opened_->path ? plan.files.back().after : opened_->bytes;
    opened_ =
        page_writing::ReadOpenedPage(opened_->path, std::move(bytes), opened_->styleSheet, &sheets);
    updateOpenedPageItems();
    const std::size_t changes = plan.changes.size();
    window_.window.ShowStatus(
        tr("Applied the window's colors to %1: %2 in %3; the previous content of each file is "
           "beside it, with \"~\" after its name.")
            .arg(pageName, changes == 1 ? tr("1 change") : tr("%1 changes").arg(changes),
                 plan.files.size() == 1 ? tr("1 file") : tr("%1 files").arg(plan.files.size())));
}

void PageCommands::removeOpenedPreview() {
    for (const QString& path : std::as_const(openedPreviewFiles_)) {
        // A copy that is gone already, or cannot be removed, is no concern of the user's.
        (void)services_.fileSystem->removeForced(path);
    }
    openedPreviewFiles_.clear();
}

void PageCommands::onPreviewOpenedPage() {
    if (!opened_) {
        return;
    }
    const page_writing::Plan plan = page_writing::PlanChanges(*opened_, windowLook());
    if (plan.problem) {
        services_.messages->show(&window_.window,
                                 tr("The opened page could not be previewed with the window's "
                                    "colors.\n\n%1")
                                     .arg(WordingText(*plan.problem)));
        return;
    }
    removeOpenedPreview();
    // The page and every sheet it read, changed as Apply would change them, in folders as
    // they stand to each other.
    std::map<std::string, std::string> contents = opened_->sheets;
    contents[opened_->path] = opened_->bytes;
    for (const page_writing::FileWrite& file : plan.files) {
        contents[file.path] = file.after;
    }
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : contents) {
        (void)bytes;
        paths.push_back(path);
    }
    const std::string common = CommonFolder(paths);
    const QString root = QDir(services_.previewFolder).filePath(QStringLiteral("opened-page"));
    QString pageCopy;
    Failure failure = services_.fileSystem->ensurePrivateFolder(services_.previewFolder);
    for (auto at = contents.begin(); !failure && at != contents.end(); ++at) {
        const QString copy = QDir(root).filePath(FromUtf8(at->first.substr(common.size())));
        failure = services_.fileSystem->ensurePrivateFolder(QFileInfo(copy).absolutePath());
        if (!failure) {
            failure = services_.fileSystem->writeWhole(copy, Bytes(at->second));
        }
        if (!failure) {
            openedPreviewFiles_ << copy;
        }
        if (at->first == opened_->path) {
            pageCopy = copy;
        }
    }
    if (!failure && opened_->styleSheet) {
        // A style sheet is shown as a page that links it shows it, with a link in its text.
        const QFileInfo sheet(pageCopy);
        const QString host = sheet.absolutePath() + QLatin1Char('/') + sheet.completeBaseName() +
                             QStringLiteral("-preview.htm");
        const QString hostPage =
            QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title>"
                           "<link rel=\"stylesheet\" href=\"%1\"></head>\n<body><p>%2 <a "
                           "href=\"%1\">%3</a></p></body></html>\n")
                .arg(sheet.fileName().toHtmlEscaped(), QStringLiteral("Some text with"),
                     QStringLiteral("a link"));
        failure = services_.fileSystem->writeWhole(host, hostPage.toUtf8());
        if (!failure) {
            openedPreviewFiles_ << host;
            pageCopy = host;
        }
    }
    if (failure) {
        services_.messages->show(&window_.window,
                                 tr("The copy of the opened page could not be written to %1.\n\n%2")
                                     .arg(root, *failure));
        removeOpenedPreview();
        return;
    }
    if (!services_.desktop->openInBrowser(QUrl::fromLocalFile(pageCopy))) {
        services_.messages->show(&window_.window,
                                 tr("The web browser could not be started on %1.").arg(pageCopy));
    }
}

} // namespace tintory
