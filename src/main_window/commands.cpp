// SPDX-License-Identifier: GPL-3.0-or-later
// The menus of frmMain, made from one table in which each item names what it runs, and the
// commands of the View and Tools menus. The File commands are PageCommands' (page_commands.cpp),
// the Edit menu's colour commands colour_commands.cpp's, Pick Color from Screen pick_colour.cpp's.

#include "main_window/design.h"
#include "main_window/frm_contrast.h"
#include "main_window/frm_main.h"
#include "main_window/page_commands.h"

#include <QAction>
#include <QActionGroup>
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
    static const std::array<MenuLayout, 5> kMenuLayout{{
        {"mnuFile",
         QT_TRANSLATE_NOOP("Menus", "&File"),
         {{"mnuFileNew", QT_TRANSLATE_NOOP("Menus", "&New"), QKeySequence(Qt::CTRL | Qt::Key_N),
           &PageCommands::onNew},
          {"mnuFileOpen", QT_TRANSLATE_NOOP("Menus", "&Open..."),
           QKeySequence(Qt::CTRL | Qt::Key_O), &PageCommands::onOpen},
          {"mnuFileOpenRecent",
           QT_TRANSLATE_NOOP("Menus", "Open &Recent"),
           {},
           {},
           nullptr,
           &FrmMain::createOpenRecentItems},
          {"mnuFileSave", QT_TRANSLATE_NOOP("Menus", "&Save"), QKeySequence(Qt::CTRL | Qt::Key_S),
           &PageCommands::onSave},
          {"mnuFileExportPalette",
           QT_TRANSLATE_NOOP("Menus", "&Export Palette..."),
           {},
           &FrmMain::onExportPalette},
          {"line1", "-", {}},
          {"mnuFilePreview", QT_TRANSLATE_NOOP("Menus", "&Preview..."),
           QKeySequence(Qt::CTRL | Qt::Key_P), &PageCommands::onPreview},
          {"mnuFileApplyColors", QT_TRANSLATE_NOOP("Menus", "Appl&y Colors to Page..."),
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A), &PageCommands::onApplyToPage},
          {"mnuFilePreviewOpened", QT_TRANSLATE_NOOP("Menus", "Preview Opene&d Page..."),
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), &PageCommands::onPreviewOpenedPage},
          {"mnuFileBar2", "-", {}},
          {"mnuFileExit", QT_TRANSLATE_NOOP("Menus", "E&xit"), {}, &PageCommands::onExit}}},
        {"mnuEdit",
         QT_TRANSLATE_NOOP("Menus", "&Edit"),
         {{"mnuEditUndo",
           QT_TRANSLATE_NOOP("Menus", "&Undo"),
           QKeySequence(Qt::CTRL | Qt::Key_Z),
           {},
           &FrmMain::mnuEditUndo_},
          {"mnuEditRedo",
           QT_TRANSLATE_NOOP("Menus", "&Redo"),
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
           {},
           &FrmMain::mnuEditRedo_},
          {"mnuEditBar0", "-", {}},
          {"mnuEditCopyBodyTag",
           QT_TRANSLATE_NOOP("Menus", "Copy &Body Tag"),
           {},
           &FrmMain::onCopyBodyTag},
          {"menuEditCopyCSS", QT_TRANSLATE_NOOP("Menus", "Copy &CSS"), {}, &FrmMain::onCopyCss},
          {"mnuEditCopyModernCSS",
           QT_TRANSLATE_NOOP("Menus", "Copy &Modern CSS"),
           {},
           &FrmMain::onCopyModernCss},
          {"mnuEditBar1", "-", {}},
          // Paste Color is the desktops' "paste special" key; Copy Color its pair with Alt, as
          // Ctrl+Shift+C is Choose Color's. Ctrl+C and Ctrl+V stay the text boxes' own.
          {"mnuEditPasteColor", QT_TRANSLATE_NOOP("Menus", "&Paste Color"),
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), &FrmMain::onPasteColor},
          {"mnuEditCopyColor", QT_TRANSLATE_NOOP("Menus", "Copy Co&lor"),
           QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C), &FrmMain::onCopyColor},
          {"mnuEditCopyColorAs",
           QT_TRANSLATE_NOOP("Menus", "Copy Color &As"),
           {},
           {},
           nullptr,
           &FrmMain::createCopyColorAsItems},
          {"mnuEditChooseColor", QT_TRANSLATE_NOOP("Menus", "C&hoose Color..."),
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &FrmMain::onChooseColor},
          {"mnuEditPickColor", QT_TRANSLATE_NOOP("Menus", "Pic&k Color from Screen"),
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), &FrmMain::onPickColor,
           &FrmMain::mnuEditPickColor_}}},
        // Which scheme the sliders edit: two items, one of them checked.
        {"mnuView",
         QT_TRANSLATE_NOOP("Menus", "&View"),
         {{"mnuViewLightScheme", QT_TRANSLATE_NOOP("Menus", "&Light Scheme"),
           QKeySequence(Qt::CTRL | Qt::Key_1), &FrmMain::onViewLightScheme,
           &FrmMain::mnuViewLightScheme_},
          {"mnuViewDarkScheme", QT_TRANSLATE_NOOP("Menus", "&Dark Scheme"),
           QKeySequence(Qt::CTRL | Qt::Key_2), &FrmMain::onViewDarkScheme,
           &FrmMain::mnuViewDarkScheme_}}},
        {"mnuTools",
         QT_TRANSLATE_NOOP("Menus", "&Tools"),
         {{"mnuToolsContrastCheck", QT_TRANSLATE_NOOP("Menus", "&Contrast Check..."),
           QKeySequence(Qt::CTRL | Qt::Key_K), &FrmMain::onContrastCheck}}},
        {"mnuHelp",
         QT_TRANSLATE_NOOP("Menus", "&Help"),
         {{"mnuHelpGuide", QT_TRANSLATE_NOOP("Menus", "Tintory &Guide"), QKeySequence(Qt::Key_F1),
           &FrmMain::onHelpGuide},
          {"mnuHelpAbout",
           QT_TRANSLATE_NOOP("Menus", "&About "),
           {},
           &FrmMain::helpAboutRequested}}},
    }};

    for (const MenuLayout& menuLayout : kMenuLayout) {
        QMenu* menu = menuBar()->addMenu(Translated("Menus", menuLayout.caption));
        menu->setObjectName(Latin1(menuLayout.name));
        for (const MenuItemLayout& item : menuLayout.items) {
            QAction* action = nullptr;
            if (item.submenu != nullptr) {
                QMenu* submenu = menu->addMenu(Translated("Menus", item.caption));
                submenu->setObjectName(Latin1(item.name) + QStringLiteral("Menu"));
                (this->*item.submenu)(submenu);
                action = submenu->menuAction();
            } else if (item.caption == "-") {
                action = menu->addSeparator();
            } else {
                action = menu->addAction(Translated("Menus", item.caption));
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
    auto* schemes = new QActionGroup(this);
    for (QAction* item : {mnuViewLightScheme_, mnuViewDarkScheme_}) {
        item->setCheckable(true);
        schemes->addAction(item);
    }
    mnuViewLightScheme_->setChecked(document_.editedScheme() == Scheme::Light);
    mnuViewDarkScheme_->setChecked(document_.editedScheme() == Scheme::Dark);
}

void FrmMain::onViewLightScheme() {
    document_.setEditedScheme(Scheme::Light);
    // Choosing the checked item again leaves it checked.
    mnuViewLightScheme_->setChecked(true);
}

void FrmMain::onViewDarkScheme() {
    document_.setEditedScheme(Scheme::Dark);
    mnuViewDarkScheme_->setChecked(true);
}

void FrmMain::onContrastCheck() {
    if (contrastWindow_.isNull()) {
        // It places itself beside this window as it is first shown.
        contrastWindow_ = new FrmContrast(document_, shortcutActions(), this);
    }
    contrastWindow_->show();
    contrastWindow_->raise();
    contrastWindow_->activateWindow();
}

} // namespace tintory
