// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The contrast check: every pair of page colours that matters, with its contrast ratio, a
// verdict in words and, for text on the background, the APCA contrast of the WCAG 3 drafts; a
// Fix for each pair that fails AA, and the palette as readers with a colour-vision deficiency see
// it. Kept current as the main window's texts are made anew, but only while it is shown. Drawn
// in the system's colours, whatever the page's are, so that a bad palette cannot hide the report;
// only the sample shows the page colours.

#include "colour/colour_vision.h"
#include "model/contrast.h"

#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace tintory {

class FrmMain;

class FrmContrast : public QWidget {
    Q_OBJECT
public:
    explicit FrmContrast(FrmMain* owner);

    // The report made anew from the main window's palette, as the chosen view shows it.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    static constexpr int kRows = static_cast<int>(kContrastRows);

    struct RowCells {
        QLabel* pair = nullptr;
        QLabel* ratio = nullptr;
        QLabel* verdict = nullptr;
        QLabel* apca = nullptr;
        QLabel* apcaUse = nullptr;
        QPushButton* fix = nullptr;
    };

    // What one fix did, for the sentence under the table.
    struct Applied {
        int row;
        Rgb colour;
        std::vector<int> leftFailing; // rows of the colour that no lightness passes with the row
        bool normalOnly;              // nothing passes the row for the chosen view as well
    };

    void createViewList();
    void createTable();
    void createFixAll();
    void createSample();
    void createNotes();

    void onEdited();
    Vision vision() const;
    ContrastReport reportAsSeen() const;
    void onFix(int row);
    void onFixAll();
    std::optional<Applied> fixRow(int row);
    void tellFixes(const std::vector<Applied>& applied);

    FrmMain* owner_;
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
};

} // namespace tintory
