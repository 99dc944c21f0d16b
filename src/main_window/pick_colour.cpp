// SPDX-License-Identifier: GPL-3.0-or-later
// Edit > Pick Color from Screen: the selected target takes a colour that the user clicks anywhere
// on the screen, as one change of the document and one step of the history. The pick is the
// platform's (platform/screen_picker.h): it answers later, and the window stays usable while it
// waits. The target is the one selected when the pick began, since the user may select another
// while the desktop's picker is up.

#include "main_window/colour_frame.h"
#include "main_window/frm_main.h"
#include "model/colour_text.h"
#include "platform/screen_picker.h"
#include "widgets/plain_text.h"

#include <QAction>
#include <QMenu>
#include <QShortcut>

namespace tintory {
namespace {

// The item says why it is off in its tooltip, shown on hover in the menu.
void SetAvailability(QAction* item, const ScreenPicker::Availability& whyNot) {
    item->setEnabled(!whyNot);
    item->setToolTip(PlainToolTip(whyNot.value_or(QString())));
}

} // namespace

void FrmMain::setUpPickColor() {
    // The menus made the item and connected it to onPickColor.
    QAction* item = mnuEditPickColor_;
    if (auto* menu = qobject_cast<QMenu*>(item->parent())) {
        menu->setToolTipsVisible(true);
    }
    // While the item is off, its keys say why in the status line rather than do nothing, in
    // whichever of the editor's windows they are pressed.
    auto* whyOff = new QShortcut(item->shortcut(), this);
    whyOff->setObjectName(QStringLiteral("mnuEditPickColorOff"));
    whyOff->setContext(Qt::ApplicationShortcut);
    whyOff->setEnabled(!item->isEnabled());
    connect(item, &QAction::enabledChanged, whyOff, [whyOff](bool on) { whyOff->setEnabled(!on); });
    connect(whyOff, &QShortcut::activated, this, [this, item] { ShowStatus(item->toolTip()); });
    if (services_.screenPicker == nullptr) {
        SetAvailability(item, tr("No color can be picked from the screen here."));
        return;
    }
    // Off until the desktop has said whether it can pick.
    SetAvailability(item, tr("Looking for the desktop's color picker..."));
    services_.screenPicker->checkAvailable(
        this, [item](const ScreenPicker::Availability& whyNot) { SetAvailability(item, whyNot); });
}

void FrmMain::onPickColor() {
    const std::optional<Target> target = colourFrame_->selectedTarget();
    if (!target || services_.screenPicker == nullptr) {
        return;
    }
    ShowStatus(tr("Click a color anywhere on the screen, or press Esc to cancel."));
    services_.screenPicker->pick(this, [this, target = *target](const ScreenPick& pick) {
        switch (pick.outcome) {
        case ScreenPick::Outcome::Picked: {
            const QColor rgb = pick.colour.toRgb();
            const Rgb colour{static_cast<ChannelValue>(rgb.red()),
                             static_cast<ChannelValue>(rgb.green()),
                             static_cast<ChannelValue>(rgb.blue())};
            setTargetColour(target, colour);
            ShowStatus(tr("Picked %1 from the screen.")
                           .arg(QString::fromStdString(HexColourText(colour))));
            return;
        }
        case ScreenPick::Outcome::Cancelled:
            ShowStatus(tr("Pick Color from Screen was cancelled: nothing changed."));
            return;
        case ScreenPick::Outcome::Failed:
            ShowStatus(tr("The color could not be picked from the screen: %1.").arg(pick.why));
            return;
        }
    });
}

} // namespace tintory
