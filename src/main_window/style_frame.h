// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Cascading Style Sheet frame of the main window: the weight list and the five decoration
// boxes of the a:hover rule. "none" excludes the other four: checking it unchecks them, and
// checking any of them unchecks it, by setting their boxes in code, which runs their own handlers
// at once, nested. Each handler changes the document's hover style in a hand edit of its own
// (main_window/palette_document.h), shows its status text where it has one, and then notifies the
// document; the window regenerates. What a command changed the frame shows with showStyle(),
// which runs no handler.

#include "model/hover_style.h"
#include "widgets/etched_frame.h"

#include <array>

class QCheckBox;
class QComboBox;

namespace tintory {

class PaletteDocument;

class StyleFrame : public EtchedFrame {
    Q_OBJECT
public:
    // Edits the document, which must outlive the frame.
    explicit StyleFrame(PaletteDocument& document, QWidget* parent = nullptr);

    // Fills the weight list, with no entry chosen. Once: a later call leaves the list and its
    // choice as they are.
    void fillWeights();

    // The controls in their focus order: the weight list, then the decoration boxes.
    QList<QWidget*> focusOrder() const;

    // Ticks the boxes of the style's decorations and shows its weight in the list, as a command
    // left them: no handler runs, nothing is stored.
    void showStyle(const HoverStyle& style);

signals:
    // A text for the status line.
    void statusText(const QString& text);

private:
    void createControls();
    void wireControls();
    void onDecorationToggled(Decoration decoration, bool checked);
    void onNoneToggled(bool checked);
    void onWeightChosen(int index);
    QCheckBox* decorationBox(Decoration decoration) const;

    PaletteDocument& document_;
    bool weightsFilled_ = false;
    // Set while the controls show what a command changed: their handlers do nothing then.
    bool showing_ = false;
    QComboBox* cbweight_ = nullptr;
    std::array<QCheckBox*, kDecorations.size()> decorationBoxes_{};
};

} // namespace tintory
