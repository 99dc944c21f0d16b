// SPDX-License-Identifier: GPL-3.0-or-later
// The colour controls of frmMain: six option buttons choose the target, three sliders and their
// number boxes edit its red, green and blue channels. Each kind has one handler, parameterised by
// its target or channel.

#include "main_window/frm_main.h"

#include "model/number_text.h"

#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QScrollBar>

namespace tintory {
namespace {

// Indexed by Target.
constexpr std::array<const char*, 6> kStatusTexts{
    "Text Color...",        "Link Color...", "Visited Link Color...",
    "Active Link Color...", "Background...", "Hover...",
};

std::size_t Index(Target target) {
    return static_cast<std::size_t>(target);
}
std::size_t Index(Channel channel) {
    return static_cast<std::size_t>(channel);
}

} // namespace

void FrmMain::wireColourControls() {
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

void FrmMain::onTargetSelected(Target target) {
    ShowStatus(QString::fromLatin1(kStatusTexts[Index(target)]));
    // Red, then blue, then green; each change runs that slider's handler before the next.
    for (Channel channel : {Channel::Red, Channel::Blue, Channel::Green}) {
        sliders_[Index(channel)]->setValue(ChannelOf(model_, target, channel));
    }
}

void FrmMain::onSliderChanged(Channel channel) {
    const int value = sliders_[Index(channel)]->value();
    numberBoxes_[Index(channel)]->setText(QString::number(value));
    for (Target target : kAllTargets) {
        if (targetButtons_[Index(target)]->isChecked()) {
            SetChannel(model_, target, channel, static_cast<ChannelValue>(value));
        }
    }
    PaintSwatches();
    BuildBodyTag();
}

void FrmMain::onNumberBoxChanged(Channel channel) {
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
