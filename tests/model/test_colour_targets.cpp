// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/colour_targets.h"

#include "rgb_text.h"

#include <QTest>

using namespace tintory;

// Lets Target values sit in a QTest data column.
Q_DECLARE_METATYPE(tintory::Target)

namespace {

// The hover colour's three channel texts, which the model keeps as strings beside its numbers.
struct Hex {
    std::string red, green, blue;
};

// Copies the three hover texts out of the model so that one compare per channel can follow.
Hex HoverHex(const ColourModel& model) {
    return {model.Hhovercolor_red, model.Hhovercolor_green, model.Hhovercolor_blue};
}

} // namespace

class TestColourTargets : public QObject {
    Q_OBJECT
private slots:
    void reset_givesEveryDefault();
    void hoverHex_data();
    void hoverHex();
    void otherTargets_leaveHoverHexAlone_data();
    void otherTargets_leaveHoverHexAlone();
    void secondReset_bringsBackEveryDefault();
};

void TestColourTargets::reset_givesEveryDefault() {
    ColourModel model;
    // A model fresh from its constructor has an empty hover text; only ResetToDefaults fills it.
    QCOMPARE(model.Hhovercolor_red, std::string());
    ResetToDefaults(model);
    QCOMPARE(ColourOf(model, Target::Text), (Rgb{255, 255, 255}));
    QCOMPARE(ColourOf(model, Target::Link), (Rgb{255, 0, 255}));
    QCOMPARE(ColourOf(model, Target::VisitedLink), (Rgb{0, 0, 255}));
    QCOMPARE(ColourOf(model, Target::ActiveLink), (Rgb{255, 0, 0}));
    QCOMPARE(ColourOf(model, Target::Background), (Rgb{0, 0, 0}));
    QCOMPARE(ColourOf(model, Target::Hover), (Rgb{255, 255, 0}));
    // The texts match the hover numbers 255, 255 and 0, written as two upper-case hex digits each.
    QCOMPARE(model.Hhovercolor_red, std::string("FF"));
    QCOMPARE(model.Hhovercolor_green, std::string("FF"));
    QCOMPARE(model.Hhovercolor_blue, std::string("00"));
}

// The values sit at the edges of the two-digit form: 0 and 9 need padding, 10 is the first letter
// digit, 16 is the first value with two digits of its own, and 255 is the largest.
void TestColourTargets::hoverHex_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("hex");
    QTest::newRow("0 keeps two digits") << 0 << "00";
    QTest::newRow("9 gets a leading zero") << 9 << "09";
    QTest::newRow("10 is upper-case A with a leading zero") << 10 << "0A";
    QTest::newRow("16 needs no padding") << 16 << "10";
    QTest::newRow("255") << 255 << "FF";
}

void TestColourTargets::hoverHex() {
    QFETCH(int, value);
    QFETCH(QString, hex);
    ColourModel model;
    ResetToDefaults(model);
    // Only the blue hover channel is set, so its number and its text must both follow while red
    // and green stay FF.
    SetChannel(model, Target::Hover, Channel::Blue, static_cast<ChannelValue>(value));
    QCOMPARE(QString::fromStdString(model.Hhovercolor_blue), hex);
    QCOMPARE(model.hovercolor_blue, static_cast<ChannelValue>(value));
    // The other two hover texts are untouched.
    QCOMPARE(model.Hhovercolor_red, std::string("FF"));
    QCOMPARE(model.Hhovercolor_green, std::string("FF"));
    // HexChannelText must give the same two digits the model stored.
    QCOMPARE(QString::fromStdString(HexChannelText(static_cast<ChannelValue>(value))), hex);
}

void TestColourTargets::otherTargets_leaveHoverHexAlone_data() {
    QTest::addColumn<Target>("target");
    QTest::newRow("Text") << Target::Text;
    QTest::newRow("Link") << Target::Link;
    QTest::newRow("Visited Link") << Target::VisitedLink;
    QTest::newRow("Active Link") << Target::ActiveLink;
    QTest::newRow("Background") << Target::Background;
}

void TestColourTargets::otherTargets_leaveHoverHexAlone() {
    QFETCH(Target, target);
    ColourModel model;
    ResetToDefaults(model);
    for (Channel channel : kAllChannels) {
        // All three channels of the row's target go to 10, while Hover's numbers and texts should
        // stay at their defaults.
        SetChannel(model, target, channel, 10);
    }
    QCOMPARE(ColourOf(model, target), (Rgb{10, 10, 10}));
    QCOMPARE(ColourOf(model, Target::Hover), (Rgb{255, 255, 0}));
    const Hex hex = HoverHex(model);
    QCOMPARE(hex.red, std::string("FF"));
    QCOMPARE(hex.green, std::string("FF"));
    QCOMPARE(hex.blue, std::string("00"));
    // Every other target keeps its default.
    for (Target other : kAllTargets) {
        if (other != target) {
            QCOMPARE(ColourOf(model, other), DefaultColour(other));
        }
    }
}

// After every channel of every target is set to 7, a second ResetToDefaults must restore all
// numbers and all three hover texts, not only fill empty ones.
void TestColourTargets::secondReset_bringsBackEveryDefault() {
    ColourModel model;
    ResetToDefaults(model);
    for (Target target : kAllTargets) {
        for (Channel channel : kAllChannels) {
            SetChannel(model, target, channel, 7);
        }
    }
    // Setting 7 writes the hover text as 07, so the reset below has a changed text to put back.
    QCOMPARE(model.Hhovercolor_green, std::string("07"));
    ResetToDefaults(model);
    for (Target target : kAllTargets) {
        QCOMPARE(ColourOf(model, target), DefaultColour(target));
    }
    QCOMPARE(model.Hhovercolor_red, std::string("FF"));
    QCOMPARE(model.Hhovercolor_green, std::string("FF"));
    QCOMPARE(model.Hhovercolor_blue, std::string("00"));
}

QTEST_APPLESS_MAIN(TestColourTargets)
#include "test_colour_targets.moc"
