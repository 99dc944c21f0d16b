// SPDX-License-Identifier: GPL-3.0-or-later
// The Edit menu's colour commands of frmMain: the body tag, the style sheet and the palette as a
// modern style sheet copied to the clipboard, the selected target's colour copied as text in one
// of the colour forms or pasted from the clipboard's text, and chosen in the colour dialog.

#include "colour/colour_forms.h"
#include "main_window/colour_frame.h"
#include "main_window/design.h"
#include "main_window/frm_main.h"
#include "main_window/text_area.h"
#include "model/colour_text.h"
#include "model/modern_css.h"
#include "model/palette_state.h"
#include "platform/dialogs.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QVariant>

namespace tintory {
namespace {

// The clipboard's text as a status line shows it: on one line, and cut short when long.
QString PastedForStatus(const QString& text) {
    constexpr qsizetype kLongest = 40;
    const QString line = text.simplified();
    return line.size() <= kLongest ? line : line.left(kLongest - 1) + QChar(0x2026);
}

// Why a colour text that CSS takes gives no page colour, or nothing when it gives one.
std::optional<QString> WhyNoPageColour(const QString& text, const CssColourReading& reading) {
    const QString shown = PastedForStatus(text);
    switch (reading.verdict) {
    case CssColourVerdict::SeeThrough:
        return FrmMain::tr("%1 is see-through: a page color must be opaque").arg(shown);
    case CssColourVerdict::CurrentColor:
        return FrmMain::tr("%1 takes the color of the text: a page color must be a color of its "
                           "own")
            .arg(shown);
    case CssColourVerdict::WideKeyword:
        return FrmMain::tr("%1 takes its color from elsewhere in the page: a page color must be "
                           "a color of its own")
            .arg(shown);
    case CssColourVerdict::NotAColour:
        return FrmMain::tr("The clipboard holds no color.");
    case CssColourVerdict::Opaque:
        break;
    }
    return std::nullopt;
}

} // namespace

// One item a form of the colour forms' table (mnuEditCopyColorAsHex, ...AsRgb, ...), captioned
// with what the form looks like and wired to copy that form.
void FrmMain::createCopyColorAsItems(QMenu* submenu) {
    for (const ColourFormInfo& info : kColourForms) {
        QAction* action = submenu->addAction(QLatin1Char('&') + Latin1(info.name));
        action->setObjectName(QStringLiteral("mnuEditCopyColorAs") + Latin1(info.key));
        const ColourForm form = info.form;
        connect(action, &QAction::triggered, this, [this, form] { onCopyColorAs(form); });
    }
}

void FrmMain::onCopyBodyTag() {
    services_.clipboard->setPlainText(txtBody_->text());
}

void FrmMain::onCopyCss() {
    services_.clipboard->setPlainText(txtCSS_->text());
}

void FrmMain::onCopyModernCss() {
    services_.clipboard->setPlainText(
        QString::fromStdString(ModernCssText(document_.palette(), document_.state().dark)));
}

void FrmMain::onPasteColor() {
    const QString text = services_.clipboard->plainText();
    // A colour text is short; a clipboard that holds a whole document is read no further.
    constexpr qsizetype kLongestColourText = 10000;
    // Only the light scheme is edited so far: light-dark() gives its first colour.
    const CssColourReading reading =
        text.size() > kLongestColourText
            ? CssColourReading{}
            : ReadPastedColour(text.toStdString(), ColourScheme::Light);
    const std::optional<Target> target = colourFrame_->selectedTarget();
    // The refusal shown last, so that a paste that works can take it back while it still shows.
    static constexpr const char* kRefusal = "tintoryPasteRefusal";
    const auto refuse = [this](const QString& why) {
        ShowStatus(why);
        setProperty(kRefusal, why);
    };
    if (const std::optional<QString> why = WhyNoPageColour(text, reading)) {
        refuse(*why);
        return;
    }
    if (!target) {
        refuse(tr("The clipboard holds no color."));
        return;
    }
    setTargetColour(*target, {reading.colour.red, reading.colour.green, reading.colour.blue});
    const QLabel* panel = findChild<QLabel*>(QStringLiteral("sbStatusBarPanel1"));
    const QString refusal = property(kRefusal).toString();
    if (panel != nullptr && !refusal.isEmpty() && panel->text() == refusal) {
        ShowStatus(QString());
    }
    setProperty(kRefusal, QVariant());
}

void FrmMain::onCopyColor() {
    if (const std::optional<Target> target = colourFrame_->selectedTarget()) {
        services_.clipboard->setPlainText(
            QString::fromStdString(HexColourText(ColourOf(document_.colours(), *target))));
    }
}

void FrmMain::onCopyColorAs(ColourForm form) {
    if (const std::optional<Target> target = colourFrame_->selectedTarget()) {
        services_.clipboard->setPlainText(
            QString::fromStdString(ColourFormText(form, ColourOf(document_.colours(), *target))));
    }
}

void FrmMain::onChooseColor() {
    const std::optional<Target> target = colourFrame_->selectedTarget();
    if (!target) {
        return;
    }
    const Rgb current = ColourOf(document_.colours(), *target);
    const std::optional<QColor> chosen =
        services_.colourDialog->ask(this, QColor(current.red, current.green, current.blue));
    if (!chosen || !chosen->isValid()) {
        return;
    }
    const QColor rgb = chosen->toRgb();
    const Rgb colour{static_cast<ChannelValue>(rgb.red()), static_cast<ChannelValue>(rgb.green()),
                     static_cast<ChannelValue>(rgb.blue())};
    setTargetColour(*target, colour);
}

} // namespace tintory
