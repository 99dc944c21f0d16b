// SPDX-License-Identifier: GPL-3.0-or-later
// Every command changes the window once: the texts, the swatches and the contrast window's sample
// go from what they showed before straight to what they show after, with no palette in between;
// one step of a slider makes one new text.

#include "fake_window.h"

#include "model/contrast.h"
#include "platform/screen_picker.h"

#include <QMap>
#include <QPushButton>
#include <QStandardPaths>

using namespace tintory;
using namespace tintory::testing;

namespace {

// A pick that answers at once with the colour it is given.
class InstantPicker : public ScreenPicker {
public:
    // Answers synchronously with an empty Availability, before checkAvailable returns.
    void checkAvailable(QObject*, std::function<void(const Availability&)> answer) override {
        answer(std::nullopt);
    }
    // Reports the pick as made with whatever colour the field holds. run sets that colour before
    // triggering the menu item, and done is called before pick returns.
    void pick(QWidget*, std::function<void(const ScreenPick&)> done) override {
        done({ScreenPick::Outcome::Picked, colour, {}});
    }
    QColor colour;
};

// Every text each text area passes through, and every colour each swatch and each caption of the
// contrast window's sample shows, from the moment it starts watching: what the user could see.
class Trail : public QObject {
public:
    // Each list starts with the state at construction, which between() and newTexts rely on. A
    // textChanged signal that leaves the text the same as the last entry adds nothing.
    Trail(const QWidget& window, const QWidget& contrast) {
        for (const char* area : {"txtBody", "txtCSS"}) {
            auto* text = Child<TextArea>(window, area);
            connect(text, &QPlainTextEdit::textChanged, this, [this, text, area] {
                QStringList& seen = texts[QString::fromLatin1(area)];
                if (seen.isEmpty() || seen.last() != text->text()) {
                    seen << text->text();
                }
            });
            texts[QString::fromLatin1(area)] << text->text();
        }
        for (QWidget* shown :
             {Child<QWidget>(window, "lbbc"), Child<QWidget>(contrast, "sample")}) {
            watch(shown, QPalette::Window);
        }
        // Targets with an empty swatch name have no swatch and no caption in the contrast window's
        // sample to watch. Each remaining target's caption is found by the target's index.
        for (const TargetControl& target : kTargetControls) {
            if (!target.swatch.empty()) {
                watch(Child<QWidget>(window, Latin1(target.swatch)), QPalette::WindowText);
                watch(Child<QWidget>(contrast,
                                     QStringLiteral("sample%1").arg(TargetIndex(target.target))),
                      QPalette::WindowText);
            }
        }
    }

    // What was seen besides the state before and the state after, by the name of what showed it.
    QStringList between() const {
        // For each list, the first entry (before) and the last entry (after) are dropped and
        // everything else is reported. For example, ["#000000", "#FFFFFF", "#123456"] yields one
        // line, "<name>: #FFFFFF".
        QStringList between;
        const auto add = [&between](const QString& name, const QStringList& seen) {
            for (qsizetype i = 1; i + 1 < seen.size(); ++i) {
                between << name + QStringLiteral(": ") + seen[i];
            }
        };
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            add(it.key(), it.value());
        }
        for (auto it = colours.cbegin(); it != colours.cend(); ++it) {
            add(it.key(), it.value());
        }
        return between;
    }
    // How many texts and colours each showed between, for a failure's message.
    QString counted() const {
        // Takes the name in front of ": " on each line and counts lines per name. The output is
        // sorted by name because QMap keeps its keys in order, for example "x.lbtc 2, x.txtBody
        // 1".
        QStringList counts;
        for (const QString& line : between()) {
            counts << line.section(QStringLiteral(": "), 0, 0);
        }
        QMap<QString, int> by;
        for (const QString& name : counts) {
            ++by[name];
        }
        QStringList summary;
        for (auto it = by.cbegin(); it != by.cend(); ++it) {
            summary << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        }
        return summary.join(QStringLiteral(", "));
    }
    // How many new texts the area showed.
    qsizetype newTexts(const char* area) const {
        // One less than the list's length, because the first entry is the starting text. Since
        // only actual changes are recorded, a text that changes and then changes back counts as
        // two.
        return texts[QString::fromLatin1(area)].size() - 1;
    }

protected:
    // seen.last() always has an entry, because watch records the starting colour before installing
    // the filter. Returning false lets the palette change still reach the widget.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange) {
            auto* widget = static_cast<QWidget*>(watched);
            QStringList& seen = colours[name(widget)];
            // Reads the role that was registered for this widget: Window for the square and the
            // sample, WindowText for swatches and captions.
            const QString colour = widget->palette().color(roles_[widget]).name();
            if (seen.last() != colour) {
                seen << colour;
            }
        }
        return false;
    }

private:
    void watch(QWidget* widget, QPalette::ColorRole role) {
        roles_[widget] = role;
        colours[name(widget)] << widget->palette().color(role).name();
        widget->installEventFilter(this);
    }
    static QString name(const QWidget* widget) {
        // The window's object name is part of the key, so widgets with the same name in the main
        // window and the contrast window are kept apart.
        return widget->window()->objectName() + QLatin1Char('.') + widget->objectName();
    }

    QMap<QString, QStringList> texts;
    QMap<QString, QStringList> colours;
    QMap<const QWidget*, QPalette::ColorRole> roles_;
};

// Used both as the open dialog's answer and as the key of the page in the fake file store.
const QString kPagePath = QStringLiteral("/home/user/pages/six.htm");
// Six colours and a hover style, none of them the defaults.
const QByteArray kSixColourPage =
    "<html><head><style>a:hover{color:#336699;text-decoration:underline;font-weight:bold}"
    "</style></head><body bgcolor=\"#102030\" text=\"#F0E0D0\" link=\"#AA0000\" "
    "vlink=\"#00AA00\" alink=\"#0000AA\"><p><a href=\"x.htm\">x</a></p></body></html>";

// Made before the window, which asks it whether a pick can be made.
struct Picker {
    InstantPicker picker;
};

// Base classes are built in the order they are listed, so Picker, and with it picker, exists
// before FakeWindow's constructor receives its address.
struct Fixture : Picker, FakeWindow {
    Fixture() : FakeWindow([this](FakeServices& fakes) { fakes.screenPicker = &picker; }) {
        // The window must be active, because the "key" command gives a slider keyboard focus. If
        // it never becomes active, the run stops at once instead of failing with misleading
        // results.
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get())) {
            qFatal("the main window did not become active");
        }
        // The contrast window is opened before any test watches it, so Trail can find frmContrast
        // and its sample.
        trigger("mnuToolsContrastCheck");
        fakes.files.files[kPagePath] = kSixColourPage;
    }
    QWidget& contrast() const { return *Child<QWidget>(*window, "frmContrast"); }
    // A command by its word: "open", "undo", "paste=#RRGGBB", "fix=Pair on Pair", "dark" (View
    // > Dark Scheme), ...
    void run(const QString& command) {
        // section(..., 1) keeps everything after the first '='. So "fix=Visited Link on
        // Background" gives the word "fix" and the value "Visited Link on Background", and
        // "paste=#123456" gives the value "#123456".
        const QString word = command.section(QLatin1Char('='), 0, 0);
        const QString value = command.section(QLatin1Char('='), 1);
        if (word == QLatin1String("open")) {
            fakes.openDialog.answers.push_back(kPagePath);
            trigger("mnuFileOpen");
        } else if (word == QLatin1String("new")) {
            trigger("mnuFileNew");
        } else if (word == QLatin1String("undo")) {
            trigger("mnuEditUndo");
        } else if (word == QLatin1String("redo")) {
            trigger("mnuEditRedo");
        } else if (word == QLatin1String("paste")) {
            fakes.clipboard.texts = {value};
            trigger("mnuEditPasteColor");
        } else if (word == QLatin1String("choose")) {
            fakes.colourDialog.answer = QColor(value);
            trigger("mnuEditChooseColor");
        } else if (word == QLatin1String("pick")) {
            picker.colour = QColor(value);
            trigger("mnuEditPickColor");
        } else if (word == QLatin1String("fix")) {
            // Clicks the fix button of every row whose pair label matches the value exactly. A
            // value that matches no row clicks nothing.
            for (int row = 0; row < static_cast<int>(kContrastRows); ++row) {
                if (Child<QLabel>(contrast(), QStringLiteral("pair%1").arg(row))->text() == value) {
                    Click(Child<QPushButton>(contrast(), QStringLiteral("fix%1").arg(row)));
                }
            }
        } else if (word == QLatin1String("fixall")) {
            Click(Child<QPushButton>(contrast(), "cmdFixAll"));
        } else if (word == QLatin1String("light")) {
            trigger("mnuViewLightScheme");
        } else if (word == QLatin1String("dark")) {
            trigger("mnuViewDarkScheme");
        } else if (word == QLatin1String("key")) {
            auto* slider = Child<QScrollBar>(*window, "hsRed");
            slider->setFocus();
            QTest::keyClick(slider, Qt::Key_Left);
        } else {
            // QFAIL returns from run only; the test is marked as failed and the caller goes on.
            QFAIL(qPrintable(QStringLiteral("no command ") + command));
        }
    }
};

} // namespace

class TestOneChange : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void command_showsNoPaletteBetween_data();
    void command_showsNoPaletteBetween();
};

void TestOneChange::command_showsNoPaletteBetween_data() {
    // Entries in before are split on spaces. An entry starting with '=' is a command, with '_'
    // standing for a space so that the command survives the split. Any other entry is handed to
    // Act.
    QTest::addColumn<QString>("before");  // the user's actions (Act), then commands, untimed
    QTest::addColumn<QString>("command"); // the command watched
    QTest::addColumn<int>("bodies");      // the new texts of txtBody it shows
    QTest::addColumn<int>("styles");      // and of txtCSS
    QTest::newRow("New") << "lc=1,2,3 hc=4,5,6 lc"
                         << "new" << 1 << 1;
    QTest::newRow("Open") << "vlc"
                          << "open" << 1 << 1;
    QTest::newRow("Undo of Open") << "vlc ul =open"
                                  << "undo" << 1 << 1;
    QTest::newRow("Redo of Open") << "vlc =open =undo"
                                  << "redo" << 1 << 1;
    QTest::newRow("Paste Color") << "lc"
                                 << "paste=#123456" << 1 << 0;
    // Only the CSS text changes for the hover target, so its paste expects no new body tag and one
    // new style sheet.
    QTest::newRow("Paste Color on Hover") << "hc"
                                          << "paste=#123456" << 0 << 1;
    QTest::newRow("Choose Color") << "bgc"
                                  << "choose=#203040" << 1 << 0;
    QTest::newRow("Pick Color from Screen") << "alc"
                                            << "pick=#804020" << 1 << 0;
    QTest::newRow("Fix") << "tc"
                         << "fix=Visited Link on Background" << 1 << 0;
    QTest::newRow("Undo of Fix") << "tc =fix=Visited_Link_on_Background"
                                 << "undo" << 1 << 0;
    QTest::newRow("Fix All") << "bgc=32,32,32 hc=96,96,32 tc"
                             << "fixall" << 1 << 1;
    QTest::newRow("Undo of Fix All") << "bgc=32,32,32 hc=96,96,32 tc =fixall"
                                     << "undo" << 1 << 1;
    QTest::newRow("Undo of New") << "lc=1,2,3 hc=4,5,6 =new"
                                 << "undo" << 1 << 1;
    QTest::newRow("one step of a slider") << "lc"
                                          << "key" << 1 << 0;
    QTest::newRow("one step of the hover's slider") << "hc"
                                                    << "key" << 0 << 1;
    // The dark scheme's colours show in the swatches alone: the texts are the light scheme's.
    QTest::newRow("Paste Color in the dark scheme") << "=dark lc"
                                                    << "paste=#123456" << 0 << 0;
    QTest::newRow("one step of a slider in the dark scheme") << "=dark hc"
                                                             << "key" << 0 << 0;
    QTest::newRow("Dark Scheme") << "lc =dark =paste=#123456 =light"
                                 << "dark" << 0 << 0;
    QTest::newRow("Undo of a dark step, light edited") << "lc =dark =paste=#123456 =light"
                                                       << "undo" << 0 << 0;
    QTest::newRow("Undo of New, dark edited") << "lc=1,2,3 =dark =paste=#123456 =new"
                                              << "undo" << 1 << 0;
}

// Runs the setup first and only then starts the Trail. The lists therefore begin at the state just
// before the watched command, and the setup's own changes are never counted.
void TestOneChange::command_showsNoPaletteBetween() {
    QFETCH(QString, before);
    QFETCH(QString, command);
    QFETCH(int, bodies);
    QFETCH(int, styles);
    Fixture f;
    for (const QString& action : before.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (action.startsWith(QLatin1Char('='))) {
            f.run(action.mid(1).replace(QLatin1Char('_'), QLatin1Char(' ')));
        } else {
            Act(f, action);
        }
    }
    Trail trail(*f.window, f.contrast());
    f.run(command);
    // On failure, the message gives the count per widget, then every state that appeared in
    // between, one per line.
    QVERIFY2(trail.between().isEmpty(), qPrintable(trail.counted() + QStringLiteral(" between:\n") +
                                                   trail.between().join(QLatin1Char('\n'))));
    // Beyond showing nothing in between, each area must show exactly the expected number of new
    // texts: usually 1 when the command changes it and 0 otherwise.
    QCOMPARE(trail.newTexts("txtBody"), bodies);
    QCOMPARE(trail.newTexts("txtCSS"), styles);
}

QTEST_MAIN(TestOneChange)
#include "test_one_change.moc"
