// SPDX-License-Identifier: GPL-3.0-or-later
// What Fix All chooses, without a window: which rows it fixes, in which order, and what the
// report says once they are made.

#include "model/contrast_fixes.h"

#include "rgb_text.h"

#include <QStringList>
#include <QTest>

#include <algorithm>

using namespace tintory;

namespace {

// "tc=BCBCBC bgc=202020": the default palette with these targets' colours.
SchemeColours Palette(const QString& colours) {
    const QStringList targets{QStringLiteral("tc"),  QStringLiteral("lc"),  QStringLiteral("vlc"),
                              QStringLiteral("alc"), QStringLiteral("bgc"), QStringLiteral("hc")};
    ColourModel model;
    ResetToDefaults(model);
    for (const QString& colour : colours.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const Target target = kAllTargets[static_cast<std::size_t>(
            targets.indexOf(colour.section(QLatin1Char('='), 0, 0)))];
        const Rgb rgb = Colour(colour.section(QLatin1Char('='), 1).toUInt(nullptr, 16));
        SetChannel(model, target, Channel::Red, rgb.red);
        SetChannel(model, target, Channel::Green, rgb.green);
        SetChannel(model, target, Channel::Blue, rgb.blue);
    }
    PaletteState state;
    state.colours = model;
    return LightColours(state);
}

QStringList Failing(const SchemeColours& colours) {
    QStringList pairs;
    for (const ContrastRow& row : CheckScheme(colours, HoverStyle{}).rows) {
        if (!row.passesAA()) {
            pairs << QString::fromStdString(row.pair);
        }
    }
    return pairs;
}

} // namespace

class TestContrastFixes : public QObject {
    Q_OBJECT
private slots:
    void fixAll_data();
    void fixAll();
};

void TestContrastFixes::fixAll_data() {
    QTest::addColumn<QString>("colours");
    QTest::addColumn<QString>("fixed"); // the rows fixed, in order, by their pairs, "; " between
    QTest::addColumn<QString>("stillFails"); // the rows that fail once they are made
    QTest::newRow("the defaults: the one failing row") << ""
                                                       << "Visited Link on Background"
                                                       << "";
    QTest::newRow("dark grey: three rows in table order")
        << "bgc=202020 hc=606020"
        << "Visited Link on Background; Active Link on Background; Hover on Background"
        << "";
    // The visited link's fix finds no lightness that passes on the black and against the light
    // text, so it passes on the background; its row against the text, failing after it, is that
    // colour's again and is left as it is, else its fix would undo the first.
    QTest::newRow("light grey text on black: each colour fixed once")
        << "tc=BCBCBC"
        << "Visited Link on Background; Link against Text"
        << "Link on Background; Visited Link against Text";
    // The text's fix comes first and makes the visited link's row against it pass, so that
    // colour stays as it is.
    // A dark scheme that kept the light scheme's links on its dark background: the same policy,
    // whichever scheme the colours are.
    QTest::newRow("a dark scheme with the light scheme's links")
        << "tc=E8E8E8 lc=1A0DAB vlc=681DA8 alc=D93025 bgc=1E1E1E hc=F9AB00"
        << "Link on Background; Visited Link on Background; Active Link on Background"
        << "";
    QTest::newRow("dark text: a row judged after the fixes before it") << "tc=505050 vlc=8080FF"
                                                                       << "Text on Background"
                                                                       << "";
}

void TestContrastFixes::fixAll() {
    QFETCH(QString, colours);
    QFETCH(QString, fixed);
    QFETCH(QString, stillFails);
    const SchemeColours palette = Palette(colours);
    const FixPlan plan = PlanFixAll(palette, HoverStyle{}, Vision::Normal);
    const ContrastReport before = CheckScheme(palette, HoverStyle{});
    QStringList rows;
    for (const PlannedFix& fix : plan.fixes) {
        rows << QString::fromStdString(before.rows[fix.row].pair);
        QCOMPARE(plan.colours[TargetIndex(fix.target)], fix.colour);
    }
    QCOMPARE(rows.join(QStringLiteral("; ")), fixed);
    QCOMPARE(Failing(plan.colours).join(QStringLiteral("; ")), stillFails);
    // Only the fixed colours change; the background, on which five rows depend, never does.
    for (const Target target : kAllTargets) {
        const bool fixedIt = std::ranges::any_of(
            plan.fixes, [target](const PlannedFix& fix) { return fix.target == target; });
        if (!fixedIt) {
            QCOMPARE(plan.colours[TargetIndex(target)], palette[TargetIndex(target)]);
        }
    }
}

QTEST_APPLESS_MAIN(TestContrastFixes)
#include "test_contrast_fixes.moc"
