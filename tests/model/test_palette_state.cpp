// SPDX-License-Identifier: GPL-3.0-or-later
// The two schemes of the state: a dark scheme that follows the light one until a change sets it
// apart, and the commands that reset it.
#include "model/palette_state.h"

#include "rgb_text.h"

#include <QTest>

using namespace tintory;

// Needed so targets and channels can be data columns.
Q_DECLARE_METATYPE(tintory::Target)
Q_DECLARE_METATYPE(tintory::Channel)

namespace {

// The state the program starts from: an empty state given the default colours.
PaletteState Loaded() {
    return WithDefaultColours(PaletteState{});
}

} // namespace

class TestPaletteState : public QObject {
    Q_OBJECT
private slots:
    void followingDarkScheme_showsTheLightOneAsItChanges();
    void darkColour_setsTheSchemeApartOnlyWhereItChanges_data();
    void darkColour_setsTheSchemeApartOnlyWhereItChanges();
    void darkChannel_asASliderStoresIt_data();
    void darkChannel_asASliderStoresIt();
    void newAndAPage_leaveTheDarkSchemeFollowing();
    void sameState_tellsASetDarkSchemeFromAFollowingOne();
};

// An unset dark scheme means it follows the light one.
void TestPaletteState::followingDarkScheme_showsTheLightOneAsItChanges() {
    PaletteState state = Loaded();
    QVERIFY(!state.dark);
    QCOMPARE(DarkColours(state), LightColours(state));
    // Changing a light colour shows at once in the dark scheme while it follows.
    state = WithColour(state, Scheme::Light, Target::Link, Colour(0x123456));
    QVERIFY(!state.dark);
    QCOMPARE(ColourOf(state, Scheme::Dark, Target::Link), Colour(0x123456));
    QCOMPARE(ColoursOf(state, Scheme::Dark), LightColours(state));

    // Once set, the dark scheme keeps its colours whatever the light one does.
    state = WithColour(state, Scheme::Dark, Target::Background, Colour(0x202020));
    // The dark scheme was set apart while the light link was 0x123456 and keeps that value
    // afterwards.
    state = WithColour(state, Scheme::Light, Target::Link, Colour(0x654321));
    QCOMPARE(ColourOf(state, Scheme::Dark, Target::Link), Colour(0x123456));
    QCOMPARE(ColourOf(state, Scheme::Light, Target::Link), Colour(0x654321));
    QCOMPARE(ColourOf(state, Scheme::Dark, Target::Background), Colour(0x202020));
    // Changing the dark background left the light one at its default 0x000000.
    QCOMPARE(ColourOf(state, Scheme::Light, Target::Background), Colour(0x000000));
}

// Text's default is 0xFFFFFF and Hover's 0xFFFF00; storing those leaves the dark scheme following,
// and a change of one unit in one channel sets it apart.
void TestPaletteState::darkColour_setsTheSchemeApartOnlyWhereItChanges_data() {
    QTest::addColumn<Target>("target");
    QTest::addColumn<uint>("colour");
    QTest::addColumn<bool>("set");
    QTest::newRow("the text's own colour") << Target::Text << 0xFFFFFFu << false;
    QTest::newRow("the hover's own colour") << Target::Hover << 0xFFFF00u << false;
    QTest::newRow("a new text colour") << Target::Text << 0xE0E0E0u << true;
    QTest::newRow("a new hover colour") << Target::Hover << 0xFFFF01u << true;
}

void TestPaletteState::darkColour_setsTheSchemeApartOnlyWhereItChanges() {
    QFETCH(Target, target);
    QFETCH(uint, colour);
    QFETCH(bool, set);
    const PaletteState before = Loaded();
    const PaletteState after = WithColour(before, Scheme::Dark, target, Colour(colour));
    // The dark scheme is set exactly when the stored colour differs from the one it followed.
    QCOMPARE(after.dark.has_value(), set);
    // The light scheme and its hover texts are the same either way.
    QVERIFY(SameColours(after.colours, before.colours));
    SchemeColours expected = LightColours(before);
    expected[TargetIndex(target)] = Colour(colour);
    // Either way the dark scheme reads as the light one with just this target replaced.
    QCOMPARE(DarkColours(after), expected);
}

// Hover defaults to 0xFFFF00, so red 1 gives 0x01FF00, green 2 gives 0xFF0200 and blue 3 gives
// 0xFFFF03.
void TestPaletteState::darkChannel_asASliderStoresIt_data() {
    QTest::addColumn<Channel>("channel");
    QTest::addColumn<int>("value");
    QTest::addColumn<uint>("dark");
    QTest::newRow("red") << Channel::Red << 1 << 0x01FF00u;
    QTest::newRow("green") << Channel::Green << 2 << 0xFF0200u;
    QTest::newRow("blue") << Channel::Blue << 3 << 0xFFFF03u;
}

void TestPaletteState::darkChannel_asASliderStoresIt() {
    QFETCH(Channel, channel);
    QFETCH(int, value);
    QFETCH(uint, dark);
    PaletteState state = Loaded();
    // The slider storing back the value it shows changes nothing.
    SetChannel(state, Scheme::Dark, Target::Hover, channel,
               ChannelOf(state.colours, Target::Hover, channel));
    QVERIFY(!state.dark);
    // Only a value that differs from the one shown sets the dark scheme apart.
    SetChannel(state, Scheme::Dark, Target::Hover, channel, static_cast<ChannelValue>(value));
    QVERIFY(state.dark);
    QCOMPARE(ColourOf(state, Scheme::Dark, Target::Hover), Colour(dark));
    // The light hover colour is untouched by a dark change.
    QCOMPARE(ColourOf(state.colours, Target::Hover), Colour(0xFFFF00));
    // The light hover's three stored fields still read "FF", "FF" and "00".
    QCOMPARE(state.colours.Hhovercolor_red + state.colours.Hhovercolor_green +
                 state.colours.Hhovercolor_blue,
             std::string("FFFF00"));
}

void TestPaletteState::newAndAPage_leaveTheDarkSchemeFollowing() {
    SchemeColours dark{};
    dark.fill(Colour(0x101010));
    // Setting dark colours directly leaves the light scheme at its defaults.
    const PaletteState set = WithDarkColours(Loaded(), dark);
    QCOMPARE(DarkColours(set), dark);
    QVERIFY(SameColours(set.colours, Loaded().colours));

    // New colours drop a set dark scheme, so the result is the same as a fresh start.
    const PaletteState renewed = WithDefaultColours(set);
    QVERIFY(!renewed.dark);
    QVERIFY(SameState(renewed, Loaded()));

    PagePalette page;
    page.colours.fill(Colour(0x336699));
    // Opening a page's palette also leaves the dark scheme following, so it shows the page's
    // colours.
    const PaletteState opened = WithPalette(set, page);
    QVERIFY(!opened.dark);
    QCOMPARE(DarkColours(opened), page.colours);
}

void TestPaletteState::sameState_tellsASetDarkSchemeFromAFollowingOne() {
    const PaletteState following = Loaded();
    const PaletteState same = WithDarkColours(following, LightColours(following));
    // A dark scheme set to the light colours still differs from a following one, though every
    // colour matches.
    QVERIFY(!SameState(following, same));
    // Two set dark schemes with equal colours count as the same state.
    QVERIFY(SameState(same, WithDarkColours(following, LightColours(following))));
    SchemeColours other = LightColours(following);
    // ActiveLink's default is 0xFF0000, so this differs by one in red alone.
    other[TargetIndex(Target::ActiveLink)] = Colour(0xFE0000);
    QVERIFY(!SameState(same, WithDarkColours(following, other)));
}

// No QApplication is created; the state functions need none.
QTEST_APPLESS_MAIN(TestPaletteState)
#include "test_palette_state.moc"
