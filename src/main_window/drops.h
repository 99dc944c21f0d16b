// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pages, style sheets and colours dropped on the main window. A file (from a file manager, or a
// browser's address of a page on this computer) opens as File > Open opens it; a colour (Qt's,
// KDE's and GTK's colour choosers drag application/x-color, anything else a colour text as Paste
// Color reads it) sets the selected target's colour as one step of the history. The style sheet
// box takes a dropped text as any text box does, but a file dropped on it opens too, rather than
// its address being typed into the style sheet.
//
// A drop that cannot be used is refused as the drag enters, so the pointer shows it before the
// user lets go.

#include "colour/srgb.h"

#include <QObject>
#include <QString>

#include <optional>
#include <variant>

class QMimeData;

namespace tintory {

class FrmMain;
class TextArea;

// What a drop brings: a page to open, or a colour.
using DroppedThing = std::variant<QString, Rgb>;

// The first local file of the drop, else its opaque colour; texts are read as colours only where
// the place takes no text of its own.
std::optional<DroppedThing> ReadDrop(const QMimeData& data, bool textIsColour);

class DropTarget : public QObject {
    Q_OBJECT
public:
    // Watches the window and both text areas, and is the window's child.
    DropTarget(FrmMain& window, TextArea& txtBody, TextArea& txtCSS);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FrmMain& window_;
    QObject* cssViewport_;
};

} // namespace tintory
