// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/apca.h"

#include "rgb_text.h"

#include <QTest>

#include <cmath>

using namespace tintory;

// Data-driven tests: each *_data slot adds named rows, and QTest runs the slot of the same name
// without the suffix once per row, where QFETCH reads each column by the name given in addColumn.
class TestApca : public QObject {
    Q_OBJECT
private slots:
    void contrast_data();
    void contrast();
    void use_data();
    void use();
    void text_data();
    void text();
};

void TestApca::contrast_data() {
    // Colours are written as 0xRRGGBB and turned into colours by Colour in the test slot; lc is
    // the expected value to full double precision, and shown and use are the strings ApcaText and
    // ApcaUse must give for it.
    QTest::addColumn<uint>("text");
    QTest::addColumn<uint>("background");
    QTest::addColumn<double>("lc");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("use");
    // The method's published reference pairs.
    QTest::newRow("#888888 on white") << 0x888888u << 0xFFFFFFu << 63.056469930209424 << "63.1"
                                      << "fluent text";
    // Swapping text and background does more than flip the sign: 63.06 becomes -68.54, so every
    // pair is checked in both orders.
    QTest::newRow("white on #888888, reversed and negative")
        << 0xFFFFFFu << 0x888888u << -68.54146436644962 << "-68.5"
        << "fluent text";
    QTest::newRow("black on #AAAAAA") << 0x000000u << 0xAAAAAAu << 58.146262578561334 << "58.1"
                                      << "large text";
    QTest::newRow("#AAAAAA on black") << 0xAAAAAAu << 0x000000u << -56.24113336839742 << "-56.2"
                                      << "large text";
    QTest::newRow("#112233 on #DDEEFF") << 0x112233u << 0xDDEEFFu << 91.66830811481631 << "91.7"
                                        << "preferred for body text";
    QTest::newRow("#DDEEFF on #112233") << 0xDDEEFFu << 0x112233u << -93.06770049484275 << "-93.1"
                                        << "preferred for body text";
    QTest::newRow("#112233 on #444444, both near black")
        << 0x112233u << 0x444444u << 8.32326136957393 << "8.3"
        << "too low for any use";
    QTest::newRow("#444444 on #112233") << 0x444444u << 0x112233u << -7.526878460278154 << "-7.5"
                                        << "too low for any use";
    // From the published formula: the extremes, and the clip to zero of a contrast under 10.
    QTest::newRow("black on white, the most there is")
        << 0x000000u << 0xFFFFFFu << 106.04067321268862 << "106.0"
        << "preferred for body text";
    QTest::newRow("white on black") << 0xFFFFFFu << 0x000000u << -107.88473318309848 << "-107.9"
                                    << "preferred for body text";
    // -16.2 has a magnitude between 15 and 30, which the use rows place at non-text only.
    QTest::newRow("the default blue visited link on black")
        << 0x0000FFu << 0x000000u << -16.225831785359233 << "-16.2"
        << "non-text only";
    QTest::newRow("#777777 on #888888, clipped to zero") << 0x777777u << 0x888888u << 0.0 << "0.0"
                                                         << "too low for any use";
    QTest::newRow("same colour") << 0x336699u << 0x336699u << 0.0 << "0.0"
                                 << "too low for any use";
}

void TestApca::contrast() {
    QFETCH(uint, text);
    QFETCH(uint, background);
    QFETCH(double, lc);
    QFETCH(QString, shown);
    QFETCH(QString, use);
    const double actual = ApcaContrast(Colour(text), Colour(background));
    // The tolerance is relative, one part in 10^12 of the expected value; for the rows expecting
    // 0.0 it is zero, so the clip must give exactly zero. The failure message prints 17
    // significant digits, enough to tell any two doubles apart.
    QVERIFY2(std::fabs(actual - lc) <= 1e-12 * std::fabs(lc),
             qPrintable(QString::number(actual, 'g', 17)));
    // Both strings come from the computed value, not the expected one, so a wrong rounding or
    // level shows here even when the contrast is right.
    QCOMPARE(QString::fromStdString(ApcaText(actual)), shown);
    QCOMPARE(QString::fromStdString(ApcaUse(actual)), use);
}

void TestApca::use_data() {
    QTest::addColumn<double>("lc");
    QTest::addColumn<QString>("use");
    // Each level starts at its own value, and light text on dark counts by its magnitude.
    QTest::newRow("90") << 90.0 << "preferred for body text";
    QTest::newRow("-90") << -90.0 << "preferred for body text";
    QTest::newRow("89.99") << 89.99 << "body text";
    QTest::newRow("75") << 75.0 << "body text";
    QTest::newRow("-75") << -75.0 << "body text";
    // 74.99 would be shown as 75.0 yet stays fluent text: the level is chosen from the unrounded
    // value, so the shown number and the level can disagree at a boundary.
    QTest::newRow("74.99, shown as 75.0") << 74.99 << "fluent text";
    QTest::newRow("60") << 60.0 << "fluent text";
    // -59.99 is just below 60 by magnitude, so it drops to large text as 59.99 would.
    QTest::newRow("-59.99") << -59.99 << "large text";
    QTest::newRow("45") << 45.0 << "large text";
    QTest::newRow("44.99") << 44.99 << "minimum for any text";
    QTest::newRow("-30") << -30.0 << "minimum for any text";
    QTest::newRow("29.99") << 29.99 << "non-text only";
    QTest::newRow("15") << 15.0 << "non-text only";
    QTest::newRow("-15") << -15.0 << "non-text only";
    QTest::newRow("14.99") << 14.99 << "too low for any use";
    QTest::newRow("0") << 0.0 << "too low for any use";
}

void TestApca::use() {
    QFETCH(double, lc);
    QFETCH(QString, use);
    QCOMPARE(QString::fromStdString(ApcaUse(lc)), use);
}

void TestApca::text_data() {
    QTest::addColumn<double>("lc");
    QTest::addColumn<QString>("shown");
    QTest::newRow("rounds up to the nearest tenth") << 62.26 << "62.3";
    QTest::newRow("rounds down to the nearest tenth") << 62.24 << "62.2";
    // 89.96 rounds up to a whole number, and the decimal is still written: 90.0, not 90.
    QTest::newRow("rounds to a whole number with its decimal") << 89.96 << "90.0";
    QTest::newRow("negative") << -7.54 << "-7.5";
    // -0.04 rounds to a negative zero, which must print as 0.0 and not -0.0.
    QTest::newRow("a tiny negative shows no sign") << -0.04 << "0.0";
}

void TestApca::text() {
    QFETCH(double, lc);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(ApcaText(lc)), shown);
}

QTEST_APPLESS_MAIN(TestApca)
#include "test_apca.moc"
