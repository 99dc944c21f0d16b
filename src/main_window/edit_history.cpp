// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/edit_history.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QUndoCommand>

#include <algorithm>
#include <tuple>
#include <vector>

namespace tintory {
namespace {

bool SameColours(const ColourModel& a, const ColourModel& b) {
    for (const TargetInfo& target : kTargets) {
        for (const ChannelField field : target.fields) {
            if (a.*field != b.*field) {
                return false;
            }
        }
    }
    for (const ChannelInfo& channel : kChannels) {
        if (a.*channel.hoverHex != b.*channel.hoverHex) {
            return false;
        }
    }
    return true;
}

// All ten fields: the semicolons and the prefix as well as the keywords, so that a restored
// style also goes on from there as the one it restores would.
auto Fields(const HoverStyle& s) {
    return std::tie(s.fontweight, s.textdec, s.sUL, s.sLT, s.sOL, s.sB, s.sN, s.nCSS, s.semicolon,
                    s.semicolon2);
}

bool SameStyle(const HoverStyle& a, const HoverStyle& b) {
    return Fields(a) == Fields(b);
}

} // namespace

bool SameEdit(const EditState& a, const EditState& b) {
    return SameColours(a.colours, b.colours) && SameStyle(a.style, b.style) &&
           a.ticked == b.ticked && a.weightIndex == b.weightIndex;
}

// One step: the states before and after it. The stack runs redo() as it takes a step, which is
// done already by then, so the first redo() does nothing.
class EditHistory::Step : public QUndoCommand {
public:
    Step(EditHistory& history, EditState before, EditState after, quint64 joinKey)
        : history_(history), before_(std::move(before)), after_(std::move(after)),
          joinKey_(joinKey) {}

    // The changes of one edit share a key and join into the step they began; key 0 joins none.
    int id() const override { return joinKey_ == 0 ? -1 : kJoining; }

    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const Step*>(other);
        if (next->joinKey_ != joinKey_) {
            return false;
        }
        after_ = next->after_;
        // Typing that came back to the value it started from is no step: the stack drops it.
        setObsolete(SameEdit(before_, after_));
        return true;
    }

    void undo() override { history_.restore(before_); }

    void redo() override {
        if (!taken_) {
            taken_ = true;
            return;
        }
        history_.restore(after_);
    }

private:
    static constexpr int kJoining = 1;

    EditHistory& history_;
    EditState before_;
    EditState after_;
    quint64 joinKey_;
    bool taken_ = false;
};

EditHistory::EditHistory(ColourEditor& editor, const EditControls& controls, QObject* parent)
    : QObject(parent), editor_(editor), controls_(controls) {
    recorded_ = capture();
    wireControls();
}

EditHistory::~EditHistory() = default;

void EditHistory::wireControls() {
    editor_.onRegenerated(this, [this] { onRegenerated(); });

    // Where an edit begins or ends, told by the signals that only a user's action sends.
    for (QScrollBar* slider : controls_.sliders) {
        // Sent just before a slider takes the value of a drag, a key, a track click or the wheel.
        connect(slider, &QAbstractSlider::actionTriggered, this, &EditHistory::endEdit);
    }
    for (QLineEdit* box : controls_.numberBoxes) {
        // Sent for typing only, and before the box's own handler runs on the new text.
        connect(box, &QLineEdit::textEdited, this, [this, box] { beginTyping(box); });
        box->installEventFilter(this);
    }
    for (QCheckBox* box : controls_.decorationBoxes) {
        // A click, by the mouse or the space key, toggles the box between these two.
        connect(box, &QAbstractButton::pressed, this, &EditHistory::beginClick);
        connect(box, &QAbstractButton::released, this, &EditHistory::endEdit);
    }
    connect(controls_.weightList, &QComboBox::currentIndexChanged, this, &EditHistory::endEdit);
    connect(qApp, &QApplication::focusChanged, this, &EditHistory::endEdit);
    controls_.styleText->installEventFilter(this);

    // Redo answers both platforms' keys.
    controls_.redo->setShortcuts({controls_.redo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(controls_.undo, &QAction::triggered, &stack_, &QUndoStack::undo);
    connect(controls_.redo, &QAction::triggered, &stack_, &QUndoStack::redo);
    connect(&stack_, &QUndoStack::canUndoChanged, controls_.undo, &QAction::setEnabled);
    connect(&stack_, &QUndoStack::canRedoChanged, controls_.redo, &QAction::setEnabled);
    controls_.undo->setEnabled(stack_.canUndo());
    controls_.redo->setEnabled(stack_.canRedo());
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

EditState EditHistory::capture() const {
    EditState state{.colours = editor_.colourModel(),
                    .style = editor_.hoverStyle(),
                    .weightIndex = controls_.weightList->currentIndex(),
                    .selected = editor_.selectedTarget()};
    for (std::size_t i = 0; i < controls_.decorationBoxes.size(); ++i) {
        state.ticked[i] = controls_.decorationBoxes[i]->isChecked();
    }
    return state;
}

void EditHistory::onRegenerated() {
    if (restoring_ || commandDepth_ > 0) {
        return;
    }
    record(joinKey_);
}

void EditHistory::record(quint64 joinKey) {
    EditState now = capture();
    if (SameEdit(now, recorded_)) {
        return; // regenerated without a change, as choosing a target does
    }
    auto* step = new Step(*this, std::move(recorded_), now, joinKey);
    recorded_ = std::move(now);
    stack_.push(step);
}

void EditHistory::runAsOneStep(const std::function<void()>& change) {
    if (restoring_ || commandDepth_ > 0) {
        change();
        return;
    }
    endEdit();
    recorded_.selected = editor_.selectedTarget();
    {
        ++commandDepth_;
        const auto leave = qScopeGuard([this] { --commandDepth_; });
        change();
    }
    record(0);
}

void EditHistory::restore(const EditState& state) {
    endEdit();
    {
        const QScopedValueRollback<bool> restoring(restoring_, true);
        restoreColours(state);
        restoreStyle(state);
    }
    recorded_ = capture();
    Q_ASSERT(SameEdit(recorded_, state));
}

void EditHistory::restoreColours(const EditState& state) {
    std::vector<Target> changed;
    for (const Target target : kAllTargets) {
        if (ColourOf(editor_.colourModel(), target) != ColourOf(state.colours, target)) {
            changed.push_back(target);
        }
    }
    // The target that was selected at that end of the step goes last, so that it stays selected.
    std::stable_partition(changed.begin(), changed.end(),
                          [&state](Target target) { return target != state.selected; });
    for (const Target target : changed) {
        editor_.setTargetColour(target, ColourOf(state.colours, target));
    }
}

void EditHistory::restoreStyle(const EditState& state) {
    // Boxes off first, then on. Their handlers run the cascades as for clicks: ticking a line
    // unticks "none", ticking "none" unticks the lines, so the boxes end as the state has them.
    for (const bool on : {false, true}) {
        for (std::size_t i = 0; i < controls_.decorationBoxes.size(); ++i) {
            if (state.ticked[i] == on && controls_.decorationBoxes[i]->isChecked() != on) {
                controls_.decorationBoxes[i]->setChecked(on);
            }
        }
    }
    if (controls_.weightList->currentIndex() != state.weightIndex) {
        if (state.weightIndex >= 0) {
            editor_.chooseWeight(controls_.weightList->itemText(state.weightIndex).toStdString());
        } else {
            controls_.weightList->setCurrentIndex(-1);
        }
    }
    // No control takes a chosen weight back, so before the first choice the list only shows no
    // entry: the style's fields are set as they were, and the texts made anew from them.
    if (!SameStyle(editor_.hoverStyle(), state.style)) {
        editor_.setHoverStyle(state.style);
    }
}

void EditHistory::beginTyping(const QLineEdit* box) {
    if (typingIn_ != box) {
        joinKey_ = nextJoinKey_++;
        typingIn_ = box;
    }
}

void EditHistory::beginClick() {
    joinKey_ = nextJoinKey_++;
    typingIn_ = nullptr;
}

void EditHistory::endEdit() {
    joinKey_ = 0;
    typingIn_ = nullptr;
}

} // namespace tintory
