// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/colour_frame.h"

#include "main_window/channel_slider.h"
#include "main_window/design.h"
#include "main_window/indicator_style.h"
#include "model/number_text.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>

namespace tintory {
namespace {

// The six option buttons and the labels over the swatch square, indexed by Target.
struct TargetLayout {
    std::string_view button;
    std::string_view caption;
    int top;
    std::string_view swatch; // empty for Background, whose swatch is the square itself
    Place swatchPlace;
    std::string_view status;
};

constexpr std::array<TargetLayout, kAllTargets.size()> kTargetLayout{{
    {"tc", "Text Color", 360, "lbtc", {1920, 360, 1215, 255}, "Text Color..."},
    {"lc", "Link Color", 600, "lblc", {1920, 600, 1215, 255}, "Link Color..."},
    {"vlc", "Visited Link Color", 840, "lbvlc", {1920, 840, 1335, 255}, "Visited Link Color..."},
    {"alc", "Active Link Color", 1080, "lbalc", {1920, 1080, 1335, 255}, "Active Link Color..."},
    {"bgc", "Background Color", 1320, {}, {}, "Background..."},
    {"hc", "Hover Color", 1560, "lbhc", {1920, 1320, 1335, 255}, "Hover..."},
}};

// The three sliders and number boxes, indexed by Channel.
struct ChannelLayout {
    std::string_view slider;
    std::string_view box;
    std::string_view name;
    int top;
    QColor boxBackground;
    // The box's text colour: a system colour, or white.
    std::optional<QPalette::ColorRole> textRole;
};

const std::array<ChannelLayout, kAllChannels.size()> kChannelLayout{{
    {"hsRed", "txtRed", "Red", 1800, QColor(255, 0, 0), QPalette::Button},
    {"hsGreen", "txtGreen", "Green", 2160, QColor(0, 255, 0), QPalette::WindowText},
    {"hsBlue", "txtBlue", "Blue", 2520, QColor(0, 0, 255), std::nullopt},
}};

constexpr int kSliderMaximum = 255;
constexpr int kSliderLargeStep = 25;

std::size_t Index(Target target) {
    return static_cast<std::size_t>(target);
}
std::size_t Index(Channel channel) {
    return static_cast<std::size_t>(channel);
}

QColor ToQColor(const Rgb& colour) {
    return {colour.red, colour.green, colour.blue};
}

void SetPaletteColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    if (palette.color(role) == colour) {
        return;
    }
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace

ColourFrame::ColourFrame(ColourModel& model, QWidget* parent)
    : EtchedFrame(QStringLiteral("Color Change:"), parent), model_(model) {
    setObjectName(QStringLiteral("Frame1"));
    createControls();
    wireControls();
}

void ColourFrame::createControls() {
    lbbc_ = new QFrame(this);
    lbbc_->setObjectName(QStringLiteral("lbbc"));
    lbbc_->setAutoFillBackground(true);
    PlaceAt(lbbc_, {1800, 240, 1455, 1455});
    QPalette squarePalette = lbbc_->palette();
    squarePalette.setColor(QPalette::Window, Qt::white);
    lbbc_->setPalette(squarePalette);

    for (Target target : kAllTargets) {
        const TargetLayout& layout = kTargetLayout[Index(target)];
        auto* button = new QRadioButton(Latin1(layout.caption), this);
        button->setObjectName(Latin1(layout.button));
        button->setStyle(CompactIndicatorStyle());
        PlaceAt(button, {120, layout.top, 1575, 195});
        targetButtons_[Index(target)] = button;
        if (!layout.swatch.empty()) {
            // Created after the square, so they lie on top of it; QLabel draws no background of
            // its own, so the square's fill shows around the text.
            QLabel* swatch = MakeLabel(this, layout.swatch, layout.caption, layout.swatchPlace);
            swatch->setAccessibleName(Latin1(layout.caption));
            swatchLabels_[Index(target)] = swatch;
        }
    }

    for (Channel channel : kAllChannels) {
        const ChannelLayout& layout = kChannelLayout[Index(channel)];
        const QString name = Latin1(layout.name);

        auto* slider = new ChannelSlider(this);
        slider->setObjectName(Latin1(layout.slider));
        slider->setRange(0, kSliderMaximum);
        slider->setSingleStep(1);
        slider->setPageStep(kSliderLargeStep);
        // A drag counts once, when the thumb is released; arrows, track clicks and keys count
        // at each step.
        slider->setTracking(false);
        slider->setAccessibleName(name);
        PlaceAt(slider, {120, layout.top, 2895, 255});
        sliders_[Index(channel)] = slider;

        auto* box = new QLineEdit(QStringLiteral("0"), this);
        box->setObjectName(Latin1(layout.box));
        box->setToolTip(name);
        box->setAccessibleName(name);
        box->setTextMargins(0, 0, 0, 0);
        QPalette boxPalette = box->palette();
        boxPalette.setColor(QPalette::Base, layout.boxBackground);
        boxPalette.setColor(QPalette::Text, layout.textRole ? palette().color(*layout.textRole)
                                                            : QColor(Qt::white));
        box->setPalette(boxPalette);
        PlaceAt(box, {3000, layout.top, 375, 285});
        numberBoxes_[Index(channel)] = box;
    }
}

void ColourFrame::wireControls() {
    for (Target target : kAllTargets) {
        // toggled also fires when the program checks the button, so that selecting a target in
        // code runs the same handler as a user's click or key.
        connect(targetButtons_[Index(target)], &QRadioButton::toggled, this,
                [this, target](bool checked) {
                    if (checked) {
                        onTargetSelected(target);
                    }
                });
    }
    for (Channel channel : kAllChannels) {
        connect(sliders_[Index(channel)], &QScrollBar::valueChanged, this,
                [this, channel] { onSliderChanged(channel); });
        // textChanged, not textEdited: the slider handler's own writes must run it too.
        connect(numberBoxes_[Index(channel)], &QLineEdit::textChanged, this,
                [this, channel] { onNumberBoxChanged(channel); });
    }
}

void ColourFrame::selectTarget(Target target) {
    targetButtons_[Index(target)]->setChecked(true);
}

void ColourFrame::moveSliders(const Rgb& colour) {
    sliders_[Index(Channel::Red)]->setValue(colour.red);
    sliders_[Index(Channel::Green)]->setValue(colour.green);
    sliders_[Index(Channel::Blue)]->setValue(colour.blue);
}

void ColourFrame::paintSwatches() {
    for (Target target : kAllTargets) {
        const QColor colour = ToQColor(ColourOf(model_, target));
        if (target == Target::Background) {
            SetPaletteColour(lbbc_, QPalette::Window, colour);
        } else {
            SetPaletteColour(swatchLabels_[Index(target)], QPalette::WindowText, colour);
        }
    }
}

QList<QWidget*> ColourFrame::targetControls() const {
    return {targetButtons_.begin(), targetButtons_.end()};
}

QList<QWidget*> ColourFrame::channelControls() const {
    QList<QWidget*> controls(sliders_.begin(), sliders_.end());
    controls.append(QList<QWidget*>(numberBoxes_.begin(), numberBoxes_.end()));
    return controls;
}

void ColourFrame::onTargetSelected(Target target) {
    // Selected before the sliders move, so that their handlers store into this target.
    selected_ = target;
    emit statusText(Latin1(kTargetLayout[Index(target)].status));
    // Red, then blue, then green; each change runs that slider's handler before the next.
    for (Channel channel : {Channel::Red, Channel::Blue, Channel::Green}) {
        sliders_[Index(channel)]->setValue(ChannelOf(model_, target, channel));
    }
}

void ColourFrame::onSliderChanged(Channel channel) {
    const int value = sliders_[Index(channel)]->value();
    numberBoxes_[Index(channel)]->setText(QString::number(value));
    if (selected_) {
        SetChannel(model_, *selected_, channel, static_cast<ChannelValue>(value));
    }
    emit edited();
}

void ColourFrame::onNumberBoxChanged(Channel channel) {
    QLineEdit* box = numberBoxes_[Index(channel)];
    if (box->text().isEmpty()) {
        box->setText(QStringLiteral("0"));
    }
    const NumberReading reading =
        ReadChannelNumber(box->text().toStdString(), QLocale().decimalPoint().toStdString());
    switch (reading.kind) {
    case NumberReading::Kind::NotANumber:
        // Perhaps a number on its way ("-", "."): the box keeps what was typed.
        break;
    case NumberReading::Kind::Channel:
        sliders_[Index(channel)]->setValue(reading.value);
        break;
    case NumberReading::Kind::OutOfRange:
        box->setText(QStringLiteral("0"));
        break;
    }
}

} // namespace tintory
