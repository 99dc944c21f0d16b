// SPDX-License-Identifier: GPL-3.0-or-later
// The exported palettes read back by readers written from each format's own description, not
// from the writer: a GIMP palette as GIMP's palette loader reads it (a "GIMP Palette" magic line,
// optional Name and Columns lines, "#" comments, then "R G B name" with blanks between), a
// LibreOffice colour table as an XML reader with namespaces reads it (draw:color elements of the
// office drawing namespace in an ooo:color-table), and design tokens as the Design Tokens
// Community Group format defines them (groups, $type inherited from the group, a colour's $value
// an object with colorSpace, components from 0 to 1 and an optional hex). The CSS properties are
// read by Chromium (tests/browser/palette_css.mjs).

#include "model/palette_export.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>
#include <vector>

using namespace tintory;

namespace {

// One colour as a reader returned it. Channels start at -1, outside 0 to 255, so a swatch a reader
// failed to fill never equals a real colour; the defaulted == compares the name and all three
// channels, so vectors compare entry by entry, order and names included.
struct Swatch {
    QString name;
    int red = -1, green = -1, blue = -1;
    friend bool operator==(const Swatch&, const Swatch&) = default;
};

// Takes the length from size() rather than a terminating NUL, so the whole std::string is
// converted as UTF-8.
QString Text(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// GIMP's loader: the magic line, then header lines, then one colour a line.
std::optional<std::vector<Swatch>> ReadGpl(const QString& text, QString* name) {
    // Lines split on '\n' alone; the empty piece after a final newline is skipped as a blank line
    // below.
    QStringList lines = text.split(u'\n');
    // The magic line must be the whole first line; anything else means the text is not read as a
    // GIMP palette at all.
    if (lines.value(0) != QLatin1String("GIMP Palette")) {
        return std::nullopt;
    }
    std::vector<Swatch> swatches;
    // Three decimal numbers, then the rest of the line as the name; the greedy \s* eats the tab,
    // so "  0   0 255\tVisited Link" gives 0, 0, 255 and "Visited Link". Static, so it is compiled
    // once.
    static const QRegularExpression entry(QStringLiteral(R"(^\s*(\d+)\s+(\d+)\s+(\d+)\s*(.*)$)"));
    for (const QString& line : lines.mid(1)) {
        // Header lines are accepted anywhere after the magic line, and a later Name line replaces
        // an earlier title.
        if (line.startsWith(QLatin1String("Name: "))) {
            *name = line.mid(6);
        } else if (line.startsWith(QLatin1String("Columns: ")) || line.startsWith(u'#') ||
                   line.trimmed().isEmpty()) {
            // The Columns value is not checked; comments and blank lines carry no colour.
            continue;
        } else if (const QRegularExpressionMatch match = entry.match(line); match.hasMatch()) {
            const int r = match.captured(1).toInt(), g = match.captured(2).toInt(),
                      b = match.captured(3).toInt();
            // \d+ never matches a sign, so only the upper bound needs checking.
            if (r > 255 || g > 255 || b > 255) {
                return std::nullopt;
            }
            // The name capture is empty for a line holding only the three numbers.
            swatches.push_back({match.captured(4), r, g, b});
        } else {
            // A line that fits no form, such as one with two numbers, rejects the whole file
            // rather than being skipped.
            return std::nullopt;
        }
    }
    return swatches;
}

// Matches elements by namespace URI, not by prefix, so a file using other prefixes for the same
// namespaces reads the same.
std::optional<std::vector<Swatch>> ReadSoc(const QString& text) {
    const QString office = QStringLiteral("http://openoffice.org/2004/office");
    const QString draw = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:drawing:1.0");
    QXmlStreamReader reader(text);
    if (!reader.readNextStartElement() || reader.namespaceUri() != office ||
        reader.name() != QLatin1String("color-table")) {
        return std::nullopt;
    }
    std::vector<Swatch> swatches;
    // readNextStartElement returns false both at the root's end tag and on a parse error; hasError
    // below tells the two apart.
    while (reader.readNextStartElement()) {
        if (reader.namespaceUri() != draw || reader.name() != QLatin1String("color")) {
            return std::nullopt;
        }
        // The attribute must itself be in the drawing namespace; an unqualified color attribute
        // reads as empty and fails the pattern below.
        const QString colour = reader.attributes().value(draw, QStringLiteral("color")).toString();
        // Exactly six hex digits after '#', in either case, e.g. "#FF00aa".
        if (!QRegularExpression(QStringLiteral("^#[0-9a-fA-F]{6}$")).match(colour).hasMatch()) {
            return std::nullopt;
        }
        // Each pair of digits is one channel: "#ff7800" gives 255, 120, 0. A missing name
        // attribute gives an empty name.
        swatches.push_back({reader.attributes().value(draw, QStringLiteral("name")).toString(),
                            colour.mid(1, 2).toInt(nullptr, 16),
                            colour.mid(3, 2).toInt(nullptr, 16),
                            colour.mid(5, 2).toInt(nullptr, 16)});
        // Moves past this element's end tag, skipping any children, so the next call finds the
        // next sibling.
        reader.skipCurrentElement();
    }
    // A truncated or malformed document fails here instead of passing as a shorter list.
    if (reader.hasError()) {
        return std::nullopt;
    }
    return swatches;
}

// Every colour token, named by its path ("page.visited-link"), as a tool resolves them: a
// token's type is its own $type or the nearest group's; components must be numbers in [0, 1]
// and agree with the hex fallback.
bool ReadTokens(const QJsonObject& group, const QString& path, const QString& type,
                std::vector<Swatch>& swatches) {
    // A group's own $type overrides the inherited one and is passed down to every member, so a
    // $type on the root types every token under it.
    const QString groupType = group.contains(QLatin1String("$type"))
                                  ? group.value(QLatin1String("$type")).toString()
                                  : type;
    // An object with $value is a token: its other members are not read and nothing beneath it is
    // searched.
    if (group.contains(QLatin1String("$value"))) {
        const QJsonObject value = group.value(QLatin1String("$value")).toObject();
        const QJsonArray components = value.value(QLatin1String("components")).toArray();
        // The type must resolve to "color", the space must be "srgb" and there must be exactly
        // three components.
        if (groupType != QLatin1String("color") ||
            value.value(QLatin1String("colorSpace")).toString() != QLatin1String("srgb") ||
            components.size() != 3) {
            return false;
        }
        int channels[3];
        for (int i = 0; i < 3; ++i) {
            const double component = components[i].toDouble(-1);
            if (!components[i].isDouble() || component < 0 || component > 1) {
                return false;
            }
            // lround rounds halves away from zero: 127.5 becomes 128, while 127/255 × 255 comes
            // back as 127.
            channels[i] = static_cast<int>(std::lround(component * 255));
        }
        const QString hex = value.value(QLatin1String("hex")).toString();
        // The hex must be '#' and six lowercase digits equal to the rounded components: 7, 77, 177
        // must read "#074db1". A missing hex reads as empty and never matches.
        if (hex != QStringLiteral("#%1%2%3")
                       .arg(channels[0], 2, 16, QLatin1Char('0'))
                       .arg(channels[1], 2, 16, QLatin1Char('0'))
                       .arg(channels[2], 2, 16, QLatin1Char('0'))) {
            return false;
        }
        swatches.push_back({path, channels[0], channels[1], channels[2]});
        return true;
    }
    // Members starting with '$' are the group's own properties, not children, and are skipped.
    for (auto it = group.begin(); it != group.end(); ++it) {
        if (it.key().startsWith(u'$')) {
            continue;
        }
        // Names may not hold the characters that references use.
        if (it.key().contains(QRegularExpression(QStringLiteral("[{}.]"))) || !it->isObject() ||
            !ReadTokens(it->toObject(), path.isEmpty() ? it.key() : path + u'.' + it.key(),
                        groupType, swatches)) {
            // A non-object member, a name with a reference character, or any failing token fails
            // the whole tree. A top-level key starts its path without a dot.
            return false;
        }
    }
    // A group with no members gives true and adds nothing.
    return true;
}

// The palette's colours in scheme order, then kAllTargets order. With tokenPaths each is named
// "<scheme>.<key>", the unnamed scheme as "page" and "Dark" as "dark"; otherwise by the target's
// contrast name, with " (Dark)" appended for a named scheme.
std::vector<Swatch> Expected(std::span<const PaletteScheme> schemes, bool tokenPaths) {
    std::vector<Swatch> swatches;
    for (const PaletteScheme& scheme : schemes) {
        for (const Target target : kAllTargets) {
            const Rgb colour = scheme.colours[TargetIndex(target)];
            QString name = tokenPaths ? (scheme.name.empty() ? QStringLiteral("page")
                                                             : Text(scheme.name).toLower()) +
                                            u'.' + Text(PaletteKey(target))
                                      : QString::fromLatin1(Describe(target).contrast.name.data(),
                                                            Describe(target).contrast.name.size());
            if (!tokenPaths && !scheme.name.empty()) {
                name += QStringLiteral(" (%1)").arg(Text(scheme.name));
            }
            swatches.push_back({name, colour.red, colour.green, colour.blue});
        }
    }
    return swatches;
}

// A scheme with the given name and colours; its second member is left value-initialised.
PaletteScheme Scheme(std::string name, std::array<Rgb, kTargets.size()> colours) {
    return {std::move(name), {}, colours};
}

} // namespace

// Lets a vector of schemes be a data column for QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(std::vector<PaletteScheme>)

class TestPaletteExport : public QObject {
    Q_OBJECT
private slots:
    void formats_readBackToThePalette_data();
    void formats_readBackToThePalette();
    void gpl_bytes();
};

void TestPaletteExport::formats_readBackToThePalette_data() {
    QTest::addColumn<std::vector<PaletteScheme>>("schemes");
    // The same colours whose exact GPL bytes gpl_bytes checks.
    QTest::newRow("the defaults") << std::vector{Scheme(
        {},
        {Rgb{255, 255, 255}, {255, 0, 255}, {0, 0, 255}, {255, 0, 0}, {0, 0, 0}, {255, 255, 0}})};
    // Channels whose fractions of 255 have no short decimal form.
    QTest::newRow("every odd channel") << std::vector{Scheme({}, {Rgb{1, 2, 3},
                                                                  {254, 253, 252},
                                                                  {127, 128, 129},
                                                                  {17, 34, 51},
                                                                  {85, 170, 204},
                                                                  {7, 77, 177}})};
    // An unnamed scheme followed by one named "Dark", so the names and token paths of both forms
    // are checked.
    QTest::newRow("a light and a dark scheme") << std::vector{Scheme({}, {Rgb{16, 32, 48},
                                                                          {0, 0, 238},
                                                                          {85, 26, 139},
                                                                          {255, 0, 0},
                                                                          {255, 255, 255},
                                                                          {0, 102, 204}}),
                                                              Scheme("Dark", {Rgb{230, 230, 230},
                                                                              {138, 180, 248},
                                                                              {197, 138, 249},
                                                                              {255, 120, 120},
                                                                              {18, 18, 18},
                                                                              {255, 255, 255}})};
}

// One set of schemes is written in each format and read back by that format's reader.
void TestPaletteExport::formats_readBackToThePalette() {
    QFETCH(std::vector<PaletteScheme>, schemes);

    QString title;
    const std::optional<std::vector<Swatch>> gpl =
        ReadGpl(Text(PaletteFileText(PaletteFormat::Gpl, schemes)), &title);
    QVERIFY(gpl);
    // The GPL title comes from the file's "Name: " line.
    QCOMPARE(title, QStringLiteral("Tintory"));
    // GPL and SOC are compared in order, so the window's order of swatches is checked too.
    QVERIFY(*gpl == Expected(schemes, false));

    const std::optional<std::vector<Swatch>> soc =
        ReadSoc(Text(PaletteFileText(PaletteFormat::Soc, schemes)));
    QVERIFY(soc);
    QVERIFY(*soc == Expected(schemes, false));

    QJsonParseError error{};
    const QJsonDocument tokens = QJsonDocument::fromJson(
        QByteArray::fromStdString(PaletteFileText(PaletteFormat::DesignTokens, schemes)), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    std::vector<Swatch> read;
    // Reading starts at the root with an empty path and no inherited type, so every token's type
    // must come from the file.
    QVERIFY(ReadTokens(tokens.object(), {}, {}, read));
    std::vector<Swatch> expected = Expected(schemes, true);
    // QJsonObject keeps its keys sorted rather than in file order, so both lists are sorted by
    // name before comparing.
    const auto byName = [](const Swatch& a, const Swatch& b) { return a.name < b.name; };
    std::sort(read.begin(), read.end(), byName);
    std::sort(expected.begin(), expected.end(), byName);
    QVERIFY(read == expected);
}

// The bytes, for the layout that GIMP and Inkscape write their own palettes in.
void TestPaletteExport::gpl_bytes() {
    const std::vector schemes{Scheme(
        {},
        {Rgb{255, 255, 255}, {255, 0, 255}, {0, 0, 255}, {255, 0, 0}, {0, 0, 0}, {255, 255, 0}})};
    // Channels are right-aligned to width 3 with a tab before the name, after a "Columns: 6" line
    // and a lone "#" line.
    QCOMPARE(Text(PaletteFileText(PaletteFormat::Gpl, schemes)),
             QStringLiteral("GIMP Palette\nName: Tintory\nColumns: 6\n#\n"
                            "255 255 255\tText\n"
                            "255   0 255\tLink\n"
                            "  0   0 255\tVisited Link\n"
                            "255   0   0\tActive Link\n"
                            "  0   0   0\tBackground\n"
                            "255 255   0\tHover\n"));
}

// No QApplication is created; nothing here needs one.
QTEST_APPLESS_MAIN(TestPaletteExport)
#include "test_palette_export.moc"
