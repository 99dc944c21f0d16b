// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The File menu's commands of frmMain: New, Open, Save, Preview and Exit, with the preview timer
// tmrPreview that removes the preview page a few seconds after the browser was started on it, and
// the path that Open and Save remember between them.

#include "page_writing/page_writing.h"
#include "platform/services.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

#include <memory>

class QProgressDialog;
class QTimer;

namespace tintory::page_reading {
template <typename Result> class BackgroundReading;
}

namespace tintory {

class FrmMain;
class TextArea;

class PageCommands : public QObject {
    Q_OBJECT
public:
    // What of the window the commands read and set: the window, whose document New and Open
    // change, and the two text areas that Save and Preview write out.
    struct Window {
        FrmMain& window;
        const TextArea& txtBody;
        const TextArea& txtCSS;
    };

    // A child of the window; it makes the preview timer tmrPreview as its own child.
    PageCommands(const Window& window, const Services& services);
    // Removes the private copy of Preview Opened Page.
    ~PageCommands() override;

    void onNew();
    void onOpen();
    void onSave();
    void onPreview();
    void onExit();
    // page_apply.cpp: the opened page, written with the window's palette, or previewed with it.
    void onApplyToPage();
    void onPreviewOpenedPage();

    // Reads the page or style sheet at the path into the window, as Open does once its dialog
    // has answered. The reading runs off the window's thread; one that takes longer than a
    // moment shows its progress in dlgReading, which Esc cancels, and the window keeps what it
    // had until the reading is applied in one change.
    void openPage(const QString& path);

private:
    // page_apply.cpp
    page_writing::Look windowLook() const;
    // The window's dark scheme; none where it follows the light one.
    std::optional<SchemeColours> windowDark() const;
    void updateOpenedPageItems();
    void removeOpenedPreview();
    struct OpenedFile;
    void finishOpen(const QString& path, const OpenedFile& opened);
    void onReadingTimer();
    void cancelReading();

    void onPreviewTimer();
    QString previewPagePath() const;
    // Where Open and Save start: the page of this session, else the folder last used.
    QString startingPlace() const;
    // The folder of the page as the one last used; an opened page at the top of the recent list.
    void rememberPlace(const QString& path, bool opened);

    Window window_;
    Services services_;
    QTimer* tmrPreview_ = nullptr;
    // The save dialog's file name, kept for the life of the window: the name last chosen in a
    // Save, never an opened page's, so that Save cannot stand on the page it would replace.
    QString lastSavePath_;
    // The page last opened, where the open dialog starts.
    QString lastOpenPath_;
    // The page or style sheet opened, as it was read: what Apply Colors to Page changes.
    std::optional<page_writing::OpenedPage> opened_;
    // The private copy that Preview Opened Page last wrote: its files and folders.
    QStringList openedPreviewFiles_;
    // The reading that takes longer than a moment, its page, and what shows its progress.
    std::unique_ptr<page_reading::BackgroundReading<OpenedFile>> reading_;
    QString readingPath_;
    QProgressDialog* dlgReading_ = nullptr;
    QTimer* tmrReading_ = nullptr;
};

} // namespace tintory
