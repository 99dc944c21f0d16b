// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/style_frame.h"

#include "main_window/control_table.h"
#include "main_window/design.h"
#include "main_window/indicator_style.h"
#include "main_window/palette_document.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <utility>

namespace tintory {

StyleFrame::StyleFrame(PaletteDocument& document, QWidget* parent)
    : EtchedFrame(tr("Cascading Style Sheet:"), parent), document_(document) {
    setObjectName(QStringLiteral("Frame2"));
    // The boxes and the list must exist before wireControls() connects to them, since it finds
    // each box through decorationBoxes_.
    createControls();
    wireControls();
}

void StyleFrame::createControls() {
    QLabel* weightLabel =
        MakeLabel(this, "Label2", QT_TRANSLATE_NOOP("Design", "Weight:"), {360, 360, 1215, 255});
    cbweight_ = new QComboBox(this);
    cbweight_->setObjectName(QStringLiteral("cbweight"));
    cbweight_->setEditable(false);
    PlaceAt(cbweight_, {360, 600, 1335, 315});
    weightLabel->setBuddy(cbweight_);

    MakeLabel(this, "Label1", QT_TRANSLATE_NOOP("Design", "Decoration:"), {360, 1080, 1215, 255});
    // Each control row fills the slot of its own decoration, indexed by the enum's value, so
    // decorationBox() finds it; a slot no row names stays null.
    for (const DecorationControl& decoration : kDecorationControls) {
        auto* box = new QCheckBox(Translated("Design", decoration.caption), this);
        box->setObjectName(Latin1(decoration.box));
        box->setStyle(CompactIndicatorStyle());
        PlaceAt(box, decoration.place);
        decorationBoxes_[static_cast<std::size_t>(decoration.decoration)] = box;
    }
}

QCheckBox* StyleFrame::decorationBox(Decoration decoration) const {
    return decorationBoxes_[static_cast<std::size_t>(decoration)];
}

void StyleFrame::wireControls() {
    // toggled fires for the program's own settings of a box as well as for the user's.
    for (const DecorationInfo& info : kDecorations) {
        const Decoration decoration = info.decoration;
        connect(decorationBox(decoration), &QCheckBox::toggled, this,
                [this, decoration](bool checked) {
                    // The "none" box goes through the same loop but to its own handler, because
                    // checking it clears the others rather than adding a decoration.
                    if (decoration == Decoration::None) {
                        onNoneToggled(checked);
                    } else {
                        onDecorationToggled(decoration, checked);
                    }
                });
    }
    // activated: only a choice of the user's, by mouse or keyboard.
    connect(cbweight_, &QComboBox::activated, this, &StyleFrame::onWeightChosen);
}

void StyleFrame::fillWeights() {
    // A second call returns here, so the weights are not added twice and the current choice stays.
    if (weightsFilled_) {
        return;
    }
    weightsFilled_ = true;
    for (const WeightInfo& weight : kWeights) {
        cbweight_->addItem(Latin1(weight.text));
    }
    // Index -1: no weight shows until showStyle() or the user picks one.
    cbweight_->setCurrentIndex(-1);
}

QList<QWidget*> StyleFrame::focusOrder() const {
    // The boxes in decorationBoxes_ order, which is the order of Decoration, with the weight list
    // last.
    QList<QWidget*> order(decorationBoxes_.begin(), decorationBoxes_.end());
    order.append(cbweight_);
    return order;
}

void StyleFrame::showStyle(const HoverStyle& style) {
    // The old flag is kept and put back at the end, so a call made while showing_ is already set
    // leaves it set; while it is set, each setChecked below emits toggled and the handlers return
    // at once.
    const bool wasShowing = std::exchange(showing_, true);
    for (const DecorationInfo& decoration : kDecorations) {
        decorationBox(decoration.decoration)->setChecked(IsOn(style, decoration.decoration));
    }
    const std::string_view weight = style.fontweight;
    // A weight with the prefix is looked up by the rest of its text; one without it, or one
    // findText() does not find (-1), shows no entry.
    cbweight_->setCurrentIndex(
        weight.starts_with(kFontWeightPrefix)
            ? cbweight_->findText(Latin1(weight.substr(kFontWeightPrefix.size())))
            : -1);
    showing_ = wasShowing;
}

void StyleFrame::onDecorationToggled(Decoration decoration, bool checked) {
    if (showing_) {
        return;
    }
    // The hand edit lives to the end of the handler, so the style changes and the notify() below
    // belong to this one edit.
    PaletteDocument::HandEdit edit = document_.handEdit();
    if (checked) {
        // If "none" was ticked, this runs onNoneToggled(false) at once, with its own hand edit,
        // NoneOff() and notify(), before this decoration is turned on.
        decorationBox(Decoration::None)->setChecked(false);
        DecorationOn(edit.state().style, decoration);
    } else {
        DecorationOff(edit.state().style, decoration);
    }
    PrefixCheck(edit.state().style);
    emit statusText(QString::fromStdString(DecorationField(edit.state().style, decoration)));
    edit.notify();
}

void StyleFrame::onNoneToggled(bool checked) {
    if (showing_) {
        return;
    }
    PaletteDocument::HandEdit edit = document_.handEdit();
    if (checked) {
        NoneOnBegin(edit.state().style);
        // Each box that was ticked runs onDecorationToggled(decoration, false) nested here, with
        // its own edit and notify(), between NoneOnBegin() and NoneOnEnd(); boxes already clear
        // emit nothing.
        for (Decoration decoration : kNoneSwitchesOff) {
            decorationBox(decoration)->setChecked(false);
        }
        NoneOnEnd(edit.state().style);
    } else {
        NoneOff(edit.state().style);
    }
    emit statusText(QString::fromStdString(DecorationField(edit.state().style, Decoration::None)));
    edit.notify();
}

void StyleFrame::onWeightChosen(int index) {
    // No showing_ check: showStyle() sets the list with setCurrentIndex(), which does not emit
    // activated.
    PaletteDocument::HandEdit edit = document_.handEdit();
    WeightChosen(edit.state().style, cbweight_->itemText(index).toStdString());
    edit.notify();
}

} // namespace tintory
