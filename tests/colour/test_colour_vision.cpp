// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/colour_vision.h"

#include "rgb_text.h"

#include <QTest>

using namespace tintory;

// Registers Vision with Qt's meta-type system, which QTest::addColumn<Vision> and QFETCH need to
// store it in a row.
Q_DECLARE_METATYPE(tintory::Vision)

class TestColourVision : public QObject {
    Q_OBJECT
private slots:
    void simulate_data();
    void simulate();
    void everyGrey_staysThatGrey();
};

// Each deficiency takes the same eight colours, so the rows can be read across views; each
// expected colour is an exact 8-bit value.
void TestColourVision::simulate_data() {
    QTest::addColumn<Vision>("vision");
    QTest::addColumn<uint>("colour");
    QTest::addColumn<uint>("seen");
    // Normal vision must return the colour unchanged, a saturated and a mid colour alike.
    QTest::newRow("Normal vision keeps magenta") << Vision::Normal << 0xFF00FFu << 0xFF00FFu;
    QTest::newRow("Normal vision keeps steel blue") << Vision::Normal << 0x336699u << 0x336699u;
    // Worked out step by step from the published matrices: sRGB decoded, the matrix applied to
    // linear light, clamped, encoded and rounded. Steel blue, orange and dark red have channels
    // strictly between 0 and 255, so they show whether the matrix works on linear light.
    QTest::newRow("Protanopia red") << Vision::Protanopia << 0xFF0000u << 0x6D5F00u;
    QTest::newRow("Protanopia green") << Vision::Protanopia << 0x00FF00u << 0xFFE500u;
    QTest::newRow("Protanopia blue") << Vision::Protanopia << 0x0000FFu << 0x0059FFu;
    QTest::newRow("Protanopia magenta") << Vision::Protanopia << 0xFF00FFu << 0x007FFFu;
    QTest::newRow("Protanopia yellow") << Vision::Protanopia << 0xFFFF00u << 0xFFF400u;
    QTest::newRow("Protanopia orange") << Vision::Protanopia << 0xFF8800u << 0xAC9700u;
    QTest::newRow("Protanopia steel blue") << Vision::Protanopia << 0x336699u << 0x50699Bu;
    QTest::newRow("Protanopia dark red") << Vision::Protanopia << 0x800000u << 0x332C00u;
    QTest::newRow("Deuteranopia red") << Vision::Deuteranopia << 0xFF0000u << 0xA39000u;
    QTest::newRow("Deuteranopia green") << Vision::Deuteranopia << 0x00FF00u << 0xEFD63Au;
    QTest::newRow("Deuteranopia blue") << Vision::Deuteranopia << 0x0000FFu << 0x003DFBu;
    QTest::newRow("Deuteranopia magenta") << Vision::Deuteranopia << 0xFF00FFu << 0x689BFAu;
    QTest::newRow("Deuteranopia yellow") << Vision::Deuteranopia << 0xFFFF00u << 0xFFFA31u;
    QTest::newRow("Deuteranopia orange") << Vision::Deuteranopia << 0xFF8800u << 0xC8B200u;
    QTest::newRow("Deuteranopia steel blue") << Vision::Deuteranopia << 0x336699u << 0x425F98u;
    QTest::newRow("Deuteranopia dark red") << Vision::Deuteranopia << 0x800000u << 0x504600u;
    QTest::newRow("Tritanopia red") << Vision::Tritanopia << 0xFF0000u << 0xFF000Fu;
    QTest::newRow("Tritanopia green") << Vision::Tritanopia << 0x00FF00u << 0x00F7D9u;
    QTest::newRow("Tritanopia blue") << Vision::Tritanopia << 0x0000FFu << 0x006B96u;
    QTest::newRow("Tritanopia magenta") << Vision::Tritanopia << 0xFF00FFu << 0xFF4A97u;
    QTest::newRow("Tritanopia yellow") << Vision::Tritanopia << 0xFFFF00u << 0xFFEED9u;
    QTest::newRow("Tritanopia orange") << Vision::Tritanopia << 0xFF8800u << 0xFF6C74u;
    QTest::newRow("Tritanopia steel blue") << Vision::Tritanopia << 0x336699u << 0x007278u;
    QTest::newRow("Tritanopia dark red") << Vision::Tritanopia << 0x800000u << 0x8E0003u;
    // Achromatopsia gives equal channels, a grey for each colour: red becomes 0x7F7F7F, and green,
    // the brightest primary, 0xDCDCDC.
    QTest::newRow("Achromatopsia red") << Vision::Achromatopsia << 0xFF0000u << 0x7F7F7Fu;
    QTest::newRow("Achromatopsia green") << Vision::Achromatopsia << 0x00FF00u << 0xDCDCDCu;
    QTest::newRow("Achromatopsia blue") << Vision::Achromatopsia << 0x0000FFu << 0x4C4C4Cu;
    QTest::newRow("Achromatopsia magenta") << Vision::Achromatopsia << 0xFF00FFu << 0x919191u;
    QTest::newRow("Achromatopsia yellow") << Vision::Achromatopsia << 0xFFFF00u << 0xF7F7F7u;
    QTest::newRow("Achromatopsia orange") << Vision::Achromatopsia << 0xFF8800u << 0xA7A7A7u;
    QTest::newRow("Achromatopsia steel blue") << Vision::Achromatopsia << 0x336699u << 0x636363u;
    QTest::newRow("Achromatopsia dark red") << Vision::Achromatopsia << 0x800000u << 0x3C3C3Cu;
}

void TestColourVision::simulate() {
    QFETCH(Vision, vision);
    QFETCH(uint, colour);
    QFETCH(uint, seen);
    // Compared exactly, with no tolerance: a channel one level off from the expected rounding
    // fails.
    QCOMPARE(SimulateVision(vision, Colour(colour)), Colour(seen));
}

// White, black and every grey between look the same to every reader.
void TestColourVision::everyGrey_staysThatGrey() {
    // Each entry of kVisionViews gives the vision to simulate and the name printed in the failure
    // message, so all 256 greys run under every view listed there.
    for (const VisionView& view : kVisionViews) {
        for (int value = 0; value <= 255; ++value) {
            // The counter is an int and cast each step: a std::uint8_t counter would wrap from 255
            // to 0 and the loop would never end.
            const auto channel = static_cast<std::uint8_t>(value);
            const Rgb grey{channel, channel, channel};
            // A failure names the view and the grey level, and QVERIFY2 stops at the first
            // failure, so only the first wrong grey is reported.
            QVERIFY2(
                SimulateVision(view.vision, grey) == grey,
                qPrintable(QStringLiteral("%1, grey %2").arg(QLatin1String(view.name)).arg(value)));
        }
    }
}

// Runs the slots without a QApplication; the .moc include supplies the meta-object for the
// Q_OBJECT class in this file.
QTEST_APPLESS_MAIN(TestColourVision)
#include "test_colour_vision.moc"
