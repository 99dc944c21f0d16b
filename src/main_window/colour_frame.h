// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Color Change frame of the main window: six option buttons choose the target, the swatch
// square shows the page colours, and three sliders with their number boxes edit the selected
// target's red, green and blue channels. The frame owns the selected target.
//
// The sliders, number boxes and swatches show and edit the scheme that the document says is
// edited. Its handlers change the document's colours, each in a hand edit of its own
// (main_window/palette_document.h); the window repaints the swatches and regenerates the texts
// when the document says so. Handlers set other controls in code, and Qt runs those controls'
// handlers at once, nested: choosing a target moves the three sliders, a slider writes its number
// box, and a number box moves its slider. That nested order is the program's behaviour, so it is
// spelled out at each step. What a command changed the frame shows with showTarget(), which runs
// no handler.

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

class PaletteDocument;

class ColourFrame : public EtchedFrame {
    Q_OBJECT
public:
    // Edits the document, which must outlive the frame.
    explicit ColourFrame(PaletteDocument& document, QWidget* parent = nullptr);

    // None until the window has loaded, then always one.
    std::optional<Target> selectedTarget() const { return selected_; }
    // Shows the target selected and, where given, the colour on the sliders and in the number
    // boxes, as a command left them: no handler runs, nothing is stored.
    void showTarget(Target target, const std::optional<Rgb>& colour);
    // Recolours the swatches from the edited scheme.
    void paintSwatches();

    // What the sliders show. After start and after New that is not the selected target's colour.
    Rgb sliderColour() const;
    // The number boxes by Channel, whose keys of Undo and Redo go to the window's items.
    const std::array<QLineEdit*, kChannels.size()>& numberBoxes() const { return numberBoxes_; }

    // The controls in their focus order: the option buttons, then the sliders and number boxes.
    QList<QWidget*> targetControls() const;
    QList<QWidget*> channelControls() const;

signals:
    // A text for the status line.
    void statusText(const QString& text);

private:
    void createControls();
    void wireControls();
    void onTargetSelected(Target target);
    void onSliderChanged(Channel channel);
    void onNumberBoxChanged(Channel channel);
    void onTyped(const QLineEdit* box);

    PaletteDocument& document_;
    std::optional<Target> selected_;
    // Set while the controls show what a command changed: their handlers do nothing then.
    bool showing_ = false;
    // The number box being typed into, and the key its edits join under.
    const QLineEdit* typingIn_ = nullptr;
    quint64 typingKey_ = 0;
    quint64 nextTypingKey_ = 1;
    std::array<QRadioButton*, kTargets.size()> targetButtons_{};
    QFrame* lbbc_ = nullptr;
    std::array<QLabel*, kTargets.size()> swatchLabels_{}; // none for Background
    std::array<QScrollBar*, kChannels.size()> sliders_{};
    std::array<QLineEdit*, kChannels.size()> numberBoxes_{};
};

} // namespace tintory
