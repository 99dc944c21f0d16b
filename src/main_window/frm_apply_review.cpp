// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/frm_apply_review.h"

#include "main_window/report_texts.h"
#include "widgets/twips.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tintory {
namespace {

// The plan's texts are taken as UTF-8.
QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

FrmApplyReview::FrmApplyReview(const page_writing::Plan& plan, QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmApplyReview"));
    setWindowTitle(tr("Apply Colors to Page"));
    auto* layout = new QVBoxLayout(this);
    // The margins and spacing are given in twips, like the windows' places, and converted to
    // pixels here.
    const int margin = TwipsToPixels(120);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(TwipsToPixels(90));

    // Only a count of exactly one reads "1 file"; any other count, 0 included, reads as "%1
    // files".
    const QString files =
        plan.files.size() == 1 ? tr("1 file") : tr("%1 files").arg(plan.files.size());
    auto* intro = new QLabel(tr("These changes make the page show the window's colors. Apply "
                                "writes them into %1, keeping the previous content of each "
                                "beside it with \"~\" after its name; Cancel writes nothing.")
                                 .arg(files),
                             this);
    intro->setObjectName(QStringLiteral("lblIntro"));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    // One row for each change of the plan, with six columns; the indices 0 to 5 below follow the
    // order of these header labels.
    lvwChanges_ = new QTreeWidget(this);
    lvwChanges_->setObjectName(QStringLiteral("lvwChanges"));
    lvwChanges_->setRootIsDecorated(false);
    lvwChanges_->setUniformRowHeights(true);
    lvwChanges_->setHeaderLabels(
        {tr("File"), tr("Line"), tr("For"), tr("Before"), tr("After"), tr("What else")});
    for (const page_writing::Change& change : plan.changes) {
        auto* row = new QTreeWidgetItem(lvwChanges_);
        // The File column shows only the file's name, and its tooltip gives the whole path.
        row->setText(0, QFileInfo(Utf8(change.path)).fileName());
        row->setToolTip(0, Utf8(change.path));
        row->setText(1, QString::number(change.line));
        row->setText(2, WordingText(change.what));
        // An empty "before" text means the change adds a line rather than replacing one, so
        // "(added)" is shown in its place.
        row->setText(3, change.before.empty() ? tr("(added)") : Utf8(change.before));
        row->setText(4, Utf8(change.after));
        row->setText(5, change.affects.empty() ? tr("nothing else") : WordingText(change.affects));
        // Each cell's tooltip repeats its full text, which a narrow column may cut off; column 0
        // keeps the full path instead of the short name.
        for (int column = 0; column < 6; ++column) {
            row->setToolTip(column, column == 0 ? Utf8(change.path) : row->text(column));
        }
    }
    // The last column, "What else", stretches to fill the width. Columns 0 to 4 are sized to fit
    // the rows, which is why this comes after the loop has added them.
    lvwChanges_->header()->setStretchLastSection(true);
    for (int column = 0; column < 5; ++column) {
        lvwChanges_->resizeColumnToContents(column);
    }
    // The stretch factor of 1 gives the list any height the dialog gains.
    layout->addWidget(lvwChanges_, 1);

    auto* buttons = new QDialogButtonBox(this);
    cmdApply_ = buttons->addButton(tr("&Apply"), QDialogButtonBox::AcceptRole);
    cmdApply_->setObjectName(QStringLiteral("cmdApply"));
    cmdCancel_ = buttons->addButton(QDialogButtonBox::Cancel);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    // Writing the user's files takes a deliberate choice: Enter alone does not.
    cmdApply_->setAutoDefault(false);
    // Cancel is the default button, so Enter alone writes nothing.
    cmdCancel_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The dialog opens at 9600 by 4800 twips, and its size grip lets the user enlarge it to read
    // long rows.
    resize(TwipSize(9600, 4800));
    setSizeGripEnabled(true);
}

} // namespace tintory
