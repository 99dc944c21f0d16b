// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/frm_contrast.h"

#include "main_window/frm_main.h"
#include "model/contrast.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tintory {
namespace {

// A plain widget that is a window reaches screen readers as a bare filler, so one opening would
// not be announced; the contrast window is presented to them as the window it is.
QAccessibleInterface* ContrastWindowAccessible(const QString&, QObject* object) {
    if (object != nullptr && object->metaObject() == &FrmContrast::staticMetaObject) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

} // namespace

FrmContrast::FrmContrast(FrmMain* owner) : QWidget(owner, Qt::Window), owner_(owner) {
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(&ContrastWindowAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setObjectName(QStringLiteral("frmContrast"));
    setWindowTitle(QStringLiteral("Contrast Check"));
    // The system's colours and font, not the main window's.
    setPalette(QApplication::palette());
    setFont(QApplication::font());

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    const QStringList headers{QStringLiteral("Colors"), QStringLiteral("Contrast"),
                              QStringLiteral("Verdict")};
    for (int column = 0; column < headers.size(); ++column) {
        auto* header = new QLabel(headers[column], this);
        QFont bold = header->font();
        bold.setBold(true);
        header->setFont(bold);
        grid->addWidget(header, 0, column);
    }
    for (int row = 0; row < kRows; ++row) {
        pairs_[row] = new QLabel(this);
        ratios_[row] = new QLabel(this);
        ratios_[row]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        verdicts_[row] = new QLabel(this);
        pairs_[row]->setObjectName(QStringLiteral("pair%1").arg(row));
        ratios_[row]->setObjectName(QStringLiteral("ratio%1").arg(row));
        verdicts_[row]->setObjectName(QStringLiteral("verdict%1").arg(row));
        grid->addWidget(pairs_[row], row + 1, 0);
        grid->addWidget(ratios_[row], row + 1, 1);
        grid->addWidget(verdicts_[row], row + 1, 2);
    }
    layout->addLayout(grid);

    auto* thresholds = new QLabel(
        QStringLiteral("Text and links on the background need 4.5:1 (AA) or 7:1 (AAA); a link "
                       "told from the text by color alone needs 3:1 against it."),
        this);
    thresholds->setWordWrap(true);
    layout->addWidget(thresholds);
    hoverCue_ = new QLabel(this);
    hoverCue_->setObjectName(QStringLiteral("hoverCue"));
    hoverCue_->setWordWrap(true);
    layout->addWidget(hoverCue_);
    auto* activeNote = new QLabel(
        QStringLiteral("While the pointer is on a link, a browser shows it pressed in the Hover "
                       "color, so the Hover color hides the Active Link color."),
        this);
    activeNote->setObjectName(QStringLiteral("activeNote"));
    activeNote->setWordWrap(true);
    layout->addWidget(activeNote);
    layout->addStretch();

    connect(owner, &FrmMain::regenerated, this, &FrmContrast::refresh);
    refresh();
    resize(sizeHint().expandedTo(QSize(460, 0)));
}

void FrmContrast::refresh() {
    const ContrastReport report = CheckContrast(owner_->colourModel(), owner_->hoverStyle());
    for (int row = 0; row < kRows && row < int(report.rows.size()); ++row) {
        const ContrastRow& line = report.rows[row];
        pairs_[row]->setText(QString::fromStdString(line.pair));
        ratios_[row]->setText(QString::fromStdString(RatioText(line.ratio)));
        verdicts_[row]->setText(QString::fromStdString(line.verdict));
    }
    hoverCue_->setText(QString::fromStdString(report.hoverCue));
    hoverCue_->setVisible(!report.hoverCue.empty());
}

} // namespace tintory
