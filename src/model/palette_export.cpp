// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/palette_export.h"

#include <charconv>
#include <cstdio>

namespace tintory {
namespace {

// Builds the colour's label from the target's contrast name, with the scheme's name in parentheses
// when there is one. For example, a target named "Visited Link" in a scheme named "Dark" gives
// "Visited Link (Dark)". The page's own palette has an empty scheme name, so it gives the bare
// "Visited Link".
std::string Name(const PaletteScheme& scheme, Target target) {
    std::string name(Describe(target).contrast.name);
    if (!scheme.name.empty()) {
        name += " (" + scheme.name + ")";
    }
    return name;
}

// Turns spaces into hyphens and lowers A to Z, leaving every other byte as it is, so "Visited
// Link" becomes "visited-link". Other punctuation and non-ASCII bytes pass through unchanged.
std::string Slug(std::string_view text) {
    std::string slug;
    for (const char c : text) {
        if (c == ' ') {
            slug += '-';
        } else if (c >= 'A' && c <= 'Z') {
            slug += static_cast<char>(c - 'A' + 'a');
        } else {
            slug += c;
        }
    }
    return slug;
}

std::string LowerHex(Rgb colour) {
    // The text is "#" plus six hex digits plus the terminating null: eight bytes exactly.
    char text[8];
    // Writes each channel as two lowercase hex digits, so {255, 0, 16} gives "#ff0010".
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

// Replaces the four characters that could close or break a double-quoted XML attribute.
// Apostrophes stay as they are, because the attributes written here are always in double quotes.
std::string XmlAttribute(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Wraps the text in double quotes and puts a backslash before each quote and each backslash, so
// a"b becomes "a\"b".
std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + '"';
}

// A channel as a number from 0 to 1, in the fewest digits that read back as the same double, so
// that a reader multiplying by 255 and rounding gets the channel exactly.
std::string Component(std::uint8_t channel) {
    char text[32];
    // to_chars without a precision writes the shortest round-tripping form, so 255 gives "1" and 0
    // gives "0". Thirty-two bytes leave room for any such double.
    const auto result = std::to_chars(text, text + sizeof text, channel / 255.0);
    return std::string(text, result.ptr);
}

std::string GplText(std::span<const PaletteScheme> schemes) {
    // Columns is the number of targets, so each scheme fills exactly one row of the palette grid.
    std::string text = "GIMP Palette\nName: " + std::string(kPaletteTitle) +
                       "\nColumns: " + std::to_string(kTargets.size()) + "\n#\n";
    for (const PaletteScheme& scheme : schemes) {
        for (const Target target : kAllTargets) {
            const Rgb colour = scheme.colours[TargetIndex(target)];
            char channels[16];
            // Each channel is right-aligned in three columns and followed by a tab, then the name,
            // as in "  0   0 238\tVisited Link".
            std::snprintf(channels, sizeof channels, "%3d %3d %3d\t", colour.red, colour.green,
                          colour.blue);
            text += channels + Name(scheme, target) + '\n';
        }
    }
    return text;
}

std::string SocText(std::span<const PaletteScheme> schemes) {
    // An XML declaration and an ooo:color-table root that declares the namespaces. After it come
    // one draw:color element per target per scheme, with the names escaped and the colours in
    // lowercase hex.
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<ooo:color-table"
                       " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
                       " xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\""
                       " xmlns:xlink=\"http://www.w3.org/1999/xlink\""
                       " xmlns:svg=\"http://www.w3.org/2000/svg\""
                       " xmlns:ooo=\"http://openoffice.org/2004/office\">\n";
    for (const PaletteScheme& scheme : schemes) {
        for (const Target target : kAllTargets) {
            text += "  <draw:color draw:name=\"" + XmlAttribute(Name(scheme, target)) +
                    "\" draw:color=\"" + LowerHex(scheme.colours[TargetIndex(target)]) + "\"/>\n";
        }
    }
    return text + "</ooo:color-table>\n";
}

// One group of colour tokens a scheme, "page" for the page's own palette.
std::string TokensText(std::span<const PaletteScheme> schemes) {
    // With no schemes the result is "{\n}\n", an empty object.
    std::string text = "{";
    bool firstGroup = true;
    for (const PaletteScheme& scheme : schemes) {
        // Only the groups after the first get a leading comma, so the object never ends with a
        // trailing comma.
        text += firstGroup ? "\n" : ",\n";
        firstGroup = false;
        // Two schemes whose names slug alike, such as "Dark" and "dark", would both produce the
        // key "dark".
        const std::string group = scheme.name.empty() ? "page" : Slug(scheme.name);
        // "$type" is set once on the group, so the tokens inside it take it from there. Every
        // token that follows opens with a comma.
        text += "  " + JsonString(group) + ": {\n    \"$type\": \"color\"";
        for (const Target target : kAllTargets) {
            const Rgb colour = scheme.colours[TargetIndex(target)];
            text += ",\n    " + JsonString(PaletteKey(target)) + ": {\n";
            text += "      \"$description\": " + JsonString(Name(scheme, target)) + ",\n";
            // Each token carries both the srgb components in 0 to 1 and the same colour in hex.
            text += "      \"$value\": {\"colorSpace\": \"srgb\", \"components\": [" +
                    Component(colour.red) + ", " + Component(colour.green) + ", " +
                    Component(colour.blue) + "], \"hex\": \"" + LowerHex(colour) + "\"}\n    }";
        }
        text += "\n  }";
    }
    return text + "\n}\n";
}

// The page's own palette in :root; a scheme for a colour scheme overrides the same properties
// under its media query, so a page takes whichever the reader's system asks for.
std::string CssText(std::span<const PaletteScheme> schemes) {
    std::string text = "/* " + std::string(kPaletteTitle) + " palette */\n";
    for (const PaletteScheme& scheme : schemes) {
        // A scheme with no prefers-color-scheme value is written as a bare :root block. Any other
        // scheme is wrapped in a media query and indented two more spaces.
        const bool media = !scheme.colourScheme.empty();
        const std::string indent = media ? "  " : "";
        if (media) {
            // For "dark" this writes "@media (prefers-color-scheme: dark) {". Because the blocks
            // have equal specificity, a later block wins, so the caller's order of schemes decides
            // which one applies when both hold.
            text += "@media (prefers-color-scheme: " + scheme.colourScheme + ") {\n";
        }
        text += indent + ":root {\n";
        for (const Target target : kAllTargets) {
            text += indent + "  --" + PaletteKey(target) + ": " +
                    LowerHex(scheme.colours[TargetIndex(target)]) + ";\n";
        }
        text += indent + "}\n";
        if (media) {
            text += "}\n";
        }
    }
    return text;
}

} // namespace

std::string PaletteKey(Target target) {
    // Same slug rule as the token group names: "Visited Link" gives "visited-link".
    return Slug(Describe(target).contrast.name);
}

std::string PaletteFileText(PaletteFormat format, std::span<const PaletteScheme> schemes) {
    switch (format) {
    case PaletteFormat::Gpl:
        return GplText(schemes);
    case PaletteFormat::Soc:
        return SocText(schemes);
    case PaletteFormat::DesignTokens:
        return TokensText(schemes);
    case PaletteFormat::CssProperties:
        return CssText(schemes);
    }
    // Reached only when format holds a value outside the four enumerators; the result is then an
    // empty string.
    return {};
}

} // namespace tintory
