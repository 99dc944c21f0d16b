// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the windows beside the editor see of it: the page's palette and hover style, a target's
// colour set as the user would set it, a change run as one step of the history, and a call each
// time the texts are made anew. frmMain is the one editor; the contrast check and the edit history
// know it only through this, so that each can be read (and tried) without the whole window.

#include "model/colour_targets.h"
#include "model/hover_style.h"

#include <QList>
#include <QMetaObject>

#include <functional>
#include <optional>
#include <string_view>

class QAction;
class QObject;

namespace tintory {

class ColourEditor {
public:
    ColourEditor() = default;
    ColourEditor(const ColourEditor&) = delete;
    ColourEditor& operator=(const ColourEditor&) = delete;

    virtual const ColourModel& colourModel() const = 0;
    virtual const HoverStyle& hoverStyle() const = 0;
    // The target whose channels the sliders show; none before the first is chosen.
    virtual std::optional<Target> selectedTarget() const = 0;

    // Sets a target's colour as a user would: its option button, then the three sliders, so that
    // every cascade runs as for the user's own change.
    virtual void setTargetColour(Target target, const Rgb& colour) = 0;
    // Puts the hover style's fields back as they were and makes the texts anew from them; for what
    // no control takes back (the list shows no weight before the first is chosen).
    virtual void setHoverStyle(const HoverStyle& style) = 0;
    // Chooses the weight in the weight list as the user does, so that its handler runs.
    virtual void chooseWeight(std::string_view weight) = 0;
    // Runs the changes of a command as one step of the history.
    virtual void runAsOneStep(const std::function<void()>& change) = 0;

    // Calls the handler each time both texts have been made anew from the model, directly, inside
    // the edit that made them; until the connection is broken or the receiver goes.
    virtual QMetaObject::Connection onRegenerated(QObject* receiver,
                                                  std::function<void()> handler) = 0;
    // Edit > Undo and Redo, so that their keys reach the history from any window of the editor.
    virtual QList<QAction*> historyActions() const = 0;

protected:
    ~ColourEditor() = default;
};

} // namespace tintory
