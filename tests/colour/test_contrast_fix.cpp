// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/contrast_fix.h"
#include "colour/hex_colour.h"
#include "colour/oklch.h"

#include "rgb_text.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

using namespace tintory;

using Needs = std::vector<ContrastNeed>;
using Indices = std::vector<std::size_t>;
Q_DECLARE_METATYPE(Needs)
Q_DECLARE_METATYPE(Indices)
Q_DECLARE_METATYPE(tintory::Vision)

namespace {

Needs Against(std::initializer_list<std::pair<uint, double>> needs) {
    Needs result;
    for (const auto& [other, minimum] : needs) {
        result.push_back({Colour(other), minimum});
    }
    return result;
}

bool InGamut(const LinearRgb& colour) {
    const auto inside = [](double c) { return c >= -1e-7 && c <= 1.0 + 1e-7; };
    return inside(colour.red) && inside(colour.green) && inside(colour.blue);
}

// Signed difference of two hues in degrees, -180 to 180.
double HueDifference(double a, double b) {
    return std::remainder(a - b, 360.0);
}

bool PassesAll(Rgb colour, const ContrastNeed& asked, const Needs& others) {
    return WcagRatio(colour, asked.other) >= asked.minimum &&
           std::all_of(others.begin(), others.end(), [colour](const ContrastNeed& need) {
               return WcagRatio(colour, need.other) >= need.minimum;
           });
}

QString Hex(Rgb colour) {
    return QString::fromStdString(HexColourText(colour));
}

} // namespace

class TestContrastFix : public QObject {
    Q_OBJECT
private slots:
    void oklch_matchesPublishedPrimaries_data();
    void oklch_matchesPublishedPrimaries();
    void oklch_roundTripsEvery17thLevel();
    void outOfGamut_losesChromaOnly();
    void fix_data();
    void fix();
    void roundingShortOfTheThreshold_stepsOn();
    void unreachable_givesNothing_data();
    void unreachable_givesNothing();
    void aaAgainstAnyGrey_alwaysHasASolution();
    void seenAsADeficiency_passesForBothReaders_data();
    void seenAsADeficiency_passesForBothReaders();
};

void TestContrastFix::oklch_matchesPublishedPrimaries_data() {
    QTest::addColumn<uint>("colour");
    QTest::addColumn<double>("lightness");
    QTest::addColumn<double>("chroma");
    QTest::addColumn<double>("hue");
    // As CSS Color 4 gives them: oklch(62.8% 0.2577 29.23) for red, and so on.
    QTest::newRow("red") << 0xFF0000u << 0.62796 << 0.25768 << 29.2339;
    QTest::newRow("lime") << 0x00FF00u << 0.86644 << 0.29483 << 142.4953;
    QTest::newRow("blue") << 0x0000FFu << 0.45201 << 0.31321 << 264.0520;
    QTest::newRow("white") << 0xFFFFFFu << 1.0 << 0.0 << -1.0;
    QTest::newRow("black") << 0x000000u << 0.0 << 0.0 << -1.0;
}

void TestContrastFix::oklch_matchesPublishedPrimaries() {
    QFETCH(uint, colour);
    QFETCH(double, lightness);
    QFETCH(double, chroma);
    QFETCH(double, hue);
    const Oklch oklch = OklchOf(Colour(colour));
    QVERIFY2(std::fabs(oklch.lightness - lightness) < 1e-5,
             qPrintable(QString::number(oklch.lightness)));
    QVERIFY2(std::fabs(oklch.chroma - chroma) < 1e-5, qPrintable(QString::number(oklch.chroma)));
    if (hue >= 0.0) {
        QVERIFY2(std::fabs(oklch.hue - hue) < 1e-3, qPrintable(QString::number(oklch.hue)));
    }
}

void TestContrastFix::oklch_roundTripsEvery17thLevel() {
    for (int red = 0; red <= 255; red += 17) {
        for (int green = 0; green <= 255; green += 17) {
            for (int blue = 0; blue <= 255; blue += 17) {
                const Rgb colour{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                                 static_cast<std::uint8_t>(blue)};
                QCOMPARE(RgbInGamut(OklchOf(colour)), colour);
            }
        }
    }
}

// Light blue of full chroma is far outside sRGB: the colour given keeps the lightness and the
// hue, with the most chroma that fits.
void TestContrastFix::outOfGamut_losesChromaOnly() {
    const Oklch wanted{0.8, 0.3, 264.052};
    const Oklch got = OklchOf(RgbInGamut(wanted));
    QVERIFY2(std::fabs(got.lightness - wanted.lightness) < 0.005,
             qPrintable(QString::number(got.lightness)));
    QVERIFY2(std::fabs(HueDifference(got.hue, wanted.hue)) < 1.0,
             qPrintable(QString::number(got.hue)));
    QVERIFY2(got.chroma > 0.09 && got.chroma < 0.3, qPrintable(QString::number(got.chroma)));
    QVERIFY(!InGamut(LinearFromOklab(OklabFromOklch({0.8, got.chroma + 0.01, wanted.hue}))));
}

void TestContrastFix::fix_data() {
    QTest::addColumn<uint>("colour");
    QTest::addColumn<uint>("askedOther");
    QTest::addColumn<double>("askedMinimum");
    QTest::addColumn<Needs>("others");
    QTest::addColumn<uint>("fixed");
    QTest::addColumn<Indices>("failing");
    const Needs none;
    // The one row of the default palette that fails AA: the blue visited link on the black
    // background, with the white text it must stay 3:1 from. Blue of full chroma exists only
    // dark, so the lighter blue loses chroma.
    QTest::newRow("default Visited Link on Background")
        << 0x0000FFu << 0x000000u << 4.5 << Against({{0xFFFFFFu, 3.0}}) << 0x2C68FFu << Indices{};
    QTest::newRow("saturated blue on a dark grey loses chroma")
        << 0x0000FFu << 0x333333u << 4.5 << none << 0x6898FFu << Indices{};
    QTest::newRow("orange on a mid grey loses most of its chroma")
        << 0xFF8800u << 0x606060u << 4.5 << none << 0xFFD2B2u << Indices{};
    QTest::newRow("grey on white, one level darker")
        << 0x777777u << 0xFFFFFFu << 4.5 << none << 0x767676u << Indices{};
    QTest::newRow("grey on black, lighter")
        << 0x444444u << 0x000000u << 4.5 << none << 0x757575u << Indices{};
    QTest::newRow("grey on blue stays grey")
        << 0x808080u << 0x0000FFu << 4.5 << none << 0xBCBCBCu << Indices{};
    QTest::newRow("grey to AAA on white")
        << 0x767676u << 0xFFFFFFu << 7.0 << none << 0x595959u << Indices{};
    // Against #767676 both black (4.62:1) and white (4.54:1) pass; OKLab lightness decides.
    QTest::newRow("grey on a grey both ways pass: lighter is nearer")
        << 0x808080u << 0x767676u << 4.5 << none << 0xFEFEFEu << Indices{};
    QTest::newRow("grey on a grey both ways pass: darker is nearer")
        << 0x6A6A6Au << 0x767676u << 4.5 << none << 0x040404u << Indices{};
    QTest::newRow("magenta on a grey both ways pass: lighter is nearer")
        << 0xFF00FFu << 0x767676u << 4.5 << none << 0xFFFEFFu << Indices{};
    QTest::newRow("mid blue on a grey both ways pass: darker is nearer")
        << 0x3366CCu << 0x767676u << 4.5 << none << 0x000319u << Indices{};
    QTest::newRow("shared: Link on white and against black text")
        << 0xFF00FFu << 0xFFFFFFu << 4.5 << Against({{0x000000u, 3.0}}) << 0xD200D1u << Indices{};
    // Against the #777777 text alone darker is nearer, but that fails the black background:
    // the shared solution lies the longer way, lighter.
    QTest::newRow("shared: the longer way, when the nearer fails the other")
        << 0xAA5599u << 0x777777u << 3.0 << Against({{0x000000u, 4.5}}) << 0xFFC1F0u << Indices{};
    // On white a link must be darker than about 0.18 luminance, and 3:1 from #595959 text it
    // must be lighter than 0.40: nothing passes both.
    QTest::newRow("no shared solution: the asked one passes, the other is reported")
        << 0xFF00FFu << 0xFFFFFFu << 4.5 << Against({{0x595959u, 3.0}}) << 0xD200D1u << Indices{0};
    QTest::newRow("no shared solution, the asked one already passes: unchanged")
        << 0x0000FFu << 0xFFFFFFu << 4.5 << Against({{0x595959u, 3.0}}) << 0x0000FFu << Indices{0};
    QTest::newRow("the default Link passes everything: unchanged")
        << 0xFF00FFu << 0x000000u << 4.5 << Against({{0xFFFFFFu, 3.0}}) << 0xFF00FFu << Indices{};
    QTest::newRow("only the second of two others fails")
        << 0xFF00FFu << 0xFFFFFFu << 4.5 << Against({{0x000000u, 3.0}, {0x595959u, 3.0}})
        << 0xD200D1u << Indices{1};
}

void TestContrastFix::fix() {
    QFETCH(uint, colour);
    QFETCH(uint, askedOther);
    QFETCH(double, askedMinimum);
    QFETCH(Needs, others);
    QFETCH(uint, fixed);
    QFETCH(Indices, failing);
    const Rgb original = Colour(colour);
    const ContrastNeed asked{Colour(askedOther), askedMinimum};
    const std::optional<ContrastFix> fix = FixContrast(original, asked, others);
    QVERIFY(fix.has_value());
    QCOMPARE(fix->colour, Colour(fixed));
    QCOMPARE(fix->failing, failing);

    // The exact ratios of the rounded colour: the asked need passes, the others as reported.
    const double ratio = WcagRatio(fix->colour, asked.other);
    QVERIFY2(ratio >= asked.minimum, qPrintable(QString::number(ratio, 'g', 17)));
    for (std::size_t i = 0; i < others.size(); ++i) {
        const bool reported = std::find(failing.begin(), failing.end(), i) != failing.end();
        QCOMPARE(WcagRatio(fix->colour, others[i].other) < others[i].minimum, reported);
    }

    // Hue kept as far as the chroma left allows (rounding to 8 bits moves a and b by up to
    // about 0.0026, which turns the hue by up to 0.15 / chroma degrees); a grey stays grey.
    const Oklch before = OklchOf(original);
    const Oklch after = OklchOf(fix->colour);
    if (IsGrey(original)) {
        QVERIFY(IsGrey(fix->colour));
    } else {
        const double allowed = std::max(1.0, 0.15 / after.chroma);
        QVERIFY2(std::fabs(HueDifference(after.hue, before.hue)) <= allowed,
                 qPrintable(QStringLiteral("hue %1 -> %2").arg(before.hue).arg(after.hue)));
        // Chroma reduced only as far as the gamut demands at the new lightness.
        const bool fits =
            InGamut(LinearFromOklab(OklabFromOklch({fix->lightness, before.chroma, before.hue})));
        if (fits) {
            QVERIFY2(std::fabs(after.chroma - before.chroma) < 0.01,
                     qPrintable(QString::number(after.chroma)));
        } else {
            QVERIFY(after.chroma < before.chroma);
            QVERIFY2(!InGamut(LinearFromOklab(
                         OklabFromOklch({fix->lightness, after.chroma + 0.01, before.hue}))),
                     qPrintable(QString::number(after.chroma)));
        }
    }

    // The lightness reported is the colour's own, within what rounding to 8 bits moves it.
    QVERIFY2(std::fabs(after.lightness - fix->lightness) < 0.01,
             qPrintable(QString::number(fix->lightness)));

    // The nearest: no lightness nearer the original's gives a colour that passes what the fix
    // satisfied, on either side, down to a step a billionth nearer.
    QCOMPARE(ColourAtLightness(original, fix->lightness), fix->colour);
    const bool shared = failing.empty();
    const auto passes = [&](Rgb candidate) {
        return shared ? PassesAll(candidate, asked, others)
                      : WcagRatio(candidate, asked.other) >= asked.minimum;
    };
    const double distance = std::fabs(fix->lightness - before.lightness);
    std::vector<double> nearer;
    for (double d = 0.0; d < distance; d += 1e-4) {
        nearer.push_back(d);
    }
    if (distance > 1e-9) {
        nearer.push_back(distance - 1e-9);
    }
    for (double d : nearer) {
        for (double lightness : {before.lightness - d, before.lightness + d}) {
            const Rgb candidate = ColourAtLightness(original, std::clamp(lightness, 0.0, 1.0));
            QVERIFY2(!passes(candidate), qPrintable(QStringLiteral("%1 at lightness %2")
                                                        .arg(Hex(candidate))
                                                        .arg(lightness, 0, 'g', 12)));
        }
    }
    // Where the others are left failing, no lightness at all passes everything.
    if (!shared) {
        for (double lightness = 0.0; lightness <= 1.0; lightness += 1e-4) {
            const Rgb candidate = ColourAtLightness(original, lightness);
            QVERIFY2(!PassesAll(candidate, asked, others), qPrintable(Hex(candidate)));
        }
    }
}

// The lightness at which red's unrounded colour is exactly 4.5:1 on white rounds to #EF0000,
// which is 4.497:1; the fix steps on to #EE0000.
void TestContrastFix::roundingShortOfTheThreshold_stepsOn() {
    const Rgb white{255, 255, 255};
    QVERIFY(WcagRatio(Colour(0xEF0000u), white) < 4.5);
    const std::optional<ContrastFix> fix = FixContrast(Colour(0xFF0000u), {white, 4.5}, {});
    QVERIFY(fix.has_value());
    QCOMPARE(fix->colour, Colour(0xEE0000u));
    QVERIFY(WcagRatio(fix->colour, white) >= 4.5);
}

void TestContrastFix::unreachable_givesNothing_data() {
    QTest::addColumn<uint>("colour");
    QTest::addColumn<uint>("other");
    QTest::addColumn<double>("minimum");
    // Against #777777 black reaches 4.68:1 and white 4.48:1.
    QTest::newRow("7:1 against a mid grey") << 0xFF0000u << 0x777777u << 7.0;
    QTest::newRow("a grey, 7:1 against itself") << 0x777777u << 0x777777u << 7.0;
    QTest::newRow("more than black on white") << 0xFF0000u << 0x000000u << 21.5;
}

void TestContrastFix::unreachable_givesNothing() {
    QFETCH(uint, colour);
    QFETCH(uint, other);
    QFETCH(double, minimum);
    QVERIFY(!FixContrast(Colour(colour), {Colour(other), minimum}, {}).has_value());
    // Even when another need could be met.
    QVERIFY(!FixContrast(Colour(colour), {Colour(other), minimum}, Against({{0xFFFFFFu, 1.0}}))
                 .has_value());
}

// Against any colour black or white reaches at least 4.58:1, so AA always has a fix; here for
// every grey background, and colours of several kinds.
void TestContrastFix::aaAgainstAnyGrey_alwaysHasASolution() {
    for (const uint text : {0xFF00FFu, 0x0000FFu, 0xFFFF00u, 0x808080u}) {
        for (int value = 0; value <= 255; ++value) {
            const auto channel = static_cast<std::uint8_t>(value);
            const Rgb background{channel, channel, channel};
            const std::optional<ContrastFix> fix = FixContrast(Colour(text), {background, 4.5}, {});
            QVERIFY2(fix.has_value(),
                     qPrintable(QStringLiteral("%1 on %2").arg(Hex(Colour(text))).arg(value)));
            QVERIFY2(WcagRatio(fix->colour, background) >= 4.5,
                     qPrintable(QStringLiteral("%1 on %2").arg(Hex(Colour(text))).arg(value)));
        }
    }
}

void TestContrastFix::seenAsADeficiency_passesForBothReaders_data() {
    QTest::addColumn<Vision>("vision");
    QTest::addColumn<uint>("colour");
    QTest::addColumn<uint>("askedOther");
    QTest::addColumn<double>("askedMinimum");
    QTest::addColumn<Needs>("others");
    QTest::addColumn<uint>("fixed");
    QTest::addColumn<Indices>("failing");
    // Red on black is 5.25:1, but a protanope sees #6D5F00 on black, 3.29:1.
    QTest::newRow("red on black, short for protanopia alone")
        << Vision::Protanopia << 0xFF0000u << 0x000000u << 4.5 << Needs{} << 0xFF4D3Cu << Indices{};
    // The default Link against the white text is 3.136:1, and 2.74:1 as a deuteranope sees it.
    QTest::newRow("magenta against white text, short for deuteranopia alone")
        << Vision::Deuteranopia << 0xFF00FFu << 0xFFFFFFu << 3.0 << Against({{0x000000u, 4.5}})
        << 0xF300F3u << Indices{};
    QTest::newRow("a colour passing in both views is kept")
        << Vision::Tritanopia << 0xFF00FFu << 0x000000u << 4.5 << Against({{0xFFFFFFu, 3.0}})
        << 0xFF00FFu << Indices{};
    QTest::newRow("normal vision is the plain check")
        << Vision::Normal << 0xFF0000u << 0x000000u << 4.5 << Needs{} << 0xFF0000u << Indices{};
}

void TestContrastFix::seenAsADeficiency_passesForBothReaders() {
    QFETCH(Vision, vision);
    QFETCH(uint, colour);
    QFETCH(uint, askedOther);
    QFETCH(double, askedMinimum);
    QFETCH(Needs, others);
    QFETCH(uint, fixed);
    QFETCH(Indices, failing);
    const Rgb original = Colour(colour);
    const ContrastNeed asked{Colour(askedOther), askedMinimum};
    const std::optional<ContrastFix> fix = FixContrast(original, asked, others, vision);
    QVERIFY(fix.has_value());
    QCOMPARE(fix->colour, Colour(fixed));
    QCOMPARE(fix->failing, failing);
    // Both readers: the colours as they are, and as the view shows them.
    const auto passes = [&](Rgb candidate) {
        const auto both = [&](const ContrastNeed& need) {
            return WcagRatio(candidate, need.other) >= need.minimum &&
                   WcagRatio(SimulateVision(vision, candidate),
                             SimulateVision(vision, need.other)) >= need.minimum;
        };
        return both(asked) && std::all_of(others.begin(), others.end(), both);
    };
    QVERIFY(passes(fix->colour));
    // The nearest lightness that does.
    const double start = OklchOf(original).lightness;
    const double distance = std::fabs(fix->lightness - start);
    for (double d = 0.0; d < distance; d += 1e-4) {
        for (double lightness : {start - d, start + d}) {
            const Rgb candidate = ColourAtLightness(original, std::clamp(lightness, 0.0, 1.0));
            QVERIFY2(!passes(candidate), qPrintable(Hex(candidate)));
        }
    }
    const double hueTurn = HueDifference(OklchOf(fix->colour).hue, OklchOf(original).hue);
    QVERIFY2(std::fabs(hueTurn) <= 1.0, qPrintable(QString::number(hueTurn)));
}

QTEST_APPLESS_MAIN(TestContrastFix)
#include "test_contrast_fix.moc"
