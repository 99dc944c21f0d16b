// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The review of File > Apply Colors to Page: every change the command would make to the user's
// files, before any is written; each with its file, line, the text before and after, and what
// else it affects. Apply writes them all; Cancel (or Escape, or closing the window) writes
// nothing. A rule for the dark scheme alone says so in its "For" column.

#include "page_writing/page_writing.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;

namespace tintory {

class FrmApplyReview : public QDialog {
    Q_OBJECT
public:
    FrmApplyReview(const page_writing::Plan& plan, QWidget* owner);

    QTreeWidget* changeList() const { return lvwChanges_; }
    QPushButton* applyButton() const { return cmdApply_; }
    QPushButton* cancelButton() const { return cmdCancel_; }

private:
    QTreeWidget* lvwChanges_ = nullptr;
    QPushButton* cmdApply_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

} // namespace tintory
