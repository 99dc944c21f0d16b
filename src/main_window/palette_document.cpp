// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/palette_document.h"

#include <QScopedValueRollback>
#include <QUndoCommand>

#include <algorithm>

namespace tintory {

bool PaletteChange::coloursChanged() const {
    return targetsChanged() > 0;
}

int PaletteChange::targetsChanged() const {
    return targetsChanged(Scheme::Light);
}

const std::array<bool, kTargets.size()>& PaletteChange::coloursOf(Scheme scheme) const {
    return scheme == Scheme::Dark ? darkColours : colours;
}

int PaletteChange::targetsChanged(Scheme scheme) const {
    const auto& changed = coloursOf(scheme);
    return static_cast<int>(std::count(changed.begin(), changed.end(), true));
}

// One step: the states before and after it, and the target selected at each end. The stack runs
// redo() as it takes a step, which is done already by then, so the first redo() does nothing.
class PaletteDocument::Step : public QUndoCommand {
public:
    struct End {
        PaletteState state;
        std::optional<Target> selected;
    };

    Step(PaletteDocument& document, End before, End after, quint64 joinKey)
        : document_(document), before_(std::move(before)), after_(std::move(after)),
          joinKey_(joinKey) {}

    int id() const override { return joinKey_ == 0 ? -1 : kJoining; }

    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const Step*>(other);
        if (next->joinKey_ != joinKey_) {
            return false;
        }
        after_ = next->after_;
        // Typing that came back to the value it started from is no step: the stack drops it.
        setObsolete(SameState(before_.state, after_.state));
        return true;
    }

    void undo() override {
        document_.restore(before_.state, before_.selected, PaletteChange::Origin::Undo);
    }

    void redo() override {
        if (!taken_) {
            taken_ = true;
            return;
        }
        document_.restore(after_.state, after_.selected, PaletteChange::Origin::Redo);
    }

private:
    static constexpr int kJoining = 1;

    PaletteDocument& document_;
    End before_;
    End after_;
    quint64 joinKey_;
    bool taken_ = false;
};

PaletteDocument::PaletteDocument(QObject* parent) : QObject(parent) {}

PaletteDocument::~PaletteDocument() {
    // The steps call back into the document: they go first.
    history_.clear();
}

void PaletteDocument::setSelectionSource(std::function<std::optional<Target>()> selected) {
    selection_ = std::move(selected);
}

void PaletteDocument::setEditedScheme(Scheme scheme) {
    if (scheme != scheme_) {
        scheme_ = scheme;
        emit editedSchemeChanged(scheme_);
    }
}

std::optional<Target> PaletteDocument::selected() const {
    return selection_ ? selection_() : std::nullopt;
}

void PaletteDocument::store(const PaletteState& next, PaletteChange::Origin origin,
                            std::optional<Target> select, bool reset) {
    const PaletteState before = notified_;
    PaletteChange change;
    change.origin = origin;
    change.select = select;
    change.reset = reset;
    state_ = next;
    // The prefix and the semicolon follow the count whenever the texts are made.
    NormaliseToCount(state_.style);
    for (const Target target : kAllTargets) {
        change.colours[TargetIndex(target)] =
            ColourOf(before.colours, target) != ColourOf(state_.colours, target);
        change.darkColours[TargetIndex(target)] =
            ColourOf(before, Scheme::Dark, target) != ColourOf(state_, Scheme::Dark, target);
    }
    change.style = !SameStyle(before.style, state_.style);
    change.before = &before;
    notified_ = state_;
    emit changed(change);
}

void PaletteDocument::change(const PaletteState& next, const PaletteCommand& command) {
    if (handDepth_ > 0 || restoring_) {
        // A command inside a handler (none does so today) joins the edit that runs it.
        store(next, PaletteChange::Origin::Hand);
        return;
    }
    const PaletteState before = state_;
    const std::optional<Target> selectedBefore = selected();
    store(next, PaletteChange::Origin::Command, command.select, command.reset);
    push(before, selectedBefore, 0);
}

void PaletteDocument::push(PaletteState before, std::optional<Target> selectedBefore,
                           quint64 joinKey) {
    if (SameState(before, state_)) {
        return; // no change, as choosing a target stores the sliders' values back unchanged
    }
    history_.push(
        new Step(*this, {std::move(before), selectedBefore}, {state_, selected()}, joinKey));
}

void PaletteDocument::restore(const PaletteState& state, std::optional<Target> selected,
                              PaletteChange::Origin origin) {
    // The edited scheme where any of its colours comes back, else the other where one of its
    // does: a step of the dark scheme shows the dark scheme again.
    const auto comesBack = [this, &state](Scheme scheme) {
        return ColoursOf(state_, scheme) != ColoursOf(state, scheme);
    };
    const Scheme other = scheme_ == Scheme::Light ? Scheme::Dark : Scheme::Light;
    const bool switching = !comesBack(scheme_) && comesBack(other);
    if (switching) {
        scheme_ = other;
    }
    // The target selected at this end of the step is shown when its colour comes back;
    // otherwise the last, in table order, whose colour comes back.
    const auto differs = [this, &state](Target target) {
        return ColourOf(state_, scheme_, target) != ColourOf(state, scheme_, target);
    };
    std::optional<Target> select;
    for (const Target target : kAllTargets) {
        if (differs(target)) {
            select = target;
        }
    }
    if (selected && select && differs(*selected)) {
        select = selected;
    }
    const QScopedValueRollback<bool> restoring(restoring_, true);
    store(state, origin, select);
    if (switching) {
        emit editedSchemeChanged(scheme_);
    }
}

PaletteDocument::HandEdit::HandEdit(PaletteDocument& document, quint64 joinKey)
    : document_(document) {
    if (document_.handDepth_++ == 0) {
        document_.handKey_ = joinKey;
        document_.handBefore_ = document_.state_;
        document_.handSelected_ = document_.selected();
    }
}

PaletteDocument::HandEdit::~HandEdit() {
    if (--document_.handDepth_ == 0 && !document_.restoring_) {
        document_.push(std::move(document_.handBefore_), document_.handSelected_,
                       document_.handKey_);
    }
}

void PaletteDocument::HandEdit::notify() {
    document_.store(document_.state_, PaletteChange::Origin::Hand);
}

} // namespace tintory
