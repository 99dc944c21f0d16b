// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/colour_frame.h"

#include "main_window/channel_slider.h"
#include "main_window/control_table.h"
#include "main_window/design.h"
#include "main_window/indicator_style.h"
#include "main_window/palette_document.h"
#include "model/number_text.h"
#include "model/palette_state.h"
#include "widgets/legible_text.h"
#include "widgets/qt_colour.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>

#include <utility>

namespace tintory {
namespace {

// The places that every option button, slider and number box shares; each row of the tables
// gives its own top.
constexpr int kButtonLeft = 120;
constexpr int kButtonWidth = 1575;
constexpr int kButtonHeight = 195;
constexpr int kSliderLeft = 120;
constexpr int kSliderWidth = 2895;
constexpr int kSliderHeight = 255;
constexpr int kBoxLeft = 3000;
constexpr int kBoxWidth = 375;
constexpr int kBoxHeight = 285;
constexpr Place kSquarePlace{1800, 240, 1455, 1455};

constexpr int kSliderMaximum = 255;
constexpr int kSliderLargeStep = 25;

std::size_t Index(Channel channel) {
    return static_cast<std::size_t>(channel);
}

ChannelValue ChannelOf(const Rgb& colour, Channel channel) {
    return channel == Channel::Red     ? colour.red
           : channel == Channel::Green ? colour.green
                                       : colour.blue;
}

QColor BoxTextColour(BoxText text, const QPalette& palette) {
    switch (text) {
    case BoxText::ButtonFace:
        return palette.color(QPalette::Button);
    case BoxText::WindowText:
        return palette.color(QPalette::WindowText);
    case BoxText::White:
        break;
    }
    return Qt::white;
}

// The digits of a number box, one pixel thin and smoothed at their edges: a colour that reads at
// just 4.5:1 when solid reads at about 3.5:1 as drawn. Where the designed colour does not read on
// the box, black or white does, whichever stands out more.
QColor DigitsOn(const QColor& ground, const QColor& designed, const QPalette& palette) {
    if (LegibleOn(ground, designed, palette) == designed) {
        return designed;
    }
    const Rgb back = RgbOf(ground);
    return WcagRatio({0, 0, 0}, back) >= WcagRatio({255, 255, 255}, back) ? QColor(Qt::black)
                                                                          : QColor(Qt::white);
}

} // namespace

ColourFrame::ColourFrame(PaletteDocument& document, QWidget* parent)
    : EtchedFrame(tr("Color Change:"), parent), document_(document) {
    setObjectName(QStringLiteral("Frame1"));
    createControls();
    wireControls();
}

void ColourFrame::createControls() {
    lbbc_ = new QFrame(this);
    lbbc_->setObjectName(QStringLiteral("lbbc"));
    lbbc_->setAutoFillBackground(true);
    PlaceAt(lbbc_, kSquarePlace);
    QPalette squarePalette = lbbc_->palette();
    squarePalette.setColor(QPalette::Window, Qt::white);
    lbbc_->setPalette(squarePalette);

    for (const TargetControl& target : kTargetControls) {
        auto* button = new QRadioButton(Translated("Design", target.caption), this);
        button->setObjectName(Latin1(target.button));
        button->setStyle(CompactIndicatorStyle());
        PlaceAt(button, {kButtonLeft, target.buttonTop, kButtonWidth, kButtonHeight});
        targetButtons_[TargetIndex(target.target)] = button;
        if (!target.swatch.empty()) {
            // Created after the square, so they lie on top of it; QLabel draws no background of
            // its own, so the square's fill shows around the text.
            QLabel* swatch = MakeLabel(this, target.swatch, target.caption, target.swatchPlace);
            swatch->setAccessibleName(Translated("Design", target.caption));
            swatchLabels_[TargetIndex(target.target)] = swatch;
        }
    }

    for (const ChannelControl& channel : kChannelControls) {
        const QString name = Translated("Design", channel.name);

        auto* slider = new ChannelSlider(this);
        slider->setObjectName(Latin1(channel.slider));
        slider->setRange(0, kSliderMaximum);
        slider->setSingleStep(1);
        slider->setPageStep(kSliderLargeStep);
        // A drag counts once, when the thumb is released; arrows, track clicks and keys count
        // at each step.
        slider->setTracking(false);
        slider->setAccessibleName(name);
        PlaceAt(slider, {kSliderLeft, channel.top, kSliderWidth, kSliderHeight});
        sliders_[Index(channel.channel)] = slider;

        auto* box = new QLineEdit(QStringLiteral("0"), this);
        box->setObjectName(Latin1(channel.box));
        box->setToolTip(name);
        box->setAccessibleName(name);
        box->setTextMargins(0, 0, 0, 0);
        QPalette boxPalette = box->palette();
        boxPalette.setColor(QPalette::Base, ToQColor(channel.boxBackground));
        // The box's ground is its channel's own colour under every palette; on a dark one its
        // text keeps the designed colour only where that can be read on it.
        boxPalette.setColor(QPalette::Text,
                            DigitsOn(ToQColor(channel.boxBackground),
                                     BoxTextColour(channel.boxText, palette()), palette()));
        box->setPalette(boxPalette);
        PlaceAt(box, {kBoxLeft, channel.top, kBoxWidth, kBoxHeight});
        numberBoxes_[Index(channel.channel)] = box;
    }
}

void ColourFrame::wireControls() {
    for (Target target : kAllTargets) {
        // toggled also fires when the program checks the button, so that selecting a target in
        // code runs the same handler as a user's click or key.
        connect(targetButtons_[TargetIndex(target)], &QRadioButton::toggled, this,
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
        // Sent for typing only, and before the box's own handler runs on the new text.
        const QLineEdit* box = numberBoxes_[Index(channel)];
        connect(box, &QLineEdit::textEdited, this, [this, box] { onTyped(box); });
    }
    // The typing in one box is one step of the history until the focus leaves the box.
    connect(qApp, &QApplication::focusChanged, this, [this](const QWidget* old) {
        if (old == typingIn_) {
            typingIn_ = nullptr;
        }
    });
}

void ColourFrame::onTyped(const QLineEdit* box) {
    if (typingIn_ != box) {
        typingIn_ = box;
        typingKey_ = nextTypingKey_++;
    }
}

Rgb ColourFrame::sliderColour() const {
    const auto at = [this](Channel channel) {
        return static_cast<ChannelValue>(sliders_[Index(channel)]->value());
    };
    return {at(Channel::Red), at(Channel::Green), at(Channel::Blue)};
}

void ColourFrame::showTarget(Target target, const std::optional<Rgb>& colour) {
    const bool wasShowing = std::exchange(showing_, true);
    targetButtons_[TargetIndex(target)]->setChecked(true);
    selected_ = target;
    if (colour) {
        for (const Channel channel : kAllChannels) {
            const ChannelValue value = ChannelOf(*colour, channel);
            sliders_[Index(channel)]->setValue(value);
            // The box in the slider handler's own digits, as after any move of the slider.
            numberBoxes_[Index(channel)]->setText(QString::number(value));
        }
    }
    showing_ = wasShowing;
}

void ColourFrame::paintSwatches() {
    for (Target target : kAllTargets) {
        const QColor colour = ToQColor(document_.editedColour(target));
        if (target == Target::Background) {
            SetPaletteColour(lbbc_, QPalette::Window, colour);
        } else {
            SetPaletteColour(swatchLabels_[TargetIndex(target)], QPalette::WindowText, colour);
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
    if (showing_) {
        return;
    }
    // The values the sliders store back are unchanged: no step of the history.
    PaletteDocument::HandEdit edit = document_.handEdit();
    emit statusText(Translated("Design", ControlOf(target).status));
    // Red, then blue, then green; each change runs that slider's handler before the next.
    for (Channel channel : {Channel::Red, Channel::Blue, Channel::Green}) {
        sliders_[Index(channel)]->setValue(ChannelOf(document_.editedColour(target), channel));
    }
}

void ColourFrame::onSliderChanged(Channel channel) {
    if (showing_) {
        return;
    }
    PaletteDocument::HandEdit edit = document_.handEdit();
    const int value = sliders_[Index(channel)]->value();
    numberBoxes_[Index(channel)]->setText(QString::number(value));
    if (selected_) {
        SetChannel(edit.state(), document_.editedScheme(), *selected_, channel,
                   static_cast<ChannelValue>(value));
    }
    edit.notify();
}

void ColourFrame::onNumberBoxChanged(Channel channel) {
    if (showing_) {
        return;
    }
    QLineEdit* box = numberBoxes_[Index(channel)];
    // Typing into one box joins the steps it makes; the box set by its slider joins the slider's.
    PaletteDocument::HandEdit edit = document_.handEdit(typingIn_ == box ? typingKey_ : 0);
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
