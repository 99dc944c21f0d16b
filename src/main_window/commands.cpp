// SPDX-License-Identifier: GPL-3.0-or-later
// The menus of frmMain and their commands: File and Edit, colours as text on the clipboard for
// the selected target, the contrast check, and the preview timer that removes the preview page a
// few seconds after the browser was started on it.

#include "main_window/colour_frame.h"
#include "main_window/design.h"
#include "main_window/frm_contrast.h"
#include "main_window/frm_main.h"
#include "main_window/text_area.h"
#include "model/colour_text.h"
#include "model/page_files.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"

#include <QAction>
#include <QDir>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace tintory {
namespace {

struct MenuItemLayout {
    std::string_view name;
    std::string_view caption; // "-" for a separator line
    QKeySequence shortcut;
};

struct MenuLayout {
    std::string_view name;
    std::string_view caption;
    std::vector<MenuItemLayout> items;
};

const std::array<MenuLayout, 4> kMenuLayout{{
    {"mnuFile",
     "&File",
     {{"mnuFileNew", "&New", QKeySequence(Qt::CTRL | Qt::Key_N)},
      {"mnuFileSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S)},
      {"line1", "-", {}},
      {"mnuFilePreview", "&Preview...", QKeySequence(Qt::CTRL | Qt::Key_P)},
      {"mnuFileBar2", "-", {}},
      {"mnuFileExit", "E&xit", {}}}},
    {"mnuEdit",
     "&Edit",
     {{"mnuEditCopyBodyTag", "Copy &Body Tag", {}},
      {"menuEditCopyCSS", "Copy &CSS", {}},
      {"mnuEditBar1", "-", {}},
      {"mnuEditPasteColor", "&Paste Color", {}},
      {"mnuEditCopyColor", "Copy Co&lor", {}}}},
    {"mnuTools",
     "&Tools",
     {{"mnuToolsContrastCheck", "&Contrast Check...", QKeySequence(Qt::CTRL | Qt::Key_K)}}},
    {"mnuHelp", "&Help", {{"mnuHelpAbout", "&About ", {}}}},
}};

constexpr int kHtmlFilter = 1;

QString SaveTitle() {
    return QStringLiteral("Save the file as...");
}

QStringList SaveFilters() {
    return {QStringLiteral("All Files (*.*)"), QStringLiteral("HTML Document (*.htm)")};
}

} // namespace

void FrmMain::createMenus() {
    for (const MenuLayout& menuLayout : kMenuLayout) {
        QMenu* menu = menuBar()->addMenu(Latin1(menuLayout.caption));
        menu->setObjectName(Latin1(menuLayout.name));
        for (const MenuItemLayout& item : menuLayout.items) {
            QAction* action =
                item.caption == "-" ? menu->addSeparator() : menu->addAction(Latin1(item.caption));
            action->setObjectName(Latin1(item.name));
            action->setShortcut(item.shortcut);
        }
    }
}

void FrmMain::wireCommands() {
    const auto on = [this](std::string_view name, void (FrmMain::*command)()) {
        auto* action = findChild<QAction*>(Latin1(name));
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

void FrmMain::onPasteColor() {
    const std::optional<Rgb> colour =
        ParseColourText(services_.clipboard->plainText().toStdString());
    if (!colour || !colourFrame_->selectedTarget()) {
        ShowStatus(QStringLiteral("The clipboard holds no color."));
        return;
    }
    // Through the sliders, so that everything follows as if the user had moved them.
    colourFrame_->moveSliders(*colour);
}

void FrmMain::onCopyColor() {
    if (const std::optional<Target> target = colourFrame_->selectedTarget()) {
        services_.clipboard->setPlainText(
            QString::fromStdString(HexColourText(ColourOf(model_, *target))));
    }
}

void FrmMain::onContrastCheck() {
    if (contrastWindow_.isNull()) {
        contrastWindow_ = new FrmContrast(this);
        // Beside the main window where the screen has room, else over its right half.
        const QRect screen = this->screen()->availableGeometry();
        const QSize size = contrastWindow_->frameGeometry().size();
        QPoint place(frameGeometry().right() + 8, frameGeometry().top());
        if (place.x() + size.width() > screen.right()) {
            place.setX(std::max(screen.left(), screen.right() - size.width()));
        }
        place.setY(std::clamp(place.y(), screen.top(),
                              std::max(screen.top(), screen.bottom() - size.height())));
        contrastWindow_->move(place);
    }
    contrastWindow_->show();
    contrastWindow_->raise();
    contrastWindow_->activateWindow();
}

} // namespace tintory
