// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The contrast check: every pair of page colours that matters, with its contrast ratio, a
// verdict in words and, for text on the background, the APCA contrast of the WCAG 3 drafts; a
// Fix for each pair that fails AA, and the palette as readers with a colour-vision deficiency see
// it. Both schemes of the page side by side, Light and then Dark, each with its own Fix buttons,
// Fix All and sample; a fix changes the scheme of its column only. While the page has no dark
// scheme of its own, the Dark column shows the light colours that a dark scheme follows, and
// says so. A view of the palette document (main_window/palette_document.h): kept current as the
// document changes, but only while it is shown; its fixes are changes of the document, each
// Fix and each Fix All one step of the history, chosen by the model (model/contrast_fixes.h). Drawn
// in the system's colours, whatever the page's are, so that a bad palette cannot hide the report;
// only the sample shows the page colours.
//
// A window of its own beside the main window, which it never covers where the screen has room,
// and never larger than the screen: what does not fit scrolls. Its owner is its transient parent,
// so that a compositor that places windows itself (Wayland) knows where it belongs. The main
// window's shortcut keys (New, Open, Undo, Contrast Check, ...) answer here too.

#include "colour/colour_vision.h"
#include "model/contrast.h"
#include "model/contrast_fixes.h"
#include "model/palette_state.h"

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

// Where the owner's frame goes so that a window whose frame has the given size stands beside it,
// where the screen is wide enough for both side by side but neither side of the owner has room
// where it is: moved left or right as little as that takes, and never off the available area.
// Anywhere else the owner's own place.
QPoint MakeRoomBeside(const QRect& owner, const QSize& size, const QRect& available);

class FrmContrast : public QWidget {
    Q_OBJECT
public:
    // A window of the owner's, reporting on the owner's document. The owner's menu items given
    // answer their shortcut keys here too.
    FrmContrast(PaletteDocument& document, const QList<QAction*>& shortcuts, QWidget* owner);

    // The report made anew from the main window's palette, as the chosen view shows it.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kRows = static_cast<int>(kContrastRows);

    static constexpr std::size_t kSchemes = 2;
    static constexpr std::size_t SchemeIndex(ColourScheme scheme) {
        return static_cast<std::size_t>(scheme);
    }

    // A row's cells in one scheme's column.
    struct SchemeCells {
        QLabel* ratio = nullptr;
        QLabel* verdict = nullptr;
        QLabel* apca = nullptr;
        QLabel* apcaUse = nullptr;
        QPushButton* fix = nullptr;
    };
    struct RowCells {
        QLabel* number = nullptr;
        QLabel* pair = nullptr;
        std::array<SchemeCells, kSchemes> schemes{}; // by SchemeIndex
    };
    // What a scheme's column has besides its rows.
    struct SchemeParts {
        QLabel* heading = nullptr; // over its columns
        QPushButton* fixAll = nullptr;
        QLabel* sampleHeading = nullptr;
        QFrame* sample = nullptr;
        std::array<QLabel*, kTargets.size()> sampleCaptions{}; // none for Background
        QLabel* hoverCue = nullptr;
    };

    void createViewList();
    void createTable();
    void createFixStatus();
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
    // The scheme's colours as the document holds them (the dark scheme's follow the light one's
    // until it has its own), and its report as the chosen view sees them.
    SchemeColours colours(ColourScheme scheme) const;
    ContrastReport reportAsSeen(ColourScheme scheme) const;
    void refreshScheme(ColourScheme scheme);
    void onFix(ColourScheme scheme, int row);
    void onFixAll(ColourScheme scheme);
    void applyFixes(ColourScheme scheme, const std::vector<PlannedFix>& fixes,
                    const SchemeColours& colours);
    void tellFixes(ColourScheme scheme, const std::vector<PlannedFix>& applied);

    PaletteDocument& document_;
    QWidget* content_ = nullptr; // what the scroll area shows: all but the Close button
    QScrollArea* scroll_ = nullptr;
    QVBoxLayout* layout_ = nullptr;
    QComboBox* cbViewAs_ = nullptr;
    std::array<RowCells, kRows> cells_{};
    std::array<SchemeParts, kSchemes> parts_{}; // by SchemeIndex
    QLabel* fixStatus_ = nullptr;
    QMetaObject::Connection following_;
    bool fixing_ = false;
    bool placed_ = false; // placed beside the owner once; after that it is the user's to move
    int corrections_ = 0; // places taken again as the window system framed the window
    QMargins placedFor_;  // the frame it was last placed for
};

} // namespace tintory
