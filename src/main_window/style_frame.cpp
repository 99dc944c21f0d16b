// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/style_frame.h"

#include "main_window/design.h"
#include "main_window/indicator_style.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace tintory {
namespace {

struct DecorationLayout {
    std::string_view name;
    std::string_view caption;
    Place place;
};

// In the order underline, line-through, overline, blink, none.
constexpr std::array<DecorationLayout, 5> kDecorationLayout{{
    {"ul", "Underline", {360, 1320, 1095, 195}},
    {"lt", "Line Through", {1440, 1320, 1335, 195}},
    {"ol", "Overline", {360, 1560, 1095, 195}},
    {"b", "Blink", {1440, 1560, 1335, 195}},
    {"n", "none", {360, 1800, 1095, 195}},
}};

constexpr std::array<Decoration, 4> kDecorations{Decoration::Underline, Decoration::LineThrough,
                                                 Decoration::Overline, Decoration::Blink};
constexpr std::size_t kNoneBox = 4;

const QStringList kWeights{
    QStringLiteral("normal"),  QStringLiteral("bold"), QStringLiteral("bolder"),
    QStringLiteral("lighter"), QStringLiteral("100"),  QStringLiteral("200"),
    QStringLiteral("300"),     QStringLiteral("400"),  QStringLiteral("500"),
    QStringLiteral("600"),     QStringLiteral("700"),  QStringLiteral("800"),
    QStringLiteral("900")};

} // namespace

StyleFrame::StyleFrame(HoverStyle& style, QWidget* parent)
    : EtchedFrame(QStringLiteral("Cascading Style Sheet:"), parent), style_(style) {
    setObjectName(QStringLiteral("Frame2"));
    createControls();
    wireControls();
}

void StyleFrame::createControls() {
    QLabel* weightLabel = MakeLabel(this, "Label2", "Weight:", {360, 360, 1215, 255});
    cbweight_ = new QComboBox(this);
    cbweight_->setObjectName(QStringLiteral("cbweight"));
    cbweight_->setEditable(false);
    PlaceAt(cbweight_, {360, 600, 1335, 315});
    weightLabel->setBuddy(cbweight_);

    MakeLabel(this, "Label1", "Decoration:", {360, 1080, 1215, 255});
    for (std::size_t i = 0; i < kDecorationLayout.size(); ++i) {
        const DecorationLayout& layout = kDecorationLayout[i];
        auto* box = new QCheckBox(Latin1(layout.caption), this);
        box->setObjectName(Latin1(layout.name));
        box->setStyle(CompactIndicatorStyle());
        PlaceAt(box, layout.place);
        decorationBoxes_[i] = box;
    }
}

QCheckBox* StyleFrame::decorationBox(Decoration decoration) const {
    return decorationBoxes_[static_cast<std::size_t>(decoration)];
}

QCheckBox* StyleFrame::noneBox() const {
    return decorationBoxes_[kNoneBox];
}

void StyleFrame::wireControls() {
    // toggled fires for the program's own settings of a box as well as for the user's.
    for (Decoration decoration : kDecorations) {
        connect(decorationBox(decoration), &QCheckBox::toggled, this,
                [this, decoration](bool checked) { onDecorationToggled(decoration, checked); });
    }
    connect(noneBox(), &QCheckBox::toggled, this, &StyleFrame::onNoneToggled);
    // activated: only a choice of the user's, by mouse or keyboard.
    connect(cbweight_, &QComboBox::activated, this, &StyleFrame::onWeightChosen);
}

void StyleFrame::fillWeights() {
    if (weightsFilled_) {
        return;
    }
    weightsFilled_ = true;
    cbweight_->addItems(kWeights);
    cbweight_->setCurrentIndex(-1);
}

QList<QWidget*> StyleFrame::focusOrder() const {
    QList<QWidget*> order{cbweight_};
    order.append(QList<QWidget*>(decorationBoxes_.begin(), decorationBoxes_.end()));
    return order;
}

void StyleFrame::onDecorationToggled(Decoration decoration, bool checked) {
    if (checked) {
        noneBox()->setChecked(false);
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
        for (Decoration decoration : {Decoration::Underline, Decoration::Overline,
                                      Decoration::Blink, Decoration::LineThrough}) {
            decorationBox(decoration)->setChecked(false);
        }
        NoneOnEnd(style_);
    } else {
        NoneOff(style_);
    }
    emit statusText(QString::fromStdString(style_.sN));
    emit edited();
}

void StyleFrame::onWeightChosen(int index) {
    WeightChosen(style_, cbweight_->itemText(index).toStdString());
    emit edited();
}

} // namespace tintory
