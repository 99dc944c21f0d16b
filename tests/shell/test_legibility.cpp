// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of every window can be read under a light and a dark palette, and the channel
// sliders keep their track, thumb and arrows under each style. Each window is made after the
// palette is set, as under a desktop's theme, and measured on its rendered pixels: in the
// rectangle where a control draws its text, the most common colour is what is behind the text and
// the pixel that stands out most from it is the ink. The windows are drawn at four times their
// size, so that a stroke of the text covers whole pixels and the ink is its own colour, not a mix
// with the ground at the edges of a stroke one pixel wide.

#include "fake_window.h"

#include "colour/srgb.h"
#include "shell/frm_about.h"
#include "shell/frm_splash.h"
#include "widgets/qt_colour.h"

#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionSlider>

using namespace tintory;
using namespace tintory::testing;

namespace {

enum class Window { Main, Menus, About, Splash, Contrast };

// Fusion's usual dark palette, shades derived from the button colour as a theme's are.
QPalette DarkPalette() {
    QPalette dark(QColor(53, 53, 53), QColor(53, 53, 53));
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    for (QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        dark.setColor(role, Qt::white);
    }
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::Link, QColor(42, 130, 218));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        dark.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
        // Dimmed in a window that does not have the focus, as GNOME's themes have it.
        dark.setColor(QPalette::Inactive, role, QColor(145, 145, 144));
    }
    return dark;
}

// The widget as the screen shows it, drawn four times as large.
QImage Rendered(QWidget& widget) {
    constexpr int kScale = 4;
    QImage image(widget.size() * kScale, QImage::Format_ARGB32);
    image.setDevicePixelRatio(kScale);
    image.fill(Qt::transparent);
    widget.render(&image);
    return image;
}

Rgb At(const QImage& image, QPoint point) {
    return RgbOf(QColor(image.pixel(point)));
}

// The contrast of the ink in the area against the most common colour there.
// The area is in the window's own coordinates.
QRect Physical(const QImage& image, const QRect& area) {
    const qreal scale = image.devicePixelRatio();
    return QRect(QPoint(qRound(area.left() * scale), qRound(area.top() * scale)),
                 QSize(qRound(area.width() * scale), qRound(area.height() * scale)))
        .intersected(image.rect());
}

double InkContrast(const QImage& image, const QRect& area) {
    const QRect inside = Physical(image, area);
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            ++counts[image.pixel(x, y) | 0xff000000u];
        }
    }
    QRgb ground = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    const Rgb back = RgbOf(QColor(ground));
    double best = 1.0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            best = std::max(best, WcagRatio(At(image, {x, y}), back));
        }
    }
    return best;
}

// The captions on the main window's swatch square and on the contrast window's samples.
bool OverPageColours(const QLabel& label) {
    const QWidget* parent = label.parentWidget();
    if (parent->objectName() == u"sample" || parent->objectName() == u"sampleDark") {
        return true;
    }
    const auto* square =
        parent->findChild<QWidget*>(QStringLiteral("lbbc"), Qt::FindDirectChildrenOnly);
    return square != nullptr && square->geometry().contains(label.geometry());
}

struct TextPlace {
    QString name;
    QRect rect; // in the widget's own coordinates
};

// Where a control draws its text, if it shows one a reader needs. Disabled controls are left out
// (WCAG asks no contrast of an inactive control), and so are the captions over the page colours,
// which show the user's own colours and nothing of the palette.
std::optional<TextPlace> TextPlaceOf(QWidget* widget) {
    if (!widget->isEnabled() || widget->objectName().isEmpty()) {
        return std::nullopt;
    }
    const QString name = widget->objectName();
    QStyle* style = widget->style();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text().isEmpty() || OverPageColours(*label)) {
            return std::nullopt;
        }
        return TextPlace{name, label->contentsRect()};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<QRadioButton*>(button) != nullptr) {
            contents = QStyle::SE_RadioButtonContents;
        } else if (qobject_cast<QCheckBox*>(button) != nullptr) {
            contents = QStyle::SE_CheckBoxContents;
        }
        return TextPlace{name, style->subElementRect(contents, &option, button)};
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
        return TextPlace{name, style->subElementRect(QStyle::SE_LineEditContents, &option, edit)};
    }
    if (auto* area = qobject_cast<QPlainTextEdit*>(widget)) {
        return TextPlace{name, area->viewport()->geometry()};
    }
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        if (list->currentText().isEmpty()) {
            return std::nullopt;
        }
        QStyleOptionComboBox option;
        option.initFrom(list);
        return TextPlace{name, style->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, list)};
    }
    if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        if (frame->title().isEmpty()) {
            return std::nullopt;
        }
        // The caption, set into the frame's top line.
        const QFontMetrics metrics = frame->fontMetrics();
        return TextPlace{name,
                         {0, 0, metrics.horizontalAdvance(frame->title()) + 12, metrics.height()}};
    }
    return std::nullopt;
}

// "txtRed 3.07:1" for each text under 4.5:1 in the window and the widgets in it. The texts that
// the design draws under 4.5:1 on the light palette keep that look there, and must read at 3:1, as
// WCAG asks of large text, at the least.
QStringList IllegibleTexts(QWidget& window, const QStringList& drawnBelowAA) {
    const QImage image = Rendered(window);
    QStringList illegible;
    const auto measure = [&](const QString& name, const QRect& rect) {
        const double ratio = InkContrast(image, rect);
        if (ratio < (drawnBelowAA.contains(name) ? 3.0 : 4.5)) {
            illegible << QStringLiteral("%1 %2:1").arg(name).arg(ratio, 0, 'f', 2);
        }
    };
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(&window) || widget->window() != &window) {
            continue;
        }
        if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            for (QAction* item : bar->actions()) {
                measure(bar->objectName() + u' ' + item->text(),
                        bar->actionGeometry(item).translated(bar->mapTo(&window, QPoint())));
            }
        } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
            for (QAction* item : menu->actions()) {
                if (!item->isSeparator() && item->isEnabled()) {
                    measure(item->text(), menu->actionGeometry(item));
                }
            }
        } else if (const std::optional<TextPlace> text = TextPlaceOf(widget)) {
            measure(text->name, text->rect.translated(widget->mapTo(&window, QPoint())));
        }
    }
    return illegible;
}

QStringList IllegibleInMenus(const QWidget& window, const QStringList& drawnBelowAA) {
    QStringList illegible;
    for (QAction* item : window.findChild<QMenuBar*>()->actions()) {
        QMenu* menu = item->menu();
        menu->popup(window.mapToGlobal(QPoint()));
        if (!QTest::qWaitForWindowExposed(menu)) {
            qFatal("the menu did not show");
        }
        illegible << IllegibleTexts(*menu, drawnBelowAA);
        menu->hide();
    }
    return illegible;
}

QStringList IllegibleIn(Window which, const QStringList& drawnBelowAA) {
    FakeWindow main;
    // A weight chosen, so that the list shows a text.
    auto* weights = Child<QComboBox>(*main, "cbweight");
    weights->showPopup();
    weights->hidePopup();
    weights->setCurrentIndex(1);
    switch (which) {
    case Window::Main:
        return IllegibleTexts(*main, drawnBelowAA);
    case Window::Menus:
        return IllegibleInMenus(*main, drawnBelowAA);
    case Window::About: {
        FrmAbout about(main.fakes.services(), main.window.get());
        about.show();
        if (!QTest::qWaitForWindowExposed(&about)) {
            qFatal("the About box did not show");
        }
        return IllegibleTexts(about, drawnBelowAA);
    }
    case Window::Splash: {
        FrmSplash splash(main.fakes.services(), 3600000);
        splash.setAttribute(Qt::WA_DeleteOnClose, false);
        splash.show();
        if (!QTest::qWaitForWindowExposed(&splash)) {
            qFatal("the splash did not show");
        }
        // It never has the focus.
        main->activateWindow();
        if (!QTest::qWaitFor([&splash] { return !splash.isActiveWindow(); })) {
            qFatal("the splash kept the focus");
        }
        return IllegibleTexts(splash, drawnBelowAA);
    }
    case Window::Contrast: {
        main.trigger("mnuToolsContrastCheck");
        QWidget& contrast = *Child<QWidget>(*main, "frmContrast");
        if (!QTest::qWaitForWindowExposed(&contrast)) {
            qFatal("the contrast window did not show");
        }
        // The report whole, though wider than the test's screen, where it scrolls: the texts
        // scrolled out of view are read too.
        const QSize whole = Child<QWidget>(contrast, "report")->sizeHint();
        contrast.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        contrast.resize(whole.width(), contrast.height() + whole.height());
        QApplication::processEvents();
        return IllegibleTexts(contrast, drawnBelowAA);
    }
    }
    return {};
}

// The sliders as the user sees them: each part's rectangle in the slider's style, and whether it
// stands out from the window behind the slider.
struct SliderPart {
    const char* name;
    QStyle::SubControl control;
};
constexpr SliderPart kSliderParts[] = {{"left arrow", QStyle::SC_ScrollBarSubLine},
                                       {"right arrow", QStyle::SC_ScrollBarAddLine},
                                       {"track", QStyle::SC_ScrollBarGroove},
                                       {"thumb", QStyle::SC_ScrollBarSlider}};

QStringList MissingSliderParts(QScrollBar* slider) {
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.subControls = QStyle::SC_All;
    const QImage image = Rendered(*slider);
    const Rgb window =
        At(Rendered(*slider->parentWidget()), slider->geometry().topLeft() - QPoint(1, 1));
    QStringList missing;
    for (const SliderPart& part : kSliderParts) {
        const QRect rect =
            slider->style()->subControlRect(QStyle::CC_ScrollBar, &option, part.control, slider);
        // Big enough to hit with the pointer, and drawn where the eye can find it.
        double standsOut = 1.0;
        const QRect inside = Physical(image, rect);
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                standsOut = std::max(standsOut, WcagRatio(At(image, {x, y}), window));
            }
        }
        if (rect.width() < 8 || rect.height() < slider->height() / 2 || standsOut < 1.5) {
            missing << QStringLiteral("%1 %2 (%3x%4, %5:1)")
                           .arg(slider->objectName(), QString::fromLatin1(part.name))
                           .arg(rect.width())
                           .arg(rect.height())
                           .arg(standsOut, 0, 'f', 2);
        }
    }
    return missing;
}

// The option buttons and check boxes whose caption is cut off at the edge of the box, or whose
// indicator runs into another's.
QStringList CrampedOptions(const QWidget& window) {
    QStringList cramped;
    QList<std::pair<QString, QRect>> indicators;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
        if (!radio && qobject_cast<QCheckBox*>(button) == nullptr) {
            continue;
        }
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle* style = button->style();
        const QRect contents = style->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
        if (contents.right() > button->rect().right() ||
            contents.width() < button->fontMetrics().horizontalAdvance(button->text())) {
            cramped << button->objectName() + QStringLiteral(" (caption cut off)");
        }
        const QRect indicator = style->subElementRect(radio ? QStyle::SE_RadioButtonIndicator
                                                            : QStyle::SE_CheckBoxIndicator,
                                                      &option, button);
        const QRect onWindow = indicator.translated(button->mapTo(&window, QPoint()));
        for (const auto& [other, rect] : indicators) {
            if (rect.intersects(onWindow)) {
                cramped << button->objectName() + QStringLiteral(" (indicator on ") + other + u')';
            }
        }
        indicators.append({button->objectName(), onWindow});
    }
    return cramped;
}

} // namespace

class TestLegibility : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    void everyTextReadsAtAA_data() {
        QTest::addColumn<Window>("window");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QStringList>("drawnBelowAA");
        struct Row {
            const char* name;
            Window window;
            // As designed on the light palette: the digits in button face on the red number box,
            // and the home page address in red (both 3.5:1).
            QStringList drawnBelowAA;
        };
        const Row rows[] = {{"main window", Window::Main, {QStringLiteral("txtRed")}},
                            {"menus", Window::Menus, {}},
                            {"About box", Window::About, {QStringLiteral("Label1")}},
                            {"splash", Window::Splash, {}},
                            {"contrast window", Window::Contrast, {}}};
        for (const Row& row : rows) {
            QTest::addRow("%s, light palette", row.name) << row.window << false << row.drawnBelowAA;
            QTest::addRow("%s, dark palette", row.name) << row.window << true << QStringList();
        }
    }
    void everyTextReadsAtAA() {
        QFETCH(Window, window);
        QFETCH(bool, dark);
        QFETCH(QStringList, drawnBelowAA);
        if (dark) {
            QApplication::setPalette(DarkPalette());
        }
        const QStringList illegible = IllegibleIn(window, drawnBelowAA);
        QVERIFY2(illegible.isEmpty(), qPrintable(QStringLiteral("under 4.5:1: ") +
                                                 illegible.join(QStringLiteral(", "))));
    }

    void optionsFitTheirRows_data() {
        QTest::addColumn<QString>("style");
        for (const char* style : {"Fusion", "Windows", "Adwaita"}) {
            QTest::newRow(style) << QString::fromLatin1(style);
        }
    }
    void optionsFitTheirRows() {
        QFETCH(QString, style);
        QStyle* chosen = QStyleFactory::create(style);
        if (chosen == nullptr) {
            QSKIP("the style is not installed (scripts/setup.sh installs adwaita-qt6)");
        }
        QApplication::setStyle(chosen);
        FakeWindow main;
        const QStringList cramped = CrampedOptions(*main);
        QVERIFY2(cramped.isEmpty(), qPrintable(cramped.join(QStringLiteral(", "))));
    }

    // Under the dark palettes, each as the desktop sets it: Fusion with a dark palette, and
    // Adwaita-Dark with its own.
    static void darkStyles_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("ownPalette");
        QTest::newRow("Fusion, dark palette") << QStringLiteral("Fusion") << false;
        QTest::newRow("Adwaita-Dark") << QStringLiteral("Adwaita-Dark") << true;
    }
    static bool setDarkStyle() {
        QFETCH(QString, style);
        QFETCH(bool, ownPalette);
        QStyle* chosen = QStyleFactory::create(style);
        if (chosen == nullptr) {
            return false;
        }
        QApplication::setStyle(chosen);
        QApplication::setPalette(ownPalette ? chosen->standardPalette() : DarkPalette());
        return true;
    }

    // The digits of the number boxes as the screen shows them, at scale 1: thin strokes smoothed
    // at their edges, which read paler than their colour.
    void numberBoxDigits_readAtAAAsDrawn_data() { darkStyles_data(); }
    void numberBoxDigits_readAtAAAsDrawn() {
        if (!setDarkStyle()) {
            QSKIP("the style is not installed (scripts/setup.sh installs adwaita-qt6)");
        }
        FakeWindow main;
        QImage image(main->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        main->render(&image);
        QStringList pale;
        for (const char* name : {"txtRed", "txtGreen", "txtBlue"}) {
            auto* box = Child<QLineEdit>(*main, name);
            const std::optional<TextPlace> place = TextPlaceOf(box);
            QVERIFY(place.has_value());
            const double ratio =
                InkContrast(image, place->rect.translated(box->mapTo(main.window.get(), QPoint())));
            if (ratio < 4.5) {
                pale << QStringLiteral("%1 %2:1")
                            .arg(QString::fromLatin1(name))
                            .arg(ratio, 0, 'f', 2);
            }
        }
        QVERIFY2(pale.isEmpty(), qPrintable(pale.join(QStringLiteral(", "))));
    }

    // An empty option button or check box is seen against the window: some of its edge stands
    // out from the window's colour at 3:1.
    void indicators_standOutFromTheWindow_data() { darkStyles_data(); }
    void indicators_standOutFromTheWindow() {
        if (!setDarkStyle()) {
            QSKIP("the style is not installed (scripts/setup.sh installs adwaita-qt6)");
        }
        FakeWindow main;
        QImage image(main->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        main->render(&image);
        const Rgb window = RgbOf(main->palette().color(QPalette::Window));
        QStringList unseen;
        for (const char* name : {"lc", "ul"}) {
            auto* button = Child<QAbstractButton>(*main, name);
            QVERIFY(!button->isChecked());
            QStyleOptionButton option;
            option.initFrom(button);
            const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
            const QRect indicator = button->style()
                                        ->subElementRect(radio ? QStyle::SE_RadioButtonIndicator
                                                               : QStyle::SE_CheckBoxIndicator,
                                                         &option, button)
                                        .translated(button->mapTo(main.window.get(), QPoint()));
            double best = 1.0;
            for (int y = indicator.top(); y <= indicator.bottom(); ++y) {
                for (int x = indicator.left(); x <= indicator.right(); ++x) {
                    best = std::max(best, WcagRatio(At(image, {x, y}), window));
                }
            }
            if (best < 3.0) {
                unseen << QStringLiteral("%1 %2:1")
                              .arg(QString::fromLatin1(name))
                              .arg(best, 0, 'f', 2);
            }
        }
        QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(QStringLiteral(", "))));
    }

    // The body tag's and the style sheet's boxes keep the line around them at every scale: at
    // 1.5 a style's line falls between two device pixels and is lost.
    void textAreas_keepTheirFrames_data() {
        QTest::addColumn<qreal>("scale");
        for (const qreal scale : {1.0, 1.25, 1.5, 2.0}) {
            QTest::addRow("scale %g", scale) << scale;
        }
    }
    void textAreas_keepTheirFrames() {
        QFETCH(qreal, scale);
        FakeWindow main;
        QImage image(QSize(qCeil(main->width() * scale), qCeil(main->height() * scale)),
                     QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::red);
        main->render(&image);
        const QColor window = main->palette().color(QPalette::Window);
        QStringList lost;
        for (const char* name : {"txtBody", "txtCSS"}) {
            auto* area = Child<QWidget>(*main, name);
            const QRect box(area->mapTo(main.window.get(), QPoint()), area->size());
            const QColor base = area->palette().color(QPalette::Base);
            // Across each edge at its middle, from outside the box to well inside it: some
            // device pixel is neither the window's colour nor the box's own.
            const int midX = int((box.left() + box.width() / 2) * scale);
            const int midY = int((box.top() + box.height() / 2) * scale);
            const struct {
                const char* edge;
                QPoint from;
                QPoint step;
            } edges[] = {
                {"left", {int((box.left() - 1) * scale), midY}, {1, 0}},
                {"right", {int((box.right() + 2) * scale), midY}, {-1, 0}},
                {"top", {midX, int((box.top() - 1) * scale)}, {0, 1}},
                {"bottom", {midX, int((box.bottom() + 2) * scale)}, {0, -1}},
            };
            for (const auto& edge : edges) {
                bool seen = false;
                QPoint at = edge.from;
                for (int i = 0; i < int(4 * scale) && !seen; ++i, at += edge.step) {
                    const QColor pixel = image.pixelColor(at);
                    seen = pixel != window && pixel != base;
                }
                if (!seen) {
                    lost << QStringLiteral("%1 %2").arg(QString::fromLatin1(name),
                                                        QString::fromLatin1(edge.edge));
                }
            }
        }
        QVERIFY2(lost.isEmpty(),
                 qPrintable(QStringLiteral("no frame: ") + lost.join(QStringLiteral(", "))));
    }

    void slidersShowTrackThumbAndArrows_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("dark");
        for (const char* style : {"Fusion", "Windows", "Adwaita"}) {
            QTest::addRow("%s, light palette", style) << QString::fromLatin1(style) << false;
            QTest::addRow("%s, dark palette", style) << QString::fromLatin1(style) << true;
        }
    }
    void slidersShowTrackThumbAndArrows() {
        QFETCH(QString, style);
        QFETCH(bool, dark);
        QStyle* chosen = QStyleFactory::create(style);
        if (chosen == nullptr) {
            QSKIP("the style is not installed (scripts/setup.sh installs adwaita-qt6)");
        }
        QApplication::setStyle(chosen);
        QApplication::setPalette(dark ? DarkPalette() : chosen->standardPalette());
        FakeWindow main;
        QStringList missing;
        for (const char* name : {"hsRed", "hsGreen", "hsBlue"}) {
            missing << MissingSliderParts(Child<QScrollBar>(*main, name));
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("not visible: ") + missing.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestLegibility)
#include "test_legibility.moc"
