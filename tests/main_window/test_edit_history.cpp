// SPDX-License-Identifier: GPL-3.0-or-later
// Edit > Undo and Redo on the real main window: which edits make a step, and that taking a step
// back or forth brings back what the user saw, through the controls.

#include "fake_window.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QStandardPaths>

using namespace tintory;
using namespace tintory::testing;

namespace {

// What an edit changes and a step must bring back: both texts, the decoration boxes and the
// weight. Which target is selected is no part of it.
QStringList Edit(const QWidget& window) {
    QStringList edit = Look(window);
    edit.removeIf([](const QString& line) {
        return line.startsWith(QLatin1String("selected ")) || line.startsWith(QLatin1String("hs"));
    });
    return edit;
}

QAction* Item(const FakeWindow& f, const char* name) {
    return f->findChild<QAction*>(QString::fromLatin1(name));
}

void Type(const QWidget& window, const char* box, const QString& text) {
    auto* edit = Child<QLineEdit>(window, box);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void SliderKey(const QWidget& window, const char* slider, Qt::Key key) {
    auto* bar = Child<QScrollBar>(window, slider);
    bar->setFocus();
    QTest::keyClick(bar, key);
}

// The window with keyboard focus, so that menu shortcuts reach it as they reach a user's.
struct ActiveWindow : FakeWindow {
    ActiveWindow() {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get())) {
            qFatal("the main window did not become active");
        }
    }
};

} // namespace

class TestEditHistory : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void mixedEdits_undoneAndRedoneStepByStep();
    void choosingTarget_isNoStep();
    void typing_joinsUntilAnotherControlIsUsed_data();
    void typing_joinsUntilAnotherControlIsUsed();
    void undo_selectsTheTargetItRestores();
    void undoAndRedo_leaveTheStatusLineAsTheControlsDo_data();
    void undoAndRedo_leaveTheStatusLineAsTheControlsDo();
    void newEdit_dropsWhatCouldBeRedone();
    void keys_undoAndRedo_data();
    void keys_undoAndRedo();
    void styleText_ownTypingUndoneFirst();
};

// Each kind of edit in turn; after each, what the window shows. Undo walks back through every
// one of them and Redo forward again, and the items say when there is nothing left.
void TestEditHistory::mixedEdits_undoneAndRedoneStepByStep() {
    FakeWindow f;
    const QWidget& w = *f.window;
    QVERIFY(!Item(f, "mnuEditUndo")->isEnabled());
    QVERIFY(!Item(f, "mnuEditRedo")->isEnabled());

    const auto steps = std::vector<std::pair<const char*, std::function<void()>>>{
        {"slider key",
         [&] {
             Click(w, "lc");
             SliderKey(w, "hsRed", Qt::Key_Left);
         }},
        {"typing", [&] { Type(w, "txtGreen", QStringLiteral("128")); }},
        {"decoration", [&] { Click(w, "ul"); }},
        {"weight", [&] { QVERIFY(ChooseWeight(w, QStringLiteral("bold"))); }},
        {"none and its cascade", [&] { Click(w, "n"); }},
        {"paste",
         [&] {
             Click(w, "hc");
             f.fakes.clipboard.texts = {QStringLiteral("#123456")};
             f.trigger("mnuEditPasteColor");
         }},
        {"choose colour",
         [&] {
             Click(w, "bgc");
             f.fakes.colourDialog.answer = QColor(20, 30, 40);
             f.trigger("mnuEditChooseColor");
         }},
        {"new", [&] { f.trigger("mnuFileNew"); }},
    };
    std::vector<QStringList> seen{Edit(w)};
    for (const auto& [name, step] : steps) {
        step();
        seen.push_back(Edit(w));
        QVERIFY2(seen.back() != seen[seen.size() - 2], name);
        QVERIFY(Item(f, "mnuEditUndo")->isEnabled());
    }
    // The texts as they stood after a few of the steps, to show that each did what it says.
    QVERIFY(seen[1][0].contains(QLatin1String("Link = \"#FE00FF\"")));
    QVERIFY(seen[2][0].contains(QLatin1String("Link = \"#FE80FF\"")));
    QCOMPARE(
        seen[5][1].split(QStringLiteral("\r\n")).value(2),
        QStringLiteral("a:hover { color: #FFFF00; text-decoration: none ; font-weight: bold}"));
    QVERIFY(seen[7][0].contains(QLatin1String("BGColor = \"#141E28\"")));

    for (std::size_t back = steps.size(); back > 0; --back) {
        QVERIFY(Item(f, "mnuEditUndo")->isEnabled());
        f.trigger("mnuEditUndo");
        QVERIFY2(Edit(w) == seen[back - 1], steps[back - 1].first);
    }
    QVERIFY(!Item(f, "mnuEditUndo")->isEnabled());
    for (std::size_t forth = 1; forth <= steps.size(); ++forth) {
        QVERIFY(Item(f, "mnuEditRedo")->isEnabled());
        f.trigger("mnuEditRedo");
        QVERIFY2(Edit(w) == seen[forth], steps[forth - 1].first);
    }
    QVERIFY(!Item(f, "mnuEditRedo")->isEnabled());
}

void TestEditHistory::choosingTarget_isNoStep() {
    FakeWindow f;
    for (const TargetControl& target : kTargetControls) {
        Click(Child<QAbstractButton>(*f.window, Latin1(target.button)));
    }
    QVERIFY(!Item(f, "mnuEditUndo")->isEnabled());
    // A slider moved to where it stands already changes nothing either.
    Child<QScrollBar>(*f.window, "hsRed")->setValue(Child<QScrollBar>(*f.window, "hsRed")->value());
    QVERIFY(!Item(f, "mnuEditUndo")->isEnabled());
}

void TestEditHistory::typing_joinsUntilAnotherControlIsUsed_data() {
    QTest::addColumn<QString>("actions");
    QTest::addColumn<int>("steps");
    // Each word: "box:text" types the text into that number box; "key" moves the red slider by
    // its key; "tab" moves the focus on; "ul" clicks the box.
    QTest::newRow("one box, many keys") << "txtRed:1 txtRed:12 txtRed:120" << 1;
    QTest::newRow("two boxes") << "txtRed:12 txtGreen:34" << 2;
    QTest::newRow("back to the first box") << "txtRed:12 txtGreen:34 txtRed:56" << 3;
    QTest::newRow("a slider between") << "txtRed:12 key txtRed:56" << 3;
    QTest::newRow("a decoration between") << "txtRed:12 ul txtRed:56" << 3;
    QTest::newRow("the focus moved on and back") << "txtRed:12 tab txtRed:56" << 2;
    // Typing that ends where it began is no step.
    QTest::newRow("typed back to the start") << "txtBlue:7 txtBlue:255" << 0;
}

void TestEditHistory::typing_joinsUntilAnotherControlIsUsed() {
    QFETCH(QString, actions);
    QFETCH(int, steps);
    FakeWindow f;
    const QWidget& w = *f.window;
    Click(w, "lc"); // 255, 0, 255
    const QStringList start = Edit(w);
    for (const QString& action : actions.split(QLatin1Char(' '))) {
        if (action == QLatin1String("key")) {
            SliderKey(w, "hsRed", Qt::Key_Left);
        } else if (action == QLatin1String("tab")) {
            auto* box = Child<QLineEdit>(w, "txtRed");
            QTest::keyClick(box, Qt::Key_Tab);
            QVERIFY(!box->hasFocus());
            box->setFocus();
        } else if (action == QLatin1String("ul")) {
            Click(w, "ul");
        } else {
            // Typed after what the box shows, one key at a time: "12" after "1" adds the 2.
            auto* box = Child<QLineEdit>(w, action.section(QLatin1Char(':'), 0, 0));
            const QString text = action.section(QLatin1Char(':'), 1);
            if (!box->hasFocus() || !text.startsWith(box->text())) {
                box->setFocus();
                box->selectAll();
                QTest::keyClicks(box, text);
            } else {
                QTest::keyClicks(box, text.mid(box->text().size()));
            }
        }
    }
    int undone = 0;
    while (Item(f, "mnuEditUndo")->isEnabled() && undone <= steps) {
        f.trigger("mnuEditUndo");
        ++undone;
    }
    QCOMPARE(undone, steps);
    QCOMPARE(Edit(w), start);
}

// Undo and Redo set the colour through the target's own option button and sliders, so the
// target whose colour comes back is the selected one, and its status text is shown.
void TestEditHistory::undo_selectsTheTargetItRestores() {
    FakeWindow f;
    const QWidget& w = *f.window;
    Click(w, "vlc");
    SliderKey(w, "hsGreen", Qt::Key_End); // 0, 255, 255
    Click(w, "tc");
    f.trigger("mnuEditUndo");
    QCOMPARE(TargetButtonOf(w), QStringLiteral("vlc"));
    QCOMPARE(StatusText(w), QStringLiteral("Visited Link Color..."));
    QCOMPARE(Child<QScrollBar>(w, "hsGreen")->value(), 0);
    QCOMPARE(Child<QLineEdit>(w, "txtGreen")->text(), QStringLiteral("0"));
    QVERIFY(BodyText(w).contains(QLatin1String("VLink = \"#0000FF\"")));

    Click(w, "bgc");
    f.trigger("mnuEditRedo");
    QCOMPARE(TargetButtonOf(w), QStringLiteral("vlc"));
    QCOMPARE(Child<QScrollBar>(w, "hsGreen")->value(), 255);
    QVERIFY(BodyText(w).contains(QLatin1String("VLink = \"#00FFFF\"")));

    // New changes several targets; undoing it ends on the one that was selected before it.
    Click(w, "lc");
    SliderKey(w, "hsBlue", Qt::Key_Home);
    f.trigger("mnuFileNew");
    Click(w, "bgc");
    f.trigger("mnuEditUndo");
    QCOMPARE(TargetButtonOf(w), QStringLiteral("lc"));
    QCOMPARE(Child<QScrollBar>(w, "hsBlue")->value(), 0);
    QVERIFY(BodyText(w).contains(QLatin1String("Link = \"#FF0000\" VLink = \"#00FFFF\"")));
}

void TestEditHistory::undoAndRedo_leaveTheStatusLineAsTheControlsDo_data() {
    QTest::addColumn<QString>("actions"); // as Act takes them; the last is undone and redone
    QTest::addColumn<QString>("undone");  // the status line after Undo
    QTest::addColumn<QString>("redone");  // and after Redo
    // A box ticked shows its keyword, one unticked the empty text, as a click on it does; the
    // boxes to untick go first.
    QTest::newRow("a decoration") << "ul"
                                  << ""
                                  << "underline ";
    QTest::newRow("none and its cascade") << "ul b n"
                                          << "blink "
                                          << "none ";
    // A weight sets no status, as its choice sets none.
    QTest::newRow("a weight") << "lc weight=bold"
                              << "Link Color..."
                              << "Link Color...";
    // A colour that comes back selects its target, which shows its status.
    QTest::newRow("a colour") << "vlc=0,255,255 tc"
                              << "Visited Link Color..."
                              << "Visited Link Color...";
    QTest::newRow("New") << "lc=1,2,3 lc new"
                         << "Link Color..."
                         << "Link Color...";
}

void TestEditHistory::undoAndRedo_leaveTheStatusLineAsTheControlsDo() {
    QFETCH(QString, actions);
    QFETCH(QString, undone);
    QFETCH(QString, redone);
    FakeWindow f;
    Act(f, actions);
    f.trigger("mnuEditUndo");
    QCOMPARE(StatusText(*f.window), undone);
    f.trigger("mnuEditRedo");
    QCOMPARE(StatusText(*f.window), redone);
}

void TestEditHistory::newEdit_dropsWhatCouldBeRedone() {
    FakeWindow f;
    const QWidget& w = *f.window;
    Click(w, "ol");
    f.trigger("mnuEditUndo");
    QVERIFY(Item(f, "mnuEditRedo")->isEnabled());
    Click(w, "lt");
    QVERIFY(!Item(f, "mnuEditRedo")->isEnabled());
    f.trigger("mnuEditUndo");
    QCOMPARE(RuleLine(w), QStringLiteral("a:hover { color: #FFFF00}"));
    QVERIFY(!Item(f, "mnuEditUndo")->isEnabled());
}

void TestEditHistory::keys_undoAndRedo_data() {
    QTest::addColumn<QKeyCombination>("redoKeys");
    QTest::newRow("Ctrl+Shift+Z") << (Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    QTest::newRow("Ctrl+Y") << (Qt::CTRL | Qt::Key_Y);
}

// Typed into a number box, the keys take back the step, not the box's own last characters.
void TestEditHistory::keys_undoAndRedo() {
    QFETCH(QKeyCombination, redoKeys);
    ActiveWindow f;
    const QWidget& w = *f.window;
    Click(w, "lc");
    Type(w, "txtBlue", QStringLiteral("10"));
    auto* box = Child<QLineEdit>(w, "txtBlue");
    QVERIFY(box->hasFocus());
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("255"));
    QVERIFY(BodyText(w).contains(QLatin1String("Link = \"#FF00FF\"")));
    QTest::keyClick(box, redoKeys.key(), redoKeys.keyboardModifiers());
    QCOMPARE(box->text(), QStringLiteral("10"));
    QVERIFY(BodyText(w).contains(QLatin1String("Link = \"#FF000A\"")));
}

// What the user typed into the style text is taken back there first; then the steps.
void TestEditHistory::styleText_ownTypingUndoneFirst() {
    ActiveWindow f;
    const QWidget& w = *f.window;
    Click(w, "ul");
    const QString css = CssText(w);
    auto* text = Child<QPlainTextEdit>(w, "txtCSS");
    text->setFocus();
    text->moveCursor(QTextCursor::End);
    QTest::keyClicks(text, QStringLiteral(" typed"));
    QCOMPARE(CssText(w), css + QStringLiteral(" typed"));
    QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(CssText(w), css);
    QVERIFY(Child<QCheckBox>(w, "ul")->isChecked());
    QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!Child<QCheckBox>(w, "ul")->isChecked());
    QCOMPARE(RuleLine(w), QStringLiteral("a:hover { color: #FFFF00}"));
}

QTEST_MAIN(TestEditHistory)
#include "test_edit_history.moc"
