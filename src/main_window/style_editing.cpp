// SPDX-License-Identifier: GPL-3.0-or-later
// The style controls of frmMain: the weight list and the five decoration boxes. "none" excludes
// the other four by setting their boxes in code, which runs their own handlers, nested.

#include "main_window/frm_main.h"

#include <QCheckBox>
#include <QComboBox>

namespace tintory {
namespace {

constexpr std::array<Decoration, 4> kDecorations{Decoration::Underline, Decoration::LineThrough,
                                                 Decoration::Overline, Decoration::Blink};
constexpr std::size_t kNoneBox = 4;

} // namespace

QCheckBox* FrmMain::decorationBox(Decoration decoration) const {
    return decorationBoxes_[static_cast<std::size_t>(decoration)];
}

QCheckBox* FrmMain::noneBox() const {
    return decorationBoxes_[kNoneBox];
}

void FrmMain::wireStyleControls() {
    // toggled fires for the program's own settings of a box as well as for the user's.
    for (Decoration decoration : kDecorations) {
        connect(decorationBox(decoration), &QCheckBox::toggled, this,
                [this, decoration](bool checked) { onDecorationToggled(decoration, checked); });
    }
    connect(noneBox(), &QCheckBox::toggled, this, &FrmMain::onNoneToggled);
    // activated: only a choice of the user's, by mouse or keyboard.
    connect(cbweight_, &QComboBox::activated, this, &FrmMain::onWeightChosen);
}

void FrmMain::onDecorationToggled(Decoration decoration, bool checked) {
    if (checked) {
        noneBox()->setChecked(false);
        DecorationOn(style_, decoration);
    } else {
        DecorationOff(style_, decoration);
    }
    PrefixCheck(style_);
    ShowStatus(QString::fromStdString(DecorationField(style_, decoration)));
    BuildBodyTag();
}

void FrmMain::onNoneToggled(bool checked) {
    if (checked) {
        NoneOnBegin(style_);
        for (Decoration decoration : {Decoration::Underline, Decoration::Overline,
                                      Decoration::Blink, Decoration::LineThrough}) {
            decorationBox(decoration)->setChecked(false);
        }
        NoneOnEnd(style_);
    } else {
        NoneOff(style_);
    }
    ShowStatus(QString::fromStdString(style_.sN));
    BuildBodyTag();
}

void FrmMain::onWeightChosen(int index) {
    WeightChosen(style_, cbweight_->itemText(index).toStdString());
    BuildBodyTag();
}

} // namespace tintory
