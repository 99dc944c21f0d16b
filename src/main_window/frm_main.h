// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// frmMain, the one editing window.
//
// It owns the colour model (model/colour_targets.h) and the hover style state
// (model/hover_style.h), and is composed of two frames that edit them: the ColourFrame (target,
// sliders, number boxes, swatches) and the StyleFrame (weight and decorations). Every edit runs
// the same road: a frame's handler changes the model and tells the window with edited(); the
// window recolours the swatches (PaintSwatches) after a colour edit, then regenerates the texts
// (BuildBodyTag), which writes the body tag into txtBody and ends with BuildStyleSheet, which
// writes the a:hover style block into txtCSS. Status texts reach the status line through
// ShowStatus. All of it runs nested inside the handler that started it: a handler sets other
// controls in code, Qt runs their handlers at once, and the connections here are direct.
//
//   frm_main.cpp         creation, its own controls, load and unload, the shared routines
//   commands.cpp         the menus, made from one table that names what each item runs, and
//                        the Tools commands
//   page_commands.cpp    the File commands (PageCommands), the preview timer and the path that
//                        Open and Save remember
//   colour_commands.cpp  the Edit menu's colour commands: copies to the clipboard, Paste Color,
//                        Choose Color
//   colour_frame.cpp     the Color Change frame
//   style_frame.cpp      the Cascading Style Sheet frame
//   control_table.h      each target's, channel's and decoration's controls: names, captions,
//                        places in twips, by the model's enums
//   colour_editor.h      what the contrast check and the history see of this window
//   frm_contrast.cpp     the contrast check's window
//   edit_history.cpp     Edit > Undo and Redo: the steps of the user's edits
//   status_bar.cpp       the three panels of the status line
//   placement.cpp        the window's position and size written to the settings store
//   pick_colour.cpp      Edit > Pick Color from Screen
//
// Below the window: the model (model/), the colour library (colour/, over the CSS tokens of
// page_reading/css_syntax and the text helpers of text/), and the page reader that File > Open
// reads a page or a style sheet with, used only through page_reading/page_reading.h, not through
// its stages (html, css_syntax, selectors, cascade).

#include "colour/colour_forms.h"
#include "main_window/colour_editor.h"
#include "model/colour_targets.h"
#include "model/hover_style.h"
#include "platform/services.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>

class QMenu;

namespace tintory {

class ColourFrame;
class EditHistory;
class PageCommands;
class StatusBar;
class StyleFrame;
class TextArea;

class FrmMain : public QMainWindow, public ColourEditor {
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

    // The editor as the contrast check and the history see it (colour_editor.h).
    void setTargetColour(Target target, const Rgb& colour) override;
    void setHoverStyle(const HoverStyle& style) override;
    void chooseWeight(std::string_view weight) override;
    void runAsOneStep(const std::function<void()>& change) override;
    QMetaObject::Connection onRegenerated(QObject* receiver,
                                          std::function<void()> handler) override;
    QList<QAction*> historyActions() const override;
    std::optional<Target> selectedTarget() const override;
    // Reads the page or style sheet at the path into the window, as File > Open does once its
    // dialog has answered (a page named on the command line comes this way).
    void openPage(const QString& path);

    const ColourModel& colourModel() const override { return model_; }
    const HoverStyle& hoverStyle() const override { return style_; }

    // Size of the client area below the menu bar, in twips.
    static constexpr int kClientWidthTwips = 6885;
    static constexpr int kClientHeightTwips = 5925;

signals:
    // Help > About: the shell answers it with the About box.
    void helpAboutRequested();
    // Both texts were made anew from the model.
    void regenerated();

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

    // commands.cpp
    void createMenus();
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

    Services services_;
    ColourModel model_;
    HoverStyle style_;

    ColourFrame* colourFrame_ = nullptr;
    StyleFrame* styleFrame_ = nullptr;
    TextArea* txtBody_ = nullptr;
    TextArea* txtCSS_ = nullptr;
    StatusBar* sbStatusBar_ = nullptr;
    PageCommands* pageCommands_ = nullptr;
    QPointer<QWidget> contrastWindow_;
    EditHistory* history_ = nullptr;
    // The items that the history runs, kept as the menus make them.
    QAction* mnuEditUndo_ = nullptr;
    QAction* mnuEditRedo_ = nullptr;
    QAction* mnuEditPickColor_ = nullptr;
};

} // namespace tintory
