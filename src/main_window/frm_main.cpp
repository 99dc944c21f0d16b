// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/frm_main.h"

#include "main_window/placement.h"
#include "main_window/status_bar.h"
#include "main_window/text_area.h"
#include "model/app_identity.h"
#include "model/body_tag.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>

namespace tintory {
namespace {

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

FrmMain::FrmMain(const Services& services, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      services_(services) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromLatin1(kAppTitle.data(), kAppTitle.size()));
    setWindowIcon(QIcon(QStringLiteral(":/icons/tintory.svg")));
    setFont(DefaultWindowFont());

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    createMenus();
    createColourFrame(client);
    createStyleFrame(client);
    createTextAreas(client);
    createStatusBar();
    setTabOrderOfControls();
    holdFixedSize();
    wireColourControls();
    wireStyleControls();
    wireCommands();

    onLoad();

    // Centred on the screen it opens on.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        screen->availableGeometry()));
    }
}

FrmMain::~FrmMain() = default;

void FrmMain::onLoad() {
    ResetDefaults();
}

void FrmMain::ResetDefaults() {
    txtBody_->setReadOnly(true);
    // Read-only still lets the user select and copy, also from the keyboard.
    txtBody_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    if (!weightsFilled_) {
        fillWeights();
        weightsFilled_ = true;
    }

    // Runs the Text target's handler when another target was selected, which moves the sliders
    // to the Text target's channels as they are before the reset below.
    targetButtons_[static_cast<std::size_t>(Target::Text)]->setChecked(true);

    ResetToDefaults(model_);
    PaintSwatches();
    BuildBodyTag();
}

void FrmMain::PaintSwatches() {
    for (Target target : kAllTargets) {
        const QColor colour = ToQColor(ColourOf(model_, target));
        if (target == Target::Background) {
            SetPaletteColour(lbbc_, QPalette::Window, colour);
        } else {
            SetPaletteColour(swatchLabels_[static_cast<std::size_t>(target)], QPalette::WindowText,
                             colour);
        }
    }
}

void FrmMain::BuildBodyTag() {
    txtBody_->setText(QString::fromStdString(BodyTagText(model_)));
    BuildStyleSheet();
}

void FrmMain::BuildStyleSheet() {
    txtCSS_->setText(QString::fromStdString(StyleSheetText(style_, model_)));
    emit regenerated();
}

void FrmMain::ShowStatus(const QString& text) {
    sbStatusBar_->setPanelText(text);
}

void FrmMain::closeEvent(QCloseEvent* event) {
    unloadOtherWindows();
    if (!isMinimized()) {
        SavePlacement(*this);
    }
    event->accept();
}

void FrmMain::unloadOtherWindows() {
    // Top-level windows in the order Qt created them; the last loaded goes first.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        QWidget* window = *it;
        if (window != this && window->isWindow() && window->isVisible()) {
            window->close();
        }
    }
}

} // namespace tintory
