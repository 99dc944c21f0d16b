// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// frmMain, the one editing window.
//
// What it edits is the palette document (palette_document.h): the colour model
// (model/colour_targets.h) and the hover style state (model/hover_style.h), with the history of
// Undo and Redo. The window and its two frames are views of it: the ColourFrame (target,
// sliders, number boxes, swatches) and the StyleFrame (weight and decorations) send the edits of
// the user's hand to it, and everything shown follows its one notification, changed().
//
// A user's hand on a control runs that control's handler, which changes the document in a hand
// edit and notifies it; the window recolours the swatches (PaintSwatches) and regenerates the
// texts (BuildBodyTag), which writes the body tag into txtBody and ends with BuildStyleSheet,
// which writes the a:hover style block into txtCSS. All of it runs nested inside the handler that
// started it: a handler sets other controls in code, Qt runs their handlers at once, and the
// connections here are direct.
//
// A command (New, Open, Undo, Redo, Paste Color, Pick Color, Choose Color, the contrast window's
// Fix and Fix All) makes the state it leads to with the model's functions
// (model/palette_state.h, model/contrast_fixes.h) and hands it to the document in one change:
// one step of the history, one changed(). The window then shows the new state (showDocument):
// the selected target, the sliders and number boxes on its colour, the decoration boxes and
// weight, the status line, the swatches, and both texts made once. No handler runs on the way,
// and no palette between the old and the new is ever shown.
//
// The View menu switches which of the document's two schemes the frame's sliders, number boxes
// and swatches and the Edit menu's colour commands show and edit; the body tag and the style
// block are the light scheme's whichever is edited, and the title names the dark scheme while it
// is edited. Switching is no change of the document and no step of Undo.
//
// A new command does the same: document().change(next, {.select = target}) with the state it
// leads to, and it is one step of Undo; a value the window must restore beyond the palette goes
// into PaletteState (and SameState), so that Undo and Redo carry it.
//
//   frm_main.cpp         creation, its own controls, load and unload, the shared routines
//   commands.cpp         the menus, made from one table that names what each item runs, and
//                        the View and Tools commands
//   page_commands.cpp    the File commands (PageCommands), the preview timer and the path that
//                        Open and Save remember
//   colour_commands.cpp  the Edit menu's colour commands: copies to the clipboard, Paste Color,
//                        Choose Color
//   colour_frame.cpp     the Color Change frame
//   style_frame.cpp      the Cascading Style Sheet frame
//   control_table.h      each target's, channel's and decoration's controls: names, captions,
//                        places in twips, by the model's enums
//   palette_document.cpp the document: its state, its change and hand edits, its history
//   frm_contrast.cpp     the contrast check's window, a second view of the document
//   edit_history.cpp     Edit > Undo and Redo: the menu items on the document's history
//   status_bar.cpp       the three panels of the status line
//   placement.cpp        the window's position and size written to the settings store
//   pick_colour.cpp      Edit > Pick Color from Screen
//   recent_pages.cpp     File > Open Recent, from the desktop's list of recently used files
//   export_palette.cpp   File > Export Palette and Help > Tintory Guide
//   drops.cpp            pages, style sheets and colours dropped on the window
//
// Below the window: the model (model/), the colour library (colour/, over the CSS tokens of
// page_reading/css_syntax and the text helpers of text/), and the page reader that File > Open
// reads a page or a style sheet with, used only through page_reading/page_reading.h, not through
// its stages (html, css_syntax, selectors, cascade).

#include "colour/colour_forms.h"
#include "main_window/palette_document.h"
#include "model/colour_targets.h"
#include "model/hover_style.h"
#include "platform/services.h"

#include <QMainWindow>
#include <QPointer>

#include <optional>

class QMenu;

namespace tintory {

class ColourFrame;
class DropTarget;
class EditHistory;
class PageCommands;
class RecentPagesMenu;
class StatusBar;
class StyleFrame;
class TextArea;

class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    // Creates the window and runs its load handler: after this the window holds the default
    // colours and the generated texts, ready to be shown. The services are the system's only
    // when the program's start-up passes them; a test passes fakes.
    explicit FrmMain(const Services& services, QWidget* parent = nullptr);
    ~FrmMain() override;

    // The routines that the editing and command handlers share.
    void ResetDefaults();
    void PaintSwatches();
    void BuildBodyTag();
    void ShowStatus(const QString& text);
    void BuildStyleSheet();

    // The document the window shows and edits.
    PaletteDocument& document() { return document_; }
    // Sets the target's colour as one change of the document, and shows the target selected
    // with its colour on the sliders: Paste Color, Choose Color and Pick Color end here.
    void setTargetColour(Target target, const Rgb& colour);
    // The menu items that have shortcut keys, so that their keys answer in any window of the
    // editor (the contrast window) as they do here.
    QList<QAction*> shortcutActions() const;
    // The target whose channels the sliders show; none before the first is chosen.
    std::optional<Target> selectedTarget() const;
    // Reads the page or style sheet at the path into the window, as File > Open does once its
    // dialog has answered (a page named on the command line comes this way).
    void openPage(const QString& path);

    const ColourModel& colourModel() const { return document_.colours(); }
    const HoverStyle& hoverStyle() const { return document_.style(); }

    // Size of the client area below the menu bar, in twips.
    static constexpr int kClientWidthTwips = 6885;
    static constexpr int kClientHeightTwips = 5925;

signals:
    // Help > About: the shell answers it with the About box.
    void helpAboutRequested();
    // A page could not be opened, for the reason given; sent before the message says so.
    void pageRefused(const QString& path, const QString& reason);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createFrames(QWidget* client);
    void createTextAreas(QWidget* client);
    void createStatusBar();
    void setTabOrderOfControls();
    void holdFixedSize();
    void wireFrames();
    void onLoad();
    void unloadOtherWindows();
    void onDocumentChanged(const PaletteChange& change);
    void showDocument(const PaletteChange& change);
    void onEditedSchemeChanged(Scheme scheme);

    // commands.cpp
    void createMenus();
    void onViewLightScheme();
    void onViewDarkScheme();
    void onContrastCheck();

    // colour_commands.cpp
    void onCopyBodyTag();
    void onCopyCss();
    void onCopyModernCss();
    void onPasteColor();
    void onCopyColor();
    void createCopyColorAsItems(QMenu* submenu);
    void onCopyColorAs(ColourForm form);
    void onChooseColor();

    // pick_colour.cpp
    void setUpPickColor();
    void onPickColor();

    // recent_pages.cpp
    void createOpenRecentItems(QMenu* submenu);

    // export_palette.cpp
    void onExportPalette();
    void onHelpGuide();

    Services services_;
    PaletteDocument document_;

    ColourFrame* colourFrame_ = nullptr;
    StyleFrame* styleFrame_ = nullptr;
    TextArea* txtBody_ = nullptr;
    TextArea* txtCSS_ = nullptr;
    StatusBar* sbStatusBar_ = nullptr;
    PageCommands* pageCommands_ = nullptr;
    RecentPagesMenu* recentPages_ = nullptr;
    DropTarget* drops_ = nullptr;
    QPointer<QWidget> contrastWindow_;
    EditHistory* history_ = nullptr;
    // The items that the history runs, kept as the menus make them.
    QAction* mnuEditUndo_ = nullptr;
    QAction* mnuEditRedo_ = nullptr;
    QAction* mnuEditPickColor_ = nullptr;
    // View's two schemes, one of them checked: the one the document says is edited.
    QAction* mnuViewLightScheme_ = nullptr;
    QAction* mnuViewDarkScheme_ = nullptr;
};

} // namespace tintory
