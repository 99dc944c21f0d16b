// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The contrast check: every pair of page colours that matters, with its contrast ratio and a
// verdict in words, kept current as the main window's texts are made anew. Drawn in the
// system's colours, whatever the page's are, so that a bad palette cannot hide the report.

#include "model/contrast.h"

#include <QWidget>

#include <array>

class QLabel;

namespace tintory {

class FrmMain;

class FrmContrast : public QWidget {
    Q_OBJECT
public:
    explicit FrmContrast(FrmMain* owner);

    void refresh();

private:
    static constexpr int kRows = static_cast<int>(kContrastRows);

    FrmMain* owner_;
    std::array<QLabel*, kRows> pairs_{};
    std::array<QLabel*, kRows> ratios_{};
    std::array<QLabel*, kRows> verdicts_{};
    QLabel* hoverCue_ = nullptr;
};

} // namespace tintory
