// SPDX-License-Identifier: GPL-3.0-or-later
// What Fix All chooses, without a window: which rows it fixes, in which order, and what the
// report says once they are made.

#include "model/contrast_fixes.h"

#include "rgb_text.h"

#include <QStringList>
#include <QTest>

using namespace tintory;

namespace {

// "tc=BCBCBC bgc=202020": the default palette with these targets' colours.
ColourModel Palette(const QString& colours) {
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
    return model;
}

QStringList Failing(const ColourModel& colours) {
    QStringList pairs;
    for (const ContrastRow& row : CheckContrast(colours, HoverStyle{}).rows) {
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
    QTest::newRow("dark text: a row judged after the fixes before it") << "tc=505050 vlc=8080FF"
                                                                       << "Text on Background"
                                                                       << "";
}

void TestContrastFixes::fixAll() {
    QFETCH(QString, colours);
    QFETCH(QString, fixed);
    QFETCH(QString, stillFails);
    const ColourModel palette = Palette(colours);
    const FixPlan plan = PlanFixAll(palette, HoverStyle{}, Vision::Normal);
    const ContrastReport before = CheckContrast(palette, HoverStyle{});
    QStringList rows;
    for (const PlannedFix& fix : plan.fixes) {
        rows << QString::fromStdString(before.rows[fix.row].pair);
        QCOMPARE(ColourOf(plan.colours, fix.target), fix.colour);
    }
    QCOMPARE(rows.join(QStringLiteral("; ")), fixed);
    QCOMPARE(Failing(plan.colours).join(QStringLiteral("; ")), stillFails);
    // The background, on which five rows depend, is never changed.
    QCOMPARE(ColourOf(plan.colours, Target::Background), ColourOf(palette, Target::Background));
}

QTEST_APPLESS_MAIN(TestContrastFixes)
#include "test_contrast_fixes.moc"
