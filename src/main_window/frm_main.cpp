// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/frm_main.h"

#include "main_window/colour_frame.h"
#include "main_window/control_table.h"
#include "main_window/design.h"
#include "main_window/drops.h"
#include "main_window/edit_history.h"
#include "main_window/page_commands.h"
#include "main_window/placement.h"
#include "main_window/status_bar.h"
#include "main_window/style_frame.h"
#include "main_window/text_area.h"
#include "model/body_tag.h"
#include "model/palette_state.h"
#include "platform/app_texts.h"
#include "widgets/app_icon.h"
#include "widgets/fonts.h"
#include "widgets/twips.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

#include <vector>

namespace tintory {

FrmMain::FrmMain(const Services& services, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      services_(services) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(AppTitle());
    setWindowIcon(AppIcon());
    setFont(DefaultWindowFont());

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    createFrames(client);
    createTextAreas(client);
    // Before the menus, whose File items run its commands.
    pageCommands_ = new PageCommands({*this, *txtBody_, *txtCSS_}, services_);
    createMenus();
    createStatusBar();
    setTabOrderOfControls();
    holdFixedSize();
    wireFrames();
    setUpPickColor();
    drops_ = new DropTarget(*this, *txtBody_, *txtCSS_);

    onLoad();
    // The loaded window is where the history starts.
    document_.history().clear();
    history_ = new EditHistory(document_.history(),
                               {.numberBoxes = colourFrame_->numberBoxes(),
                                .styleText = txtCSS_,
                                .undo = mnuEditUndo_,
                                .redo = mnuEditRedo_},
                               this);

    // Centred on the screen it opens on.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        screen->availableGeometry()));
    }
}

FrmMain::~FrmMain() = default;

void FrmMain::createFrames(QWidget* client) {
    colourFrame_ = new ColourFrame(document_, client);
    PlaceAt(colourFrame_, {0, 240, 3495, 2895});
    styleFrame_ = new StyleFrame(document_, client);
    PlaceAt(styleFrame_, {3480, 240, 3255, 2535});
}

void FrmMain::createTextAreas(QWidget* client) {
    // Each text area under its caption, which names it for a screen reader.
    const auto makeArea = [client](std::string_view label, std::string_view caption,
                                   const Place& labelPlace, std::string_view name,
                                   const Place& place) {
        QLabel* captionLabel = MakeLabel(client, label, caption, labelPlace);
        auto* area = new TextArea(client);
        area->setObjectName(Latin1(name));
        area->setFont(DesignFont(9.75));
        PlaceAt(area, place);
        captionLabel->setBuddy(area);
        return area;
    };
    txtBody_ = makeArea("Label3", QT_TRANSLATE_NOOP("Design", "Body Tag:"), {465, 3240, 1695, 255},
                        "txtBody", {434, 3480, 6017, 735});
    txtCSS_ = makeArea("lblCSS", QT_TRANSLATE_NOOP("Design", "Cascading Style Sheet:"),
                       {465, 4320, 1815, 255}, "txtCSS", {434, 4560, 6017, 975});
}

void FrmMain::createStatusBar() {
    sbStatusBar_ = new StatusBar(this);
    sbStatusBar_->setObjectName(QStringLiteral("sbStatusBar"));
    sbStatusBar_->setFixedHeight(TwipsToPixels(270));
    setStatusBar(sbStatusBar_);
}

void FrmMain::setTabOrderOfControls() {
    // As the window reads, left frame before right and top to bottom: the target buttons, the
    // sliders, the number boxes, the decoration boxes, the weight, then the two texts.
    std::vector<QWidget*> order;
    for (const QList<QWidget*>& group :
         {colourFrame_->targetControls(), colourFrame_->channelControls(),
          styleFrame_->focusOrder()}) {
        order.insert(order.end(), group.begin(), group.end());
    }
    order.push_back(txtBody_);
    order.push_back(txtCSS_);
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void FrmMain::holdFixedSize() {
    // The client area keeps its designed size whatever the menu bar measures on this platform;
    // the status bar is the bottom strip of that area.
    const QSize client = TwipSize(kClientWidthTwips, kClientHeightTwips);
    centralWidget()->setFixedSize(client.width(), client.height() - sbStatusBar_->height());
    setFixedSize(client.width(), menuBar()->sizeHint().height() + client.height());
}

void FrmMain::wireFrames() {
    // Direct connections: each runs inside the handler that emitted it, in the nested order.
    connect(colourFrame_, &ColourFrame::statusText, this, &FrmMain::ShowStatus);
    connect(styleFrame_, &StyleFrame::statusText, this, &FrmMain::ShowStatus);
    // Connected before any other view of the document (the contrast window), so that the texts
    // are made before the others look.
    connect(&document_, &PaletteDocument::changed, this, &FrmMain::onDocumentChanged);
    connect(&document_, &PaletteDocument::editedSchemeChanged, this,
            &FrmMain::onEditedSchemeChanged);
    document_.setSelectionSource([this] { return colourFrame_->selectedTarget(); });
}

void FrmMain::onLoad() {
    ResetDefaults();
}

void FrmMain::ResetDefaults() {
    txtBody_->setReadOnly(true);
    // Read-only still lets the user select and copy, also from the keyboard.
    txtBody_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    styleFrame_->fillWeights();

    // Selects the Text target; when another target was selected, the sliders move to the Text
    // target's channels as they are before the reset. Then the defaults, the swatches and the
    // texts, in one change.
    document_.change(WithDefaultColours(document_.state()),
                     {.select = Target::Text, .reset = true});
}

// The frame shows the scheme now edited: the selected target's colour in it on the sliders and
// its swatches, as after a command, and the window says which scheme it is. The texts stay.
void FrmMain::onEditedSchemeChanged(Scheme scheme) {
    const bool dark = scheme == Scheme::Dark;
    mnuViewLightScheme_->setChecked(!dark);
    mnuViewDarkScheme_->setChecked(dark);
    if (const std::optional<Target> target = colourFrame_->selectedTarget()) {
        colourFrame_->showTarget(*target, document_.editedColour(*target));
    }
    PaintSwatches();
    setWindowTitle(dark ? tr("%1 - Dark Scheme").arg(AppTitle()) : AppTitle());
    ShowStatus(dark ? tr("Editing the dark scheme") : tr("Editing the light scheme"));
}

void FrmMain::onDocumentChanged(const PaletteChange& change) {
    if (change.origin != PaletteChange::Origin::Hand) {
        showDocument(change);
    }
    PaintSwatches();
    BuildBodyTag();
}

// What the controls show after a command or a step of the history: what they show after the
// same change made with the user's hand on them, every cascade included.
void FrmMain::showDocument(const PaletteChange& change) {
    const bool command = change.origin == PaletteChange::Origin::Command;
    const std::optional<Target> shown = colourFrame_->selectedTarget();
    // A step of the history shows the target whose colour it brings back; one of the style alone
    // leaves the target and the sliders be. A command shows its own target, else the selected.
    const std::optional<Target> select = command && !change.select ? shown : change.select;
    if (select) {
        // Selecting a target shows its status text; so does selecting it afresh, as a command
        // does where the sliders do not show its colour, and as setting several colours does.
        // In the scheme the sliders edit.
        const Scheme scheme = document_.editedScheme();
        const Rgb before = ColourOf(*change.before, scheme, *select);
        const Rgb sliders = colourFrame_->sliderColour();
        const bool announced =
            select != shown ||
            (!change.reset && (sliders != before || change.targetsChanged(scheme) > 1));
        std::optional<Rgb> onSliders = document_.editedColour(*select);
        if (change.reset) {
            // File > New: only selecting the Text target moves the sliders, to its old colour.
            onSliders = select != shown ? std::optional(before) : std::nullopt;
        }
        colourFrame_->showTarget(*select, onSliders);
        if (announced) {
            ShowStatus(Translated("Design", ControlOf(*select).status));
        }
    }
    if (change.style) {
        styleFrame_->showStyle(document_.style());
        if (change.origin != PaletteChange::Origin::Command) {
            // Taking a style back or forth ticks its boxes, the ones to untick first: the status
            // line ends on the keyword of the last ticked, else empty where any was unticked.
            std::optional<QString> status;
            for (const DecorationInfo& decoration : kDecorations) {
                if (IsOn(change.before->style, decoration.decoration) !=
                    IsOn(document_.style(), decoration.decoration)) {
                    status = QString();
                }
            }
            for (const DecorationInfo& decoration : kDecorations) {
                if (!IsOn(change.before->style, decoration.decoration) &&
                    IsOn(document_.style(), decoration.decoration)) {
                    status = Latin1(decoration.keyword);
                }
            }
            if (status) {
                ShowStatus(*status);
            }
        }
    }
}

void FrmMain::PaintSwatches() {
    colourFrame_->paintSwatches();
}

void FrmMain::BuildBodyTag() {
    txtBody_->setText(QString::fromStdString(BodyTagText(document_.colours())));
    BuildStyleSheet();
}

void FrmMain::BuildStyleSheet() {
    // The document keeps the style normalised to its count at every change (NormaliseToCount).
    txtCSS_->setText(
        QString::fromStdString(StyleSheetText(document_.style(), document_.colours())));
}

void FrmMain::setTargetColour(Target target, const Rgb& colour) {
    document_.change(WithColour(document_.state(), document_.editedScheme(), target, colour),
                     {.select = target});
}

std::optional<Target> FrmMain::selectedTarget() const {
    return colourFrame_->selectedTarget();
}

QList<QAction*> FrmMain::shortcutActions() const {
    QList<QAction*> items;
    for (const QAction* menu : menuBar()->actions()) {
        for (QAction* item : menu->menu()->actions()) {
            if (!item->shortcuts().isEmpty()) {
                items << item;
            }
        }
    }
    return items;
}

void FrmMain::openPage(const QString& path) {
    pageCommands_->openPage(path);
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
