// SPDX-License-Identifier: GPL-3.0-or-later
// The dark scheme made from a light palette: what the contrast check says of it beside the light
// one, and what is left of each colour's hue and chroma.

#include "model/dark_scheme.h"

#include "colour/oklch.h"
#include "model/contrast.h"
#include "rgb_text.h"

#include <QStringList>
#include <QTest>

#include <cmath>

using namespace tintory;

namespace {

// "tc=BCBCBC bgc=202020": the default palette with these targets' colours.
PagePalette Palette(const QString& colours) {
    const QStringList targets{QStringLiteral("tc"),  QStringLiteral("lc"),  QStringLiteral("vlc"),
                              QStringLiteral("alc"), QStringLiteral("bgc"), QStringLiteral("hc")};
    PagePalette palette;
    for (const TargetInfo& target : kTargets) {
        palette.colours[TargetIndex(target.target)] = target.defaults;
    }
    for (const QString& colour : colours.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto index =
            static_cast<std::size_t>(targets.indexOf(colour.section(QLatin1Char('='), 0, 0)));
        palette.colours.at(index) = Colour(colour.section(QLatin1Char('='), 1).toUInt(nullptr, 16));
    }
    return palette;
}

std::vector<ContrastRow> Rows(const std::array<Rgb, kTargets.size()>& colours) {
    ColourModel model;
    for (const TargetInfo& target : kTargets) {
        const Rgb colour = colours[TargetIndex(target.target)];
        SetChannel(model, target.target, Channel::Red, colour.red);
        SetChannel(model, target.target, Channel::Green, colour.green);
        SetChannel(model, target.target, Channel::Blue, colour.blue);
    }
    return CheckContrast(model, HoverStyle{}).rows;
}

double HueDistance(double a, double b) {
    const double d = std::fabs(a - b);
    return std::min(d, 360.0 - d);
}

QStringList Names(std::initializer_list<const char*> names) {
    QStringList list;
    for (const char* name : names) {
        list << QString::fromUtf8(name);
    }
    return list;
}

bool OnGamutEdge(Rgb colour) {
    const auto edge = [](int channel) { return channel <= 1 || channel >= 254; };
    return edge(colour.red) || edge(colour.green) || edge(colour.blue);
}

} // namespace

class TestDarkScheme : public QObject {
    Q_OBJECT
private slots:
    void derived_data();
    void derived();
};

void TestDarkScheme::derived_data() {
    QTest::addColumn<QString>("light");
    // The pairs that fall short of their light contrast, as no colour of the hue reaches it on the
    // dark background, or only at the cost of a pair it shares a colour with (white text on it
    // gives about 13.8:1); every other pair keeps at least its light contrast.
    QTest::addColumn<QStringList>("beyondReach");
    // Whether the background can stay at the lightness of the desktop's dark views.
    QTest::addColumn<bool>("viewLightness");
    const QStringList none;
    QTest::newRow("defaults: white on black, 21:1")
        << QString()
        << Names({"Text on Background", "Link on Background", "Visited Link on Background",
                  "Hover on Background", "Link against Text", "Visited Link against Text"})
        << true;
    QTest::newRow("browser defaults: black on white")
        << QStringLiteral("tc=000000 lc=0000EE vlc=551A8B alc=EE0000 bgc=FFFFFF hc=FF6600")
        << Names({"Text on Background", "Link on Background", "Visited Link on Background",
                  "Link against Text", "Visited Link against Text"})
        << true;
    QTest::newRow("dark grey text on white")
        << QStringLiteral("tc=333333 lc=0066CC vlc=663399 alc=CC0000 bgc=FFFFFF hc=004499") << none
        << true;
    QTest::newRow("low contrast greys, failing in light")
        << QStringLiteral("tc=888888 lc=777777 vlc=999999 alc=808080 bgc=AAAAAA hc=666666") << none
        << true;
    QTest::newRow("saturated, at the gamut's edge")
        << QStringLiteral("tc=0000FF lc=FF0000 vlc=00FF00 alc=FF00FF bgc=FFFF00 hc=00FFFF") << none
        << true;
    QTest::newRow("pure black background, tinted")
        << QStringLiteral("tc=00FF00 lc=FFFF00 vlc=00FFFF alc=FF0000 bgc=000000 hc=FFFFFF")
        << Names({"Text on Background", "Link on Background", "Visited Link on Background",
                  "Hover on Background"})
        << true;
    // Navy text keeps a tint of blue, so it is never white; links 3:1 from it and 4.5:1 on the
    // background have no room on the view's background, and get it on a darker one.
    QTest::newRow("AA promises that need a darker background")
        << QStringLiteral("tc=000080 lc=0070C0 vlc=0070C0 alc=EE0000 bgc=FFFFFF hc=0000EE")
        << Names({"Text on Background", "Link on Background", "Visited Link on Background",
                  "Link against Text", "Visited Link against Text"})
        << false;
}

void TestDarkScheme::derived() {
    QFETCH(QString, light);
    QFETCH(QStringList, beyondReach);
    QFETCH(bool, viewLightness);
    const PagePalette palette = Palette(light);
    const auto dark = DeriveDarkScheme(palette);
    const auto lightRows = Rows(palette.colours);
    const auto darkRows = Rows(dark);

    for (std::size_t i = 0; i < lightRows.size(); ++i) {
        const QString pair = QString::fromStdString(lightRows[i].pair);
        const QByteArray said =
            (pair +
             QStringLiteral(": light %1, dark %2").arg(lightRows[i].ratio).arg(darkRows[i].ratio))
                .toUtf8();
        if (lightRows[i].passesAA()) {
            QVERIFY2(darkRows[i].passesAA(), said.constData());
        }
        QVERIFY2(beyondReach.contains(pair) == (darkRows[i].ratio < lightRows[i].ratio),
                 said.constData());
    }
    QCOMPARE(PairsBelowLight(palette, dark), std::size_t(beyondReach.size()));

    const Rgb background = dark[TargetIndex(Target::Background)];
    const double viewLightness_ = OklchOf(kDarkViewBackground).lightness;
    const double lightness = OklchOf(background).lightness;
    if (viewLightness) {
        QVERIFY2(std::fabs(lightness - viewLightness_) < 0.005,
                 qPrintable(QString::number(lightness)));
    } else {
        QVERIFY2(lightness < viewLightness_ - 0.005, qPrintable(QString::number(lightness)));
    }
    for (const TargetInfo& target : kTargets) {
        const Rgb was = palette.colours[TargetIndex(target.target)];
        const Rgb is = dark[TargetIndex(target.target)];
        const QByteArray said = (QString::fromLatin1(target.contrast.name.data(),
                                                     qsizetype(target.contrast.name.size())) +
                                 QStringLiteral(": %1 to %2")
                                     .arg(QString::fromStdString(HexColourText(was)),
                                          QString::fromStdString(HexColourText(is))))
                                    .toUtf8();
        if (target.target != Target::Background) {
            QVERIFY2(WcagLuminance(is) > WcagLuminance(background), said.constData());
        }
        const Oklch before = OklchOf(was);
        const Oklch after = OklchOf(is);
        if (IsGrey(was)) {
            QVERIFY2(IsGrey(is), said.constData());
        } else if (before.chroma >= 0.02) {
            QVERIFY2(HueDistance(before.hue, after.hue) <= 5.0, said.constData());
            QVERIFY2(after.chroma <= before.chroma + 0.01, said.constData());
            QVERIFY2(after.chroma >= before.chroma - 0.01 || OnGamutEdge(is), said.constData());
        }
    }
}

QTEST_APPLESS_MAIN(TestDarkScheme)
#include "test_dark_scheme.moc"
