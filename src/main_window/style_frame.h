// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Cascading Style Sheet frame of the main window: the weight list and the five decoration
// boxes of the a:hover rule. "none" excludes the other four: checking it unchecks them, and
// checking any of them unchecks it, by setting their boxes in code, which runs their own handlers
// at once, nested. Each handler changes the hover style, shows its status text where it has one,
// and then says so with edited(); the window regenerates.

#include "model/hover_style.h"
#include "model/page_palette.h"
#include "widgets/etched_frame.h"

#include <array>
#include <string_view>

class QCheckBox;
class QComboBox;

namespace tintory {

class StyleFrame : public EtchedFrame {
    Q_OBJECT
public:
    // Edits the style, which must outlive the frame.
    explicit StyleFrame(HoverStyle& style, QWidget* parent = nullptr);

    // Fills the weight list, with no entry chosen. Once: a later call leaves the list and its
    // choice as they are.
    void fillWeights();

    // The controls in their focus order: the weight list, then the decoration boxes.
    QList<QWidget*> focusOrder() const;

    // The decoration boxes by Decoration, and the weight list, for what follows the user's edits.
    const std::array<QCheckBox*, kDecorations.size()>& decorationBoxes() const {
        return decorationBoxes_;
    }
    QComboBox* weightList() const { return cbweight_; }

    // Ticks the boxes of exactly these decorations as a user would, each changed box running its
    // handler and so its cascade: "none" alone when it is among them, else each line in turn.
    void setDecorations(const HoverDecorations& decorations);
    // Chooses the weight list's entry as a user's choice does; false when there is no such entry.
    bool chooseWeight(std::string_view weight);
    // Leaves the weight list with no entry chosen and the rule without a weight.
    void clearWeight();

signals:
    // A text for the status line.
    void statusText(const QString& text);
    // The hover style changed.
    void edited();

private:
    void createControls();
    void wireControls();
    void onDecorationToggled(Decoration decoration, bool checked);
    void onNoneToggled(bool checked);
    void onWeightChosen(int index);
    QCheckBox* decorationBox(Decoration decoration) const;

    HoverStyle& style_;
    bool weightsFilled_ = false;
    QComboBox* cbweight_ = nullptr;
    std::array<QCheckBox*, kDecorations.size()> decorationBoxes_{};
};

} // namespace tintory
