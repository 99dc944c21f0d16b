// SPDX-License-Identifier: GPL-3.0-or-later
// The document's two schemes: which one is edited, and Undo and Redo across them.

#include "main_window/palette_document.h"

#include "rgb_text.h"

#include <QTest>

using namespace tintory;

// Lets Scheme serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(tintory::Scheme)

namespace {

// What the document sent, in order: "changed <select>" and "scheme <light|dark>".
struct Heard {
    // Records each signal as a string, so one list comparison checks which signals came, how many,
    // and in what order.
    explicit Heard(PaletteDocument& document) {
        QObject::connect(&document, &PaletteDocument::changed, [this](const PaletteChange& c) {
            // A change with no select is recorded as -1. After a Link step is undone or redone the
            // tests expect "changed 1", so TargetIndex gives 1 for Link.
            said << QStringLiteral("changed %1").arg(c.select ? int(TargetIndex(*c.select)) : -1);
        });
        QObject::connect(&document, &PaletteDocument::editedSchemeChanged, [this](Scheme s) {
            said << (s == Scheme::Dark ? QStringLiteral("scheme dark")
                                       : QStringLiteral("scheme light"));
        });
    }
    QStringList said;
};

} // namespace

class TestPaletteDocument : public QObject {
    Q_OBJECT
private slots:
    void switching_isNoStepAndNoChange();
    void undoAndRedo_showTheSchemeWhoseColourComesBack_data();
    void undoAndRedo_showTheSchemeWhoseColourComesBack();
    void handEditInTheDarkScheme_isOneStepOfIt();
};

// History is cleared after the defaults are set, so any step counted afterwards could only come
// from switching schemes. Setting Dark twice gives one signal: asking for the scheme already
// edited emits nothing. The state still has no dark colours, and the dark scheme shows the light
// Link colour.
void TestPaletteDocument::switching_isNoStepAndNoChange() {
    PaletteDocument document;
    document.change(WithDefaultColours(document.state()));
    document.history().clear();
    Heard heard(document);
    QCOMPARE(document.editedScheme(), Scheme::Light);
    document.setEditedScheme(Scheme::Dark);
    document.setEditedScheme(Scheme::Dark);
    QCOMPARE(document.editedScheme(), Scheme::Dark);
    QCOMPARE(heard.said, QStringList{QStringLiteral("scheme dark")});
    QCOMPARE(document.history().count(), 0);
    QVERIFY(!document.state().dark);
    QCOMPARE(document.editedColour(Target::Link), Colour(0xFF00FF));
}

// In each row, shown is the scheme whose changed colour comes back. A light step while the dark
// scheme only follows the light one leaves Dark shown, because the dark scheme shows that light
// colour too.
void TestPaletteDocument::undoAndRedo_showTheSchemeWhoseColourComesBack_data() {
    QTest::addColumn<bool>("darkSet");      // the dark scheme is set before the step
    QTest::addColumn<Scheme>("stepIn");     // the scheme the step changes a colour of
    QTest::addColumn<Scheme>("editedThen"); // the scheme edited when it is undone and redone
    QTest::addColumn<Scheme>("shown");      // the scheme edited afterwards
    QTest::newRow("dark step, light edited")
        << false << Scheme::Dark << Scheme::Light << Scheme::Dark;
    QTest::newRow("dark step, dark edited") << true << Scheme::Dark << Scheme::Dark << Scheme::Dark;
    QTest::newRow("light step, dark set apart")
        << true << Scheme::Light << Scheme::Dark << Scheme::Light;
    // A dark scheme that follows shows the light colour coming back.
    QTest::newRow("light step, dark following")
        << false << Scheme::Light << Scheme::Dark << Scheme::Dark;
    QTest::newRow("light step, light edited")
        << true << Scheme::Light << Scheme::Light << Scheme::Light;
}

void TestPaletteDocument::undoAndRedo_showTheSchemeWhoseColourComesBack() {
    QFETCH(bool, darkSet);
    QFETCH(Scheme, stepIn);
    QFETCH(Scheme, editedThen);
    QFETCH(Scheme, shown);
    PaletteDocument document;
    document.change(WithDefaultColours(document.state()));
    if (darkSet) {
        // Copying the light colours into the dark scheme gives the dark scheme colours of its own,
        // so a later light step no longer shows in it.
        document.change(WithDarkColours(document.state(), LightColours(document.state())));
    }
    const PaletteState before = document.state();
    document.change(WithColour(document.state(), stepIn, Target::Link, Colour(0x123456)));
    const PaletteState after = document.state();
    QCOMPARE(ColourOf(after, stepIn, Target::Link), Colour(0x123456));

    // The switch is made before Heard connects, so it is not part of what is heard.
    document.setEditedScheme(editedThen);
    Heard heard(document);
    const QStringList switched =
        shown != editedThen ? QStringList{shown == Scheme::Dark ? QStringLiteral("scheme dark")
                                                                : QStringLiteral("scheme light")}
                            : QStringList();
    // The Link target comes back, and the scheme switches after the change that shows it.
    const QStringList expected = QStringList{QStringLiteral("changed 1")} + switched;
    // Undo must report the Link change before any scheme switch. For the "dark step, light edited"
    // row it emits "changed 1" and then "scheme dark".
    document.history().undo();
    QVERIFY(SameState(document.state(), before));
    QCOMPARE(document.editedScheme(), shown);
    QCOMPARE(heard.said, expected);

    // Returning to editedThen makes redo have to switch schemes again, just as undo did.
    document.setEditedScheme(editedThen);
    heard.said.clear();
    document.history().redo();
    QVERIFY(SameState(document.state(), after));
    QCOMPARE(document.editedScheme(), shown);
    QCOMPARE(heard.said, expected);
}

// The first edit writes red 0 over a background that already has red 0, so it reports no changed
// target in either scheme. The second writes red 30 in the dark scheme, which reports one dark
// target. Both edits count as one history step. 30 is 0x1E, so the dark background becomes
// 0x1E0000, while colours() still gives the light black.
void TestPaletteDocument::handEditInTheDarkScheme_isOneStepOfIt() {
    PaletteDocument document;
    document.change(WithDefaultColours(document.state()));
    document.history().clear();
    document.setEditedScheme(Scheme::Dark);
    // Which targets each change says changed, light then dark.
    QList<std::pair<int, int>> changes;
    connect(&document, &PaletteDocument::changed, this, [&changes](const PaletteChange& change) {
        changes.append({change.targetsChanged(Scheme::Light), change.targetsChanged(Scheme::Dark)});
    });
    {
        PaletteDocument::HandEdit outer = document.handEdit();
        // A target chosen stores the sliders back as they are: nothing changes.
        SetChannel(outer.state(), document.editedScheme(), Target::Background, Channel::Red, 0);
        outer.notify();
        PaletteDocument::HandEdit inner = document.handEdit();
        SetChannel(inner.state(), document.editedScheme(), Target::Background, Channel::Red, 30);
        inner.notify();
    }
    // These checks run after both HandEdit objects have left the scope above.
    QCOMPARE(changes, (QList<std::pair<int, int>>{{0, 0}, {0, 1}}));
    QCOMPARE(document.history().count(), 1);
    QCOMPARE(document.editedColour(Target::Background), Colour(0x1E0000));
    QCOMPARE(ColourOf(document.colours(), Target::Background), Colour(0x000000));
    // Undoing the one step removes the dark colours again. The scheme being edited stays Dark,
    // because that is the scheme whose colour came back.
    document.history().undo();
    QVERIFY(!document.state().dark);
    QCOMPARE(document.editedScheme(), Scheme::Dark);
}

QTEST_MAIN(TestPaletteDocument)
#include "test_palette_document.moc"
