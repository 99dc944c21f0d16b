// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// frmMain, the one editing window.
//
// It owns the colour model (model/colour_targets.h) and the hover style state
// (model/hover_style.h). Every edit runs the same road: a control's
// handler changes the model, recolours the swatches (PaintSwatches) or sets the status line
// (ShowStatus), then regenerates the texts (BuildBodyTag), which writes the body tag into txtBody
// and ends with BuildStyleSheet, which writes the a:hover style block into txtCSS.
// Handlers set other controls in code, and Qt runs those controls' handlers at once, nested, so
// that choosing a target moves the sliders, which in turn store the channels and regenerate.
//
//   frm_main.cpp         creation, load and unload, the shared routines
//   frm_main_layout.cpp  the controls at their designed places, the menus, the tab order
//   colour_editing.cpp   the target buttons, sliders and number boxes
//   style_editing.cpp    the weight list and the decoration boxes
//   commands.cpp         File and Edit, and the preview timer
//   colour_tools.cpp     colours pasted and copied as text, and the contrast check
//   frm_contrast.cpp     the contrast check's window
//   status_bar.cpp       the three panels of the status line
//   placement.cpp        the window's position and size written to the settings store

#include "model/colour_targets.h"
#include "model/hover_style.h"
#include "platform/services.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;
class QTimer;

namespace tintory {

class StatusBar;
class TextArea;

class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    // Creates the window and runs its load handler: after this the window holds the default
    // colours and the generated texts, ready to be shown.
    explicit FrmMain(const Services& services = SystemServices(), QWidget* parent = nullptr);
    ~FrmMain() override;

    // The routines that the editing and command handlers share.
    void ResetDefaults();
    void PaintSwatches();
    void BuildBodyTag();
    void ShowStatus(const QString& text);
    void BuildStyleSheet();

    const ColourModel& colourModel() const { return model_; }
    const HoverStyle& hoverStyle() const { return style_; }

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
    // frm_main_layout.cpp
    void createMenus();
    void createColourFrame(QWidget* client);
    void createStyleFrame(QWidget* client);
    void createTextAreas(QWidget* client);
    void createStatusBar();
    void setTabOrderOfControls();
    void holdFixedSize();
    void fillWeights();

    // colour_editing.cpp
    void wireColourControls();
    void onTargetSelected(Target target);
    void onSliderChanged(Channel channel);
    void onNumberBoxChanged(Channel channel);

    // style_editing.cpp
    void wireStyleControls();
    void onDecorationToggled(Decoration decoration, bool checked);
    void onNoneToggled(bool checked);
    void onWeightChosen(int index);
    QCheckBox* decorationBox(Decoration decoration) const;
    QCheckBox* noneBox() const;

    // commands.cpp
    void wireCommands();
    void onSave();
    void onPreview();
    void onPreviewTimer();
    void onExit();
    void onCopyBodyTag();
    void onCopyCss();
    void onPasteColor();
    void onCopyColor();
    void onContrastCheck();
    std::optional<Target> selectedTarget() const;
    QString previewPagePath() const;

    void onLoad();
    void unloadOtherWindows();

    Services services_;
    QString lastSavePath_; // the save dialog's file name, kept for the life of the window
    ColourModel model_;
    HoverStyle style_;
    bool weightsFilled_ = false;

    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    std::array<QRadioButton*, 6> targetButtons_{}; // indexed by Target
    QFrame* lbbc_ = nullptr;
    std::array<QLabel*, 6> swatchLabels_{}; // indexed by Target; none for Background
    std::array<QScrollBar*, 3> sliders_{};  // indexed by Channel
    std::array<QLineEdit*, 3> numberBoxes_{};
    QComboBox* cbweight_ = nullptr;
    std::array<QCheckBox*, 5> decorationBoxes_{}; // ul, lt, ol, b, then n
    TextArea* txtBody_ = nullptr;
    TextArea* txtCSS_ = nullptr;
    StatusBar* sbStatusBar_ = nullptr;
    QTimer* tmrPreview_ = nullptr;
    QPointer<QWidget> contrastWindow_;
};

} // namespace tintory
