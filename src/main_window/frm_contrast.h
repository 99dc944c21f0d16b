// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The contrast check: every pair of page colours that matters, with its contrast ratio, a
// verdict in words and, for text on the background, the APCA contrast of the WCAG 3 drafts; a
// Fix for each pair that fails AA, and the palette as readers with a colour-vision deficiency see
// it. A view of the palette document (main_window/palette_document.h): kept current as the
// document changes, but only while it is shown; its fixes are changes of the document, each
// Fix and each Fix All one step of the history, chosen by the model (model/contrast_fixes.h). Drawn
// in the system's colours, whatever the page's are, so that a bad palette cannot hide the report;
// only the sample shows the page colours.
//
// A window of its own beside the main window, which it never covers where the screen has room,
// and never larger than the screen: what does not fit scrolls. Its owner is its transient parent,
// so that a compositor that places windows itself (Wayland) knows where it belongs. Undo and Redo
// of the main window answer their keys here too.

#include "colour/colour_vision.h"
#include "model/contrast.h"
#include "model/contrast_fixes.h"

#include <QList>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace tintory {

class PaletteDocument;

// Where a window whose frame has the given size goes beside the owner's frame, within the
// screen's available area: its frame's top left. On the right, else the left, else below, else
// above, level with the owner's top (or left) edge as far as the screen allows; where none of
// these has room, the place within the screen that covers the least of the owner.
QPoint PlaceBeside(const QRect& owner, const QSize& size, const QRect& available);

class FrmContrast : public QWidget {
    Q_OBJECT
public:
    // A window of the owner's, reporting on the owner's document. The owner's Undo and Redo
    // items answer their keys here too.
    FrmContrast(PaletteDocument& document, const QList<QAction*>& history, QWidget* owner);

    // The report made anew from the main window's palette, as the chosen view shows it.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kRows = static_cast<int>(kContrastRows);

    struct RowCells {
        QLabel* number = nullptr;
        QLabel* pair = nullptr;
        QLabel* ratio = nullptr;
        QLabel* verdict = nullptr;
        QLabel* apca = nullptr;
        QLabel* apcaUse = nullptr;
        QPushButton* fix = nullptr;
    };

    void createViewList();
    void createTable();
    void createFixAll();
    void createSample();
    void createNotes();
    void createCloseButton();

    // The window's frame as the window system reports it, or the owner's while it has none yet.
    QMargins frameMargins() const;
    // The size the report asks for, within the screen; then its place beside the owner.
    void fitToScreen();
    void placeBesideOwner();

    void onEdited();
    Vision vision() const;
    ContrastReport reportAsSeen() const;
    void onFix(int row);
    void onFixAll();
    void applyFixes(const std::vector<PlannedFix>& fixes, const ColourModel& colours);
    void tellFixes(const std::vector<PlannedFix>& applied);

    PaletteDocument& document_;
    QWidget* content_ = nullptr; // what the scroll area shows: all but the Close button
    QScrollArea* scroll_ = nullptr;
    QVBoxLayout* layout_ = nullptr;
    QComboBox* cbViewAs_ = nullptr;
    std::array<RowCells, kRows> cells_{};
    QPushButton* cmdFixAll_ = nullptr;
    QLabel* fixStatus_ = nullptr;
    QFrame* sample_ = nullptr;
    std::array<QLabel*, kTargets.size()> sampleCaptions_{}; // none for Background
    QLabel* hoverCue_ = nullptr;
    QMetaObject::Connection following_;
    bool fixing_ = false;
    bool placed_ = false; // placed beside the owner once; after that it is the user's to move
    int corrections_ = 0; // places taken again as the window system framed the window
    QMargins placedFor_;  // the frame it was last placed for
};

} // namespace tintory
