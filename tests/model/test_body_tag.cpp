// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/body_tag.h"

#include <QTest>

#include <functional>

using namespace tintory;

using Edit = std::function<void(ColourModel&)>;
// Registers the std::function type with Qt's meta-type system so a QTest data column can carry it,
// and each row can then hold its own change to the model.
Q_DECLARE_METATYPE(Edit)

namespace {

// Sets one target's three channels in turn through SetChannel, so a row can state a whole colour
// in one call.
void SetAll(ColourModel& model, Target target, ChannelValue red, ChannelValue green,
            ChannelValue blue) {
    SetChannel(model, target, Channel::Red, red);
    SetChannel(model, target, Channel::Green, green);
    SetChannel(model, target, Channel::Blue, blue);
}

// Gives the same grey to each of the five targets the tag writes; Hover is left out, since the tag
// has no attribute for it.
void SetPageTargets(ColourModel& model, ChannelValue value) {
    for (Target target : {Target::Text, Target::Link, Target::VisitedLink, Target::ActiveLink,
                          Target::Background}) {
        SetAll(model, target, value, value, value);
    }
}

} // namespace

class TestBodyTag : public QObject {
    Q_OBJECT
private slots:
    void text_data();
    void text();
};

void TestBodyTag::text_data() {
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("expected");

    // Only ResetToDefaults runs here, so this string is the baseline, and the other rows differ
    // from it just in the attributes they set.
    QTest::newRow("defaults") << Edit([](ColourModel&) {
    }) << R"(<Body BGColor = "#000000" Link = "#FF00FF" VLink = "#0000FF" ALink = "#FF0000" Text = "#FFFFFF">)";
    // Each channel is written as two upper-case hex digits: 5, 10 and 255 become 05, 0A and FF.
    QTest::newRow("background 5, 10, 255 with leading zeros") << Edit([](ColourModel& m) {
        SetAll(m, Target::Background, 5, 10, 255);
    }) << R"(<Body BGColor = "#050AFF" Link = "#FF00FF" VLink = "#0000FF" ALink = "#FF0000" Text = "#FFFFFF">)";
    QTest::newRow("all black") << Edit([](ColourModel& m) {
        SetPageTargets(m, 0);
    }) << R"(<Body BGColor = "#000000" Link = "#000000" VLink = "#000000" ALink = "#000000" Text = "#000000">)";
    QTest::newRow("all white") << Edit([](ColourModel& m) {
        SetPageTargets(m, 255);
    }) << R"(<Body BGColor = "#FFFFFF" Link = "#FFFFFF" VLink = "#FFFFFF" ALink = "#FFFFFF" Text = "#FFFFFF">)";
    QTest::newRow("visited link green comes from visitcolor_Green") << Edit([](ColourModel& m) {
        SetAll(m, Target::VisitedLink, 0, 128, 0);
    }) << R"(<Body BGColor = "#000000" Link = "#FF00FF" VLink = "#008000" ALink = "#FF0000" Text = "#FFFFFF">)";
    // Every target gets its own distinct digits, so an attribute filled from another target's
    // fields would show in the text.
    QTest::newRow("each target lands in its own attribute") << Edit([](ColourModel& m) {
        SetAll(m, Target::Text, 1, 2, 3);
        SetAll(m, Target::Link, 0x10, 0x20, 0x30);
        SetAll(m, Target::VisitedLink, 0xA1, 0xB2, 0xC3);
        SetAll(m, Target::ActiveLink, 0xDE, 0xAD, 0x0F);
        SetAll(m, Target::Background, 0xFE, 0xDC, 0xBA);
    }) << R"(<Body BGColor = "#FEDCBA" Link = "#102030" VLink = "#A1B2C3" ALink = "#DEAD0F" Text = "#010203">)";
    // Hover is set, yet the expected text is the default tag unchanged.
    QTest::newRow("hover target has no place in the tag") << Edit([](ColourModel& m) {
        SetAll(m, Target::Hover, 1, 2, 3);
    }) << R"(<Body BGColor = "#000000" Link = "#FF00FF" VLink = "#0000FF" ALink = "#FF0000" Text = "#FFFFFF">)";
}

void TestBodyTag::text() {
    QFETCH(Edit, edit);
    QFETCH(QString, expected);
    ColourModel model;
    ResetToDefaults(model);
    // The row's change runs after the reset, so every value it does not set keeps its default.
    edit(model);
    const std::string text = BodyTagText(model);
    QCOMPARE(QString::fromStdString(text), expected);
    // Each #RRGGBB attribute has a fixed width, so every expected tag has the same length, and
    // that length must equal kBodyTagLength.
    QCOMPARE(text.size(), kBodyTagLength);
}

QTEST_APPLESS_MAIN(TestBodyTag)
#include "test_body_tag.moc"
