// SPDX-License-Identifier: GPL-3.0-or-later
// Colours as text on the clipboard, for the selected target, and the contrast check of the
// whole palette.

#include "main_window/frm_contrast.h"
#include "main_window/frm_main.h"

#include "model/colour_text.h"
#include "platform/dialogs.h"

#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace tintory {

std::optional<Target> FrmMain::selectedTarget() const {
    for (Target target : kAllTargets) {
        if (targetButtons_[static_cast<std::size_t>(target)]->isChecked()) {
            return target;
        }
    }
    return std::nullopt;
}

void FrmMain::onPasteColor() {
    const std::optional<Rgb> colour =
        ParseColourText(services_.clipboard->plainText().toStdString());
    if (!colour || !selectedTarget()) {
        ShowStatus(QStringLiteral("The clipboard holds no color."));
        return;
    }
    // Through the sliders, so that everything follows as if the user had moved them.
    sliders_[static_cast<std::size_t>(Channel::Red)]->setValue(colour->red);
    sliders_[static_cast<std::size_t>(Channel::Green)]->setValue(colour->green);
    sliders_[static_cast<std::size_t>(Channel::Blue)]->setValue(colour->blue);
}

void FrmMain::onCopyColor() {
    if (const std::optional<Target> target = selectedTarget()) {
        services_.clipboard->setPlainText(
            QString::fromStdString(HexColourText(ColourOf(model_, *target))));
    }
}

void FrmMain::onContrastCheck() {
    if (contrastWindow_.isNull()) {
        contrastWindow_ = new FrmContrast(this);
        // Beside the main window where the screen has room, else over its right half.
        const QRect screen = this->screen()->availableGeometry();
        const QSize size = contrastWindow_->frameGeometry().size();
        QPoint place(frameGeometry().right() + 8, frameGeometry().top());
        if (place.x() + size.width() > screen.right()) {
            place.setX(std::max(screen.left(), screen.right() - size.width()));
        }
        place.setY(std::clamp(place.y(), screen.top(),
                              std::max(screen.top(), screen.bottom() - size.height())));
        contrastWindow_->move(place);
    }
    contrastWindow_->show();
    contrastWindow_->raise();
    contrastWindow_->activateWindow();
}

} // namespace tintory
