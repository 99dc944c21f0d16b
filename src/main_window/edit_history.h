// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Edit > Undo and Redo of frmMain. Each step holds the palette and the hover style as they stood
// before and after one edit of the user's; undoing or redoing it sets them again through the
// window's own controls (a target's option button and the three sliders, the decoration boxes,
// the weight list), so that the swatches, the texts and the cascades follow as for any edit.
//
// The window regenerates its texts after every change, the nested changes of a cascade
// included, so the history looks at the state on each regeneration and folds the changes of one
// edit into one step:
//   - a slider changes once per drag (on release), key or track click: one change, one step;
//   - a decoration box runs its handler and cascade between its pressed and released: one step;
//   - the typing in one number box is one step until another control is used or the focus moves;
//   - a command's changes run inside runAsOneStep, which records once, when they are done.
// Choosing a target stores the sliders' values back unchanged, so it makes no step.
//
// It sees the window as a ColourEditor, and the controls of an edit as the window hands them over;
// it listens to them and sets them as a user would, and keeps no copy of what they hold between
// edits beyond the state of its last step.

#include "main_window/colour_editor.h"
#include "model/colour_targets.h"
#include "model/hover_style.h"

#include <QObject>
#include <QUndoStack>

#include <array>
#include <functional>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QScrollBar;

namespace tintory {

// The controls whose use begins or ends an edit, and the two menu items of the history.
struct EditControls {
    std::array<QScrollBar*, kChannels.size()> sliders{};
    std::array<QLineEdit*, kChannels.size()> numberBoxes{};
    std::array<QCheckBox*, kDecorations.size()> decorationBoxes{}; // by Decoration
    QComboBox* weightList = nullptr;
    QPlainTextEdit* styleText = nullptr;
    QAction* undo = nullptr;
    QAction* redo = nullptr;
};

// What a step takes the window back or forth to.
struct EditState {
    ColourModel colours;
    HoverStyle style;
    std::array<bool, kDecorations.size()> ticked{}; // the decoration boxes, by Decoration
    int weightIndex = -1;                           // the weight list's entry; -1 for none chosen
    // The target selected when the state was taken. It is no part of the edit: restoring a step
    // that changed several targets ends on this one when it is among them.
    std::optional<Target> selected;
};

// Equal palettes, hover styles and style controls; the selected target is not compared.
bool SameEdit(const EditState& a, const EditState& b);

class EditHistory : public QObject {
    Q_OBJECT
public:
    // Starts from the editor's state as it stands, with nothing to undo. The two menu items run
    // Undo and Redo and are enabled while there is a step to undo or to redo.
    EditHistory(ColourEditor& editor, const EditControls& controls, QObject* parent);
    ~EditHistory() override;

    // Undo and Redo, whose keys reach the history wherever these items are added.
    QList<QAction*> actions() const { return {controls_.undo, controls_.redo}; }

    // Runs the change and records all it did as one step. Inside another such change, or while a
    // step is being restored, it only runs it.
    void runAsOneStep(const std::function<void()>& change);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Step;

    void wireControls();
    EditState capture() const;
    void onRegenerated();
    void record(quint64 joinKey);
    void restore(const EditState& state);
    void restoreColours(const EditState& state);
    void restoreStyle(const EditState& state);

    // The edit that is going on, and the key its changes join under: 0 while each change is a
    // step of its own.
    void beginTyping(const QLineEdit* box);
    void beginClick();
    void endEdit();

    ColourEditor& editor_;
    const EditControls controls_;
    QUndoStack stack_;
    EditState recorded_; // the state at the end of the last step, or at the start
    bool restoring_ = false;
    int commandDepth_ = 0;
    quint64 joinKey_ = 0;
    quint64 nextJoinKey_ = 1;
    const QLineEdit* typingIn_ = nullptr;
};

} // namespace tintory
