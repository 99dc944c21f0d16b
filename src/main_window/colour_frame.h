// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Color Change frame of the main window: six option buttons choose the target, the swatch
// square shows the page colours, and three sliders with their number boxes edit the selected
// target's red, green and blue channels. The frame owns the selected target.
//
// Its handlers change the colour model and then say so with edited(); the window repaints the
// swatches and regenerates the texts. Handlers set other controls in code, and Qt runs those
// controls' handlers at once, nested: choosing a target moves the three sliders, a slider writes
// its number box, and a number box moves its slider. That nested order is the program's
// behaviour, so it is spelled out at each step.

#include "model/colour_targets.h"
#include "widgets/etched_frame.h"

#include <array>
#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;

namespace tintory {

class ColourFrame : public EtchedFrame {
    Q_OBJECT
public:
    // Edits the model, which must outlive the frame.
    explicit ColourFrame(ColourModel& model, QWidget* parent = nullptr);

    // Selects the target's option button as a click does: if it was not selected, the target's
    // handler runs now.
    void selectTarget(Target target);
    // None until the window has loaded, then always one.
    std::optional<Target> selectedTarget() const { return selected_; }
    // Moves the red, then the green, then the blue slider, as a user would.
    void moveSliders(const Rgb& colour);
    // Recolours the swatches from the model.
    void paintSwatches();

    // What the sliders show. After start and after New that is not the selected target's colour.
    Rgb sliderColour() const;
    // The sliders and number boxes by Channel, for what follows the user's edits (Undo).
    const std::array<QScrollBar*, kChannels.size()>& sliders() const { return sliders_; }
    const std::array<QLineEdit*, kChannels.size()>& numberBoxes() const { return numberBoxes_; }

    // The controls in their focus order: the option buttons, then the sliders and number boxes.
    QList<QWidget*> targetControls() const;
    QList<QWidget*> channelControls() const;

signals:
    // A text for the status line.
    void statusText(const QString& text);
    // A channel of the selected target was stored.
    void edited();

private:
    void createControls();
    void wireControls();
    void onTargetSelected(Target target);
    void onSliderChanged(Channel channel);
    void onNumberBoxChanged(Channel channel);

    ColourModel& model_;
    std::optional<Target> selected_;
    std::array<QRadioButton*, kTargets.size()> targetButtons_{};
    QFrame* lbbc_ = nullptr;
    std::array<QLabel*, kTargets.size()> swatchLabels_{}; // none for Background
    std::array<QScrollBar*, kChannels.size()> sliders_{};
    std::array<QLineEdit*, kChannels.size()> numberBoxes_{};
};

} // namespace tintory
