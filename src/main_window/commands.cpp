// SPDX-License-Identifier: GPL-3.0-or-later
// The menus of frmMain, made from one table in which each item names what it runs, and the
// commands of the Tools menu. The File commands are PageCommands' (page_commands.cpp), the Edit
// menu's colour commands colour_commands.cpp's, Pick Color from Screen pick_colour.cpp's.

#include "main_window/design.h"
#include "main_window/frm_contrast.h"
#include "main_window/frm_main.h"
#include "main_window/page_commands.h"

#include <QAction>
#include <QMenuBar>

#include <array>
#include <vector>

namespace tintory {
namespace {

// What choosing a menu item runs: a routine of the window or one of its File commands.
struct MenuCommand {
    MenuCommand() = default;
    MenuCommand(void (FrmMain::*routine)()) : window(routine) {}
    MenuCommand(void (PageCommands::*command)()) : page(command) {}
    void (FrmMain::*window)() = nullptr;
    void (PageCommands::*page)() = nullptr;
};

struct MenuItemLayout {
    std::string_view name;
    std::string_view caption; // "-" for a separator line
    QKeySequence shortcut;
    // None for a separator or a submenu.
    MenuCommand command = {};
    // Where the window keeps the item, for a part of it that sets the item's state (the history,
    // the screen pick).
    QAction* FrmMain::*kept = nullptr;
    // A submenu, and what makes its items.
    void (FrmMain::*submenu)(QMenu*) = nullptr;
};

struct MenuLayout {
    std::string_view name;
    std::string_view caption;
    std::vector<MenuItemLayout> items;
};

} // namespace

void FrmMain::createMenus() {
    // The menus and their items, each with what it runs: creating an item connects it.
    static const std::array<MenuLayout, 4> kMenuLayout{{
        {"mnuFile",
         "&File",
         {{"mnuFileNew", "&New", QKeySequence(Qt::CTRL | Qt::Key_N), &PageCommands::onNew},
          {"mnuFileOpen", "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O), &PageCommands::onOpen},
          {"mnuFileOpenRecent",
           QT_TRANSLATE_NOOP("tintory::FrmMain", "Open &Recent"),
           {},
           {},
           nullptr,
           &FrmMain::createOpenRecentItems},
          {"mnuFileSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S), &PageCommands::onSave},
          {"mnuFileExportPalette",
           QT_TRANSLATE_NOOP("tintory::FrmMain", "&Export Palette..."),
           {},
           &FrmMain::onExportPalette},
          {"line1", "-", {}},
          {"mnuFilePreview", "&Preview...", QKeySequence(Qt::CTRL | Qt::Key_P),
           &PageCommands::onPreview},
          {"mnuFileBar2", "-", {}},
          {"mnuFileExit", "E&xit", {}, &PageCommands::onExit}}},
        {"mnuEdit",
         "&Edit",
         {{"mnuEditUndo", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), {}, &FrmMain::mnuEditUndo_},
          {"mnuEditRedo",
           "&Redo",
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
           {},
           &FrmMain::mnuEditRedo_},
          {"mnuEditBar0", "-", {}},
          {"mnuEditCopyBodyTag", "Copy &Body Tag", {}, &FrmMain::onCopyBodyTag},
          {"menuEditCopyCSS", "Copy &CSS", {}, &FrmMain::onCopyCss},
          {"mnuEditCopyModernCSS", "Copy &Modern CSS", {}, &FrmMain::onCopyModernCss},
          {"mnuEditBar1", "-", {}},
          {"mnuEditPasteColor", "&Paste Color", {}, &FrmMain::onPasteColor},
          {"mnuEditCopyColor", "Copy Co&lor", {}, &FrmMain::onCopyColor},
          {"mnuEditCopyColorAs",
           "Copy Color &As",
           {},
           {},
           nullptr,
           &FrmMain::createCopyColorAsItems},
          {"mnuEditChooseColor", "C&hoose Color...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
           &FrmMain::onChooseColor},
          {"mnuEditPickColor", "Pic&k Color from Screen",
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), &FrmMain::onPickColor,
           &FrmMain::mnuEditPickColor_}}},
        {"mnuTools",
         "&Tools",
         {{"mnuToolsContrastCheck", "&Contrast Check...", QKeySequence(Qt::CTRL | Qt::Key_K),
           &FrmMain::onContrastCheck}}},
        {"mnuHelp",
         "&Help",
         {{"mnuHelpGuide", QT_TRANSLATE_NOOP("tintory::FrmMain", "Tintory &Guide"),
           QKeySequence(Qt::Key_F1), &FrmMain::onHelpGuide},
          {"mnuHelpAbout", "&About ", {}, &FrmMain::helpAboutRequested}}},
    }};

    for (const MenuLayout& menuLayout : kMenuLayout) {
        QMenu* menu = menuBar()->addMenu(Latin1(menuLayout.caption));
        menu->setObjectName(Latin1(menuLayout.name));
        for (const MenuItemLayout& item : menuLayout.items) {
            QAction* action = nullptr;
            if (item.submenu != nullptr) {
                QMenu* submenu = menu->addMenu(Latin1(item.caption));
                submenu->setObjectName(Latin1(item.name) + QStringLiteral("Menu"));
                (this->*item.submenu)(submenu);
                action = submenu->menuAction();
            } else if (item.caption == "-") {
                action = menu->addSeparator();
            } else {
                action = menu->addAction(Latin1(item.caption));
            }
            action->setObjectName(Latin1(item.name));
            action->setShortcut(item.shortcut);
            if (item.command.window != nullptr) {
                connect(action, &QAction::triggered, this, item.command.window);
            }
            if (item.command.page != nullptr) {
                connect(action, &QAction::triggered, pageCommands_, item.command.page);
            }
            if (item.kept != nullptr) {
                this->*item.kept = action;
            }
        }
    }
}

void FrmMain::onContrastCheck() {
    if (contrastWindow_.isNull()) {
        // It places itself beside this window as it is first shown.
        contrastWindow_ = new FrmContrast(document_, historyActions(), this);
    }
    contrastWindow_->show();
    contrastWindow_->raise();
    contrastWindow_->activateWindow();
}

} // namespace tintory
