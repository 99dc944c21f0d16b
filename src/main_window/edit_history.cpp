// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/edit_history.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QUndoStack>

namespace tintory {

EditHistory::EditHistory(QUndoStack& steps, const EditControls& controls, QObject* parent)
    : QObject(parent), controls_(controls) {
    for (QLineEdit* box : controls_.numberBoxes) {
        box->installEventFilter(this);
    }
    controls_.styleText->installEventFilter(this);

    // Redo answers both platforms' keys.
    controls_.redo->setShortcuts({controls_.redo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(controls_.undo, &QAction::triggered, &steps, &QUndoStack::undo);
    connect(controls_.redo, &QAction::triggered, &steps, &QUndoStack::redo);
    connect(&steps, &QUndoStack::canUndoChanged, controls_.undo, &QAction::setEnabled);
    connect(&steps, &QUndoStack::canRedoChanged, controls_.redo, &QAction::setEnabled);
    controls_.undo->setEnabled(steps.canUndo());
    controls_.redo->setEnabled(steps.canRedo());
}

bool EditHistory::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) {
        return false;
    }
    const QKeySequence keys(static_cast<QKeyEvent*>(event)->keyCombination());
    const bool undoKey = controls_.undo->shortcuts().contains(keys);
    if (!undoKey && !controls_.redo->shortcuts().contains(keys)) {
        return false;
    }
    if (watched == controls_.styleText) {
        // What the user typed into the style text is taken back there first, as in any text
        // area; a regeneration clears that text's own history.
        const QTextDocument* document = controls_.styleText->document();
        if (undoKey ? document->isUndoAvailable() : document->isRedoAvailable()) {
            return false;
        }
    }
    // A number box's own undo would take back characters that its handler rewrites anyway: the
    // keys go to the menu items, and do nothing while those are disabled.
    event->ignore();
    return true;
}

} // namespace tintory
