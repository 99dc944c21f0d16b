// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/style_frame.h"

#include "main_window/control_table.h"
#include "main_window/design.h"
#include "main_window/indicator_style.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <utility>

namespace tintory {

StyleFrame::StyleFrame(HoverStyle& style, QWidget* parent)
    : EtchedFrame(tr("Cascading Style Sheet:"), parent), style_(style) {
    setObjectName(QStringLiteral("Frame2"));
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
    if (weightsFilled_) {
        return;
    }
    weightsFilled_ = true;
    for (const WeightInfo& weight : kWeights) {
        cbweight_->addItem(Latin1(weight.text));
    }
    cbweight_->setCurrentIndex(-1);
}

QList<QWidget*> StyleFrame::focusOrder() const {
    QList<QWidget*> order{cbweight_};
    order.append(QList<QWidget*>(decorationBoxes_.begin(), decorationBoxes_.end()));
    return order;
}

void StyleFrame::setDecorations(const HoverDecorations& decorations) {
    if (decorations.none) {
        decorationBox(Decoration::None)->setChecked(true);
        return;
    }
    // Ticking a line unticks "none" first, through its handler.
    for (const DecorationInfo& line : kDecorations) {
        if (line.decoration != Decoration::None) {
            decorationBox(line.decoration)->setChecked(decorations.*line.chosen);
        }
    }
}

bool StyleFrame::chooseWeight(std::string_view weight) {
    const int index = cbweight_->findText(Latin1(weight));
    if (index < 0) {
        return false;
    }
    cbweight_->setCurrentIndex(index);
    onWeightChosen(index);
    return true;
}

void StyleFrame::clearWeight() {
    cbweight_->setCurrentIndex(-1);
    style_.fontweight.clear();
    style_.semicolon2.clear();
    emit edited();
}

void StyleFrame::onDecorationToggled(Decoration decoration, bool checked) {
    if (checked) {
        decorationBox(Decoration::None)->setChecked(false);
        DecorationOn(style_, decoration);
    } else {
        DecorationOff(style_, decoration);
    }
    PrefixCheck(style_);
    emit statusText(QString::fromStdString(DecorationField(style_, decoration)));
    emit edited();
}

void StyleFrame::onNoneToggled(bool checked) {
    if (checked) {
        NoneOnBegin(style_);
        for (Decoration decoration : kNoneSwitchesOff) {
            decorationBox(decoration)->setChecked(false);
        }
        NoneOnEnd(style_);
    } else {
        NoneOff(style_);
    }
    emit statusText(QString::fromStdString(DecorationField(style_, Decoration::None)));
    emit edited();
}

void StyleFrame::onWeightChosen(int index) {
    WeightChosen(style_, cbweight_->itemText(index).toStdString());
    emit edited();
}

} // namespace tintory
