// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The palette document: the one object that holds what the main window edits (the colour model
// and the hover style state, model/palette_state.h), with Edit > Undo and Redo as Qt undo
// commands on it. The windows are its views: they show it when it says it changed, and send
// their edits to it.
//
// Two kinds of change reach it:
//   - A command (New, Open, Undo, Redo, Paste Color, Pick Color, Choose Color, Fix, Fix All)
//     hands over the whole state it leads to: change(). The document stores it, sends changed()
//     once, and records one step of the history.
//   - A user's hand on one control runs that control's handler, and the handlers of the controls
//     it sets in code, nested, as they always have; each handler opens a HandEdit, changes the
//     state through it and says when its change is complete (notify(), one changed() each, as
//     each handler makes the texts anew). The outermost HandEdit records one step when it ends:
//     a cascade is one step, and the steps of one typing session share a key and join.
//
// changed() carries what changed, where it came from and, for a command or a step of the
// history, which target the window is to show selected afterwards.
//
// The document also tells which of the two schemes the window edits (editedScheme()). Switching
// it is no change of the palette and no step. A step taken back or forth whose colours come back
// in the other scheme alone switches the window to that scheme, as it shows the target whose
// colour comes back.

#include "model/palette_state.h"

#include <QObject>
#include <QUndoStack>

#include <array>
#include <functional>
#include <optional>

namespace tintory {

struct PaletteChange {
    enum class Origin { Hand, Command, Undo, Redo };
    Origin origin = Origin::Hand;
    // The state before the change (for a hand edit: at the handler's last notification).
    const PaletteState* before = nullptr;
    std::array<bool, kTargets.size()> colours{}; // the targets whose colour changed, by TargetIndex
    std::array<bool, kTargets.size()> darkColours{}; // the same in the dark scheme, as it shows
    bool style = false;                              // the hover style changed
    // For all but the hand: the target to show selected afterwards; none: the selection stays.
    std::optional<Target> select;
    // File > New: the sliders move only as selecting the Text target moves them, to its colour
    // before the reset.
    bool reset = false;

    // Of the light scheme.
    bool coloursChanged() const;
    int targetsChanged() const;
    // Of either scheme.
    const std::array<bool, kTargets.size()>& coloursOf(Scheme scheme) const;
    int targetsChanged(Scheme scheme) const;
};

// What the window shows of a command besides the new state.
struct PaletteCommand {
    std::optional<Target> select; // the target it shows selected; none: the selection stays
    bool reset = false;           // File > New
};

class PaletteDocument : public QObject {
    Q_OBJECT
public:
    // Starts with every channel 0 and every text empty, as the window's fields are created.
    explicit PaletteDocument(QObject* parent = nullptr);
    ~PaletteDocument() override;

    const PaletteState& state() const { return state_; }
    const ColourModel& colours() const { return state_.colours; }
    const HoverStyle& style() const { return state_.style; }
    PagePalette palette() const { return PaletteOf(state_.colours, state_.style); }

    // The scheme the window edits and shows in its sliders, number boxes and swatches; Light
    // at first. Setting another sends editedSchemeChanged() and changes nothing else.
    Scheme editedScheme() const { return scheme_; }
    void setEditedScheme(Scheme scheme);
    // A target's colour in the edited scheme.
    Rgb editedColour(Target target) const { return ColourOf(state_, scheme_, target); }

    // What the command changes: the state it leads to, in one step of the history (none where
    // it changes nothing), and one changed() in any case, so that the window shows the command's
    // target.
    void change(const PaletteState& next, const PaletteCommand& command = {});

    // A user's hand on a control: opened by each handler for its own change, nested ones inside
    // the handler that set their controls. Not copied, not moved: it lives in the handler.
    class HandEdit {
    public:
        HandEdit(PaletteDocument& document, quint64 joinKey);
        ~HandEdit();
        HandEdit(const HandEdit&) = delete;
        HandEdit& operator=(const HandEdit&) = delete;
        // The state the handler changes in place.
        PaletteState& state() { return document_.state_; }
        // The handler's change is complete: changed() now, and the texts are made anew.
        void notify();

    private:
        PaletteDocument& document_;
    };
    // joinKey 0: the edit is a step of its own; edits with the same other key join into the step
    // they began, as long as nothing else was recorded in between.
    HandEdit handEdit(quint64 joinKey = 0) { return HandEdit(*this, joinKey); }

    // The history. The window's selected target is kept with each end of a step, so that taking
    // the step back or forth can show the target whose colour comes back.
    QUndoStack& history() { return history_; }
    void setSelectionSource(std::function<std::optional<Target>()> selected);

signals:
    void changed(const PaletteChange& change);
    // After the changed() of a step of the history that switches the scheme, where it does so.
    void editedSchemeChanged(Scheme scheme);

private:
    class Step;

    void store(const PaletteState& next, PaletteChange::Origin origin,
               std::optional<Target> select = std::nullopt, bool reset = false);
    void restore(const PaletteState& state, std::optional<Target> selected,
                 PaletteChange::Origin origin);
    std::optional<Target> selected() const;
    void push(PaletteState before, std::optional<Target> selectedBefore, quint64 joinKey);

    PaletteState state_;
    Scheme scheme_ = Scheme::Light;
    PaletteState notified_; // the state at the last changed()
    QUndoStack history_;
    std::function<std::optional<Target>()> selection_;
    bool restoring_ = false;
    // The open hand edits, and the outermost's state and selection when it opened.
    int handDepth_ = 0;
    quint64 handKey_ = 0;
    PaletteState handBefore_;
    std::optional<Target> handSelected_;
};

} // namespace tintory
