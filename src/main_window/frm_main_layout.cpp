// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of frmMain at their designed places (in twips), its menus and its tab order.

#include "main_window/frm_main.h"

#include "main_window/channel_slider.h"
#include "main_window/indicator_style.h"
#include "main_window/status_bar.h"
#include "main_window/text_area.h"
#include "platform/etched_frame.h"
#include "platform/fonts.h"
#include "platform/twips.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <string_view>
#include <vector>

namespace tintory {
namespace {

struct Place {
    int left;
    int top;
    int width;
    int height;
};

// Coordinates are relative to the parent widget, so a control placed inside a frame is measured
// from the frame's corner, not from the client area's.
void PlaceAt(QWidget* widget, const Place& place) {
    widget->setGeometry(TwipRect(place.left, place.top, place.width, place.height));
}

// The six option buttons and the labels over the swatch square, indexed by Target.
struct TargetLayout {
    // Object name of the option button; the caption below labels both the button and its swatch.
    const char* button;
    const char* caption;
    // The option button's row in the frame, in twips; the swatch keeps its own place in
    // swatchPlace.
    int top;
    const char* swatch; // nullptr for Background, whose swatch is the square itself
    Place swatchPlace;
};

// createColourFrame looks rows up by static_cast<std::size_t>(Target), so the row at index N
// serves the Target whose value is N, and the table holds one row for each of the six.
constexpr std::array<TargetLayout, 6> kTargetLayout{{
    {"tc", "Text Color", 360, "lbtc", {1920, 360, 1215, 255}},
    {"lc", "Link Color", 600, "lblc", {1920, 600, 1215, 255}},
    {"vlc", "Visited Link Color", 840, "lbvlc", {1920, 840, 1335, 255}},
    {"alc", "Active Link Color", 1080, "lbalc", {1920, 1080, 1335, 255}},
    {"bgc", "Background Color", 1320, nullptr, {}},
    {"hc", "Hover Color", 1560, "lbhc", {1920, 1320, 1335, 255}},
}};

// The three sliders and number boxes, indexed by Channel.
struct ChannelLayout {
    // Object names of the slider and the number box; name is the accessible name of both and the
    // box's tooltip.
    const char* slider;
    const char* box;
    const char* name;
    // One row for both controls: the slider and its number box share this top.
    int top;
    // Painted as the box's Base colour, behind the digits.
    QColor boxBackground;
    // The box's text colour: a system colour, or white.
    std::optional<QPalette::ColorRole> textRole;
};

// Indexed by static_cast<std::size_t>(Channel). The Red and Green boxes take their text colour
// from the window palette's role; Blue, with no role, gets white.
const std::array<ChannelLayout, 3> kChannelLayout{{
    {"hsRed", "txtRed", "Red", 1800, QColor(255, 0, 0), QPalette::Button},
    {"hsGreen", "txtGreen", "Green", 2160, QColor(0, 255, 0), QPalette::WindowText},
    {"hsBlue", "txtBlue", "Blue", 2520, QColor(0, 0, 255), std::nullopt},
}};

// Sliders run from 0 to 255 with a single step of 1 and a page step of 25; a track click from 100
// moves to 125 or 75.
constexpr int kSliderMaximum = 255;
constexpr int kSliderLargeStep = 25;

struct DecorationLayout {
    const char* name;
    const char* caption;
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

const QStringList kWeights{
    QStringLiteral("normal"),  QStringLiteral("bold"), QStringLiteral("bolder"),
    QStringLiteral("lighter"), QStringLiteral("100"),  QStringLiteral("200"),
    QStringLiteral("300"),     QStringLiteral("400"),  QStringLiteral("500"),
    QStringLiteral("600"),     QStringLiteral("700"),  QStringLiteral("800"),
    QStringLiteral("900")};

// An empty shortcut leaves the item with no key, since setShortcut is still called with it.
struct MenuItemLayout {
    const char* name;
    const char* caption; // "-" for a separator line
    QKeySequence shortcut;
};

struct MenuLayout {
    const char* name;
    const char* caption;
    std::vector<MenuItemLayout> items;
};

// Menus in menu-bar order and items in menu order; each name becomes the object name of its QMenu
// or QAction.
const std::array<MenuLayout, 4> kMenuLayout{{
    {"mnuFile",
     "&File",
     {{"mnuFileNew", "&New", QKeySequence(Qt::CTRL | Qt::Key_N)},
      {"mnuFileSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S)},
      {"line1", "-", {}},
      {"mnuFilePreview", "&Preview...", QKeySequence(Qt::CTRL | Qt::Key_P)},
      {"mnuFileBar2", "-", {}},
      {"mnuFileExit", "E&xit", {}}}},
    {"mnuEdit",
     "&Edit",
     {{"mnuEditCopyBodyTag", "Copy &Body Tag", {}},
      {"menuEditCopyCSS", "Copy &CSS", {}},
      {"mnuEditBar1", "-", {}},
      {"mnuEditPasteColor", "&Paste Color", {}},
      {"mnuEditCopyColor", "Copy Co&lor", {}}}},
    {"mnuTools",
     "&Tools",
     {{"mnuToolsContrastCheck", "&Contrast Check...", QKeySequence(Qt::CTRL | Qt::Key_K)}}},
    {"mnuHelp", "&Help", {{"mnuHelpAbout", "&About ", {}}}},
}};

// The caption is read as Latin-1 and shown as given, ampersand included; the parent owns the
// label.
QLabel* MakeLabel(QWidget* parent, const char* name, const char* caption, const Place& place) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    PlaceAt(label, place);
    return label;
}

// The EtchedFrame is returned as its QGroupBox base, so callers add children to it like any group
// box.
QGroupBox* MakeFrame(QWidget* parent, const char* name, const char* caption, const Place& place) {
    auto* frame = new EtchedFrame(QString::fromLatin1(caption), parent);
    frame->setObjectName(QString::fromLatin1(name));
    PlaceAt(frame, place);
    return frame;
}

} // namespace

void FrmMain::createMenus() {
    for (const MenuLayout& menuLayout : kMenuLayout) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(menuLayout.caption));
        menu->setObjectName(QString::fromLatin1(menuLayout.name));
        for (const MenuItemLayout& item : menuLayout.items) {
            // The caption is a const char*, so it is compared as a string_view; comparing the
            // pointer with "-" would not match by content.
            QAction* action = std::string_view(item.caption) == "-"
                                  ? menu->addSeparator()
                                  : menu->addAction(QString::fromLatin1(item.caption));
            // Separators get their name and empty shortcut too, like any other item.
            action->setObjectName(QString::fromLatin1(item.name));
            action->setShortcut(item.shortcut);
        }
    }
}

void FrmMain::createColourFrame(QWidget* client) {
    frame1_ = MakeFrame(client, "Frame1", "Color Change:", {0, 240, 3495, 2895});

    // The swatch square: autoFillBackground makes it paint its palette's Window colour, which
    // starts white.
    lbbc_ = new QFrame(frame1_);
    lbbc_->setObjectName(QStringLiteral("lbbc"));
    lbbc_->setAutoFillBackground(true);
    PlaceAt(lbbc_, {1800, 240, 1455, 1455});
    QPalette squarePalette = lbbc_->palette();
    squarePalette.setColor(QPalette::Window, Qt::white);
    lbbc_->setPalette(squarePalette);

    for (Target target : kAllTargets) {
        const TargetLayout& layout = kTargetLayout[static_cast<std::size_t>(target)];
        auto* button = new QRadioButton(QString::fromLatin1(layout.caption), frame1_);
        button->setObjectName(QString::fromLatin1(layout.button));
        button->setStyle(CompactIndicatorStyle());
        PlaceAt(button, {120, layout.top, 1575, 195});
        targetButtons_[static_cast<std::size_t>(target)] = button;
        // Background has no swatch label, so its entry in swatchLabels_ is not set here; the
        // square lbbc_ stands for it.
        if (layout.swatch != nullptr) {
            // Created after the square, so they lie on top of it; QLabel draws no background of
            // its own, so the square's fill shows around the text.
            QLabel* swatch = MakeLabel(frame1_, layout.swatch, layout.caption, layout.swatchPlace);
            // The caption doubles as the accessible name, so a screen reader reads the swatch by
            // its target's name.
            swatch->setAccessibleName(QString::fromLatin1(layout.caption));
            swatchLabels_[static_cast<std::size_t>(target)] = swatch;
        }
    }

    for (Channel channel : kAllChannels) {
        const ChannelLayout& layout = kChannelLayout[static_cast<std::size_t>(channel)];
        const QString name = QString::fromLatin1(layout.name);

        // Each channel gets one slider and one number box at the same top, the box at 3000 twips,
        // to the right of the 2895-twip slider.
        auto* slider = new ChannelSlider(frame1_);
        slider->setObjectName(QString::fromLatin1(layout.slider));
        slider->setRange(0, kSliderMaximum);
        slider->setSingleStep(1);
        slider->setPageStep(kSliderLargeStep);
        // A drag counts once, when the thumb is released; arrows, track clicks and keys count
        // at each step.
        slider->setTracking(false);
        slider->setAccessibleName(name);
        PlaceAt(slider, {120, layout.top, 2895, 255});
        sliders_[static_cast<std::size_t>(channel)] = slider;

        // Each box starts at "0", matching a slider at its minimum until the load sets the real
        // colours.
        auto* box = new QLineEdit(QStringLiteral("0"), frame1_);
        box->setObjectName(QString::fromLatin1(layout.box));
        box->setToolTip(name);
        box->setAccessibleName(name);
        box->setTextMargins(0, 0, 0, 0);
        QPalette boxPalette = box->palette();
        boxPalette.setColor(QPalette::Base, layout.boxBackground);
        // The role's colour is read from the window's palette once, here, so a later palette
        // change does not reach the box.
        boxPalette.setColor(QPalette::Text, layout.textRole ? palette().color(*layout.textRole)
                                                            : QColor(Qt::white));
        box->setPalette(boxPalette);
        PlaceAt(box, {3000, layout.top, 375, 285});
        numberBoxes_[static_cast<std::size_t>(channel)] = box;
    }
}

void FrmMain::createStyleFrame(QWidget* client) {
    frame2_ = MakeFrame(client, "Frame2", "Cascading Style Sheet:", {3480, 240, 3255, 2535});

    QLabel* weightLabel = MakeLabel(frame2_, "Label2", "Weight:", {360, 360, 1215, 255});
    cbweight_ = new QComboBox(frame2_);
    cbweight_->setObjectName(QStringLiteral("cbweight"));
    // Not editable: the weight can only be one of kWeights, added later by fillWeights.
    cbweight_->setEditable(false);
    PlaceAt(cbweight_, {360, 600, 1335, 315});
    // The buddy lets the label's caption name the list for a screen reader and pass focus to it.
    weightLabel->setBuddy(cbweight_);

    MakeLabel(frame2_, "Label1", "Decoration:", {360, 1080, 1215, 255});
    // decorationBoxes_[i] follows kDecorationLayout's order, so index 0 is Underline and index 4
    // is none.
    for (std::size_t i = 0; i < kDecorationLayout.size(); ++i) {
        const DecorationLayout& layout = kDecorationLayout[i];
        auto* box = new QCheckBox(QString::fromLatin1(layout.caption), frame2_);
        box->setObjectName(QString::fromLatin1(layout.name));
        box->setStyle(CompactIndicatorStyle());
        PlaceAt(box, layout.place);
        decorationBoxes_[i] = box;
    }
}

void FrmMain::createTextAreas(QWidget* client) {
    // Each text area under its caption, which names it for a screen reader.
    const auto makeArea = [client](const char* label, const char* caption, const Place& labelPlace,
                                   const char* name, const Place& place) {
        QLabel* captionLabel = MakeLabel(client, label, caption, labelPlace);
        auto* area = new TextArea(client);
        area->setObjectName(QString::fromLatin1(name));
        area->setFont(DesignFont(9.75));
        PlaceAt(area, place);
        captionLabel->setBuddy(area);
        return area;
    };
    txtBody_ =
        makeArea("Label3", "Body Tag:", {465, 3240, 1695, 255}, "txtBody", {434, 3480, 6017, 735});
    txtCSS_ = makeArea("lblCSS", "Cascading Style Sheet:", {465, 4320, 1815, 255}, "txtCSS",
                       {434, 4560, 6017, 975});

    // The preview timer is made here and owned by the window.
    tmrPreview_ = new QTimer(this);
    tmrPreview_->setObjectName(QStringLiteral("tmrPreview"));
    // Never early: the page must stay for the whole time the browser is given to read it.
    tmrPreview_->setTimerType(Qt::PreciseTimer);
}

void FrmMain::createStatusBar() {
    sbStatusBar_ = new StatusBar(this);
    sbStatusBar_->setObjectName(QStringLiteral("sbStatusBar"));
    // 270 twips high; holdFixedSize reads this height, so the status bar must exist before it
    // runs.
    sbStatusBar_->setFixedHeight(TwipsToPixels(270));
    setStatusBar(sbStatusBar_);
}

void FrmMain::setTabOrderOfControls() {
    // Target buttons, weight, decoration boxes, sliders, number boxes, then the two texts; n
    // widgets make n-1 setTabOrder links, each chaining the previous widget to the next.
    std::vector<QWidget*> order(targetButtons_.begin(), targetButtons_.end());
    order.push_back(cbweight_);
    order.insert(order.end(), decorationBoxes_.begin(), decorationBoxes_.end());
    order.insert(order.end(), sliders_.begin(), sliders_.end());
    order.insert(order.end(), numberBoxes_.begin(), numberBoxes_.end());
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
    // Example: the central widget takes the client height less the status bar's height, so the
    // status bar fills the bottom strip of the designed 5925 twips.
    centralWidget()->setFixedSize(client.width(), client.height() - sbStatusBar_->height());
    // The window's height adds the menu bar's measured height above the client, so the client area
    // stays 6885 by 5925 twips on any platform.
    setFixedSize(client.width(), menuBar()->sizeHint().height() + client.height());
}

// Fills the weight list once, at load.
void FrmMain::fillWeights() {
    // Index 0 is normal and index 12 is 900, in kWeights order.
    cbweight_->addItems(kWeights);
    // Index -1 shows no weight until something selects one.
    cbweight_->setCurrentIndex(-1);
}

} // namespace tintory
