// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Edit > Undo and Redo of frmMain: the two menu items on the palette document's history
// (main_window/palette_document.h), which holds the steps. The items are enabled while there is a
// step to undo or to redo; Redo answers both platforms' keys; and the keys typed into a number
// box or the style text reach the items rather than the box's own undo.

#include <QList>
#include <QObject>

#include <array>

class QAction;
class QLineEdit;
class QPlainTextEdit;
class QUndoStack;

namespace tintory {

// The items, and the text boxes whose keys of Undo and Redo they take.
struct EditControls {
    std::array<QLineEdit*, 3> numberBoxes{};
    QPlainTextEdit* styleText = nullptr;
    QAction* undo = nullptr;
    QAction* redo = nullptr;
};

class EditHistory : public QObject {
    Q_OBJECT
public:
    EditHistory(QUndoStack& steps, const EditControls& controls, QObject* parent);

    // Undo and Redo, whose keys reach the history wherever these items are added.
    QList<QAction*> actions() const { return {controls_.undo, controls_.redo}; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const EditControls controls_;
};

} // namespace tintory
