// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/frm_main.h"

#include "main_window/colour_frame.h"
#include "main_window/design.h"
#include "main_window/edit_history.h"
#include "main_window/page_commands.h"
#include "main_window/placement.h"
#include "main_window/status_bar.h"
#include "main_window/style_frame.h"
#include "main_window/text_area.h"
#include "model/body_tag.h"
#include "model/page_palette.h"
#include "platform/app_texts.h"
#include "widgets/fonts.h"
#include "widgets/twips.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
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
    setWindowIcon(QIcon(QStringLiteral(":/icons/tintory.svg")));
    setFont(DefaultWindowFont());

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    createFrames(client);
    createTextAreas(client);
    // Before the menus, whose File items run its commands.
    pageCommands_ =
        new PageCommands({*this, *colourFrame_, *styleFrame_, *txtBody_, *txtCSS_}, services_);
    createMenus();
    createStatusBar();
    setTabOrderOfControls();
    holdFixedSize();
    wireFrames();
    setUpPickColor();

    onLoad();
    // The loaded window is where the history starts.
    history_ = new EditHistory(*this,
                               {.sliders = colourFrame_->sliders(),
                                .numberBoxes = colourFrame_->numberBoxes(),
                                .decorationBoxes = styleFrame_->decorationBoxes(),
                                .weightList = styleFrame_->weightList(),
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
    colourFrame_ = new ColourFrame(model_, client);
    PlaceAt(colourFrame_, {0, 240, 3495, 2895});
    styleFrame_ = new StyleFrame(style_, client);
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
    // The target buttons, the style frame's controls, then the sliders and number boxes: the
    // order crosses the two frames.
    std::vector<QWidget*> order;
    for (const QList<QWidget*>& group : {colourFrame_->targetControls(), styleFrame_->focusOrder(),
                                         colourFrame_->channelControls()}) {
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
    connect(colourFrame_, &ColourFrame::edited, this, [this] {
        PaintSwatches();
        BuildBodyTag();
    });
    connect(styleFrame_, &StyleFrame::statusText, this, &FrmMain::ShowStatus);
    connect(styleFrame_, &StyleFrame::edited, this, &FrmMain::BuildBodyTag);
}

void FrmMain::onLoad() {
    ResetDefaults();
}

void FrmMain::ResetDefaults() {
    txtBody_->setReadOnly(true);
    // Read-only still lets the user select and copy, also from the keyboard.
    txtBody_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    styleFrame_->fillWeights();

    // Runs the Text target's handler when another target was selected, which moves the sliders
    // to the Text target's channels as they are before the reset below.
    colourFrame_->selectTarget(Target::Text);

    ResetToDefaults(model_);
    PaintSwatches();
    BuildBodyTag();
}

void FrmMain::PaintSwatches() {
    colourFrame_->paintSwatches();
}

void FrmMain::BuildBodyTag() {
    txtBody_->setText(QString::fromStdString(BodyTagText(model_)));
    BuildStyleSheet();
}

void FrmMain::BuildStyleSheet() {
    NormaliseToCount(style_);
    txtCSS_->setText(QString::fromStdString(StyleSheetText(style_, model_)));
    emit regenerated();
}

void FrmMain::setTargetColour(Target target, const Rgb& colour) {
    if (colourFrame_->selectedTarget() == target &&
        colourFrame_->sliderColour() != ColourOf(model_, target)) {
        // At start and after New the sliders keep what they showed before the reset, and a slider
        // that already stands at a wanted value would store nothing. So, as a user clicks another
        // option button and then this one, the target is selected afresh and the sliders come to
        // its colour first.
        colourFrame_->selectTarget(kAllTargets[(TargetIndex(target) + 1) % kAllTargets.size()]);
    }
    colourFrame_->selectTarget(target);
    colourFrame_->moveSliders(colour);
}

void FrmMain::setHoverStyle(const HoverStyle& style) {
    style_ = style;
    BuildBodyTag();
}

void FrmMain::chooseWeight(std::string_view weight) {
    styleFrame_->chooseWeight(weight);
}

std::optional<Target> FrmMain::selectedTarget() const {
    return colourFrame_->selectedTarget();
}

QMetaObject::Connection FrmMain::onRegenerated(QObject* receiver, std::function<void()> handler) {
    return connect(this, &FrmMain::regenerated, receiver, std::move(handler));
}

QList<QAction*> FrmMain::historyActions() const {
    return history_ == nullptr ? QList<QAction*>() : history_->actions();
}

void FrmMain::runAsOneStep(const std::function<void()>& change) {
    if (history_ == nullptr) {
        change(); // while the window loads
        return;
    }
    history_->runAsOneStep(change);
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
