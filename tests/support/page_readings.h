// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pages read by the page reader, for the tests of its stages and of the reader itself: linked
// sheets from a table of the test's own, and a reading written as one line of what a user would
// get from it.

#include "model/colour_text.h"
#include "page_reading/page_reading.h"

#include <QString>
#include <QStringList>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tintory::testing {

using namespace tintory::page_reading;

// Linked sheets from the test's own table of files, by path.
struct TableFiles : SheetFiles {
    std::map<std::string, std::string> files;
    std::vector<std::string> reads;
    SheetFile Read(const std::string& path, std::size_t maxBytes) override {
        reads.push_back(path);
        const auto found = files.find(path);
        if (found == files.end()) {
            return {{}, "there is no such file"};
        }
        if (found->second.size() > maxBytes) {
            return {{}, "it is too large"};
        }
        return {found->second, std::nullopt};
    }
};

inline PageReading Read(std::string_view page, SheetFiles* files = nullptr) {
    PageSource source;
    source.folder = "/site/pages";
    source.files = files;
    return ReadPage(page, source);
}

// A reading as one line, the colours that are the browser's defaults left out: "Text #FFFFFF,
// Hover #FFFF00, lines underline blink, weight bold, read a.css, not read b.css (why)", or
// "refused: <reason>"; with "; dark: Text #000000, default Link #0000EE" where the page has a
// dark scheme, of the colours that are not the same as in the light one.
inline QString Described(const PageReading& reading) {
    if (reading.problem) {
        return QStringLiteral("refused: ") +
               QString::fromUtf8(PageProblemText(*reading.problem).data(),
                                 static_cast<qsizetype>(PageProblemText(*reading.problem).size()));
    }
    static const char* const kNames[] = {"Text",   "Link",       "Visited",
                                         "Active", "Background", "Hover"};
    // Left out: a default that is the browser's in the scheme; a dark colour that is as the
    // light one.
    const auto coloursOf = [&reading](const std::array<Rgb, kTargets.size()>& colours,
                                      const std::array<bool, kTargets.size()>& fromDefaults,
                                      const std::array<Rgb, kTargets.size()>& defaults, bool dark) {
        QStringList parts;
        for (const Target target : kAllTargets) {
            const std::size_t at = TargetIndex(target);
            const Rgb& colour = colours[at];
            if (dark && colour == reading.colours[at] &&
                fromDefaults[at] == reading.fromDefaults[at]) {
                continue;
            }
            if (!fromDefaults[TargetIndex(target)]) {
                parts << QString::fromLatin1(kNames[TargetIndex(target)]) + QLatin1Char(' ') +
                             QString::fromStdString(HexColourText(colour));
            } else if (colour != defaults[TargetIndex(target)]) {
                parts << QStringLiteral("default ") +
                             QString::fromLatin1(kNames[TargetIndex(target)]) + QLatin1Char(' ') +
                             QString::fromStdString(HexColourText(colour));
            }
        }
        return parts;
    };
    QStringList parts = coloursOf(reading.colours, reading.fromDefaults, kBrowserDefaults, false);
    if (reading.decorations != HoverDecorations{}) {
        QStringList lines;
        const HoverDecorations& d = reading.decorations;
        for (const auto& [on, name] :
             {std::pair{d.underline, "underline"}, std::pair{d.lineThrough, "line-through"},
              std::pair{d.overline, "overline"}, std::pair{d.blink, "blink"},
              std::pair{d.none, "none"}}) {
            if (on) {
                lines << QString::fromLatin1(name);
            }
        }
        parts << QStringLiteral("lines ") + lines.join(QLatin1Char(' '));
    }
    if (!reading.weight.empty()) {
        parts << QStringLiteral("weight ") + QString::fromStdString(reading.weight);
    }
    for (const std::string& name : reading.sheetsRead) {
        parts << QStringLiteral("read ") + QString::fromStdString(name);
    }
    if (reading.moreSheetsRead > 0) {
        parts << QStringLiteral("read %1 more").arg(reading.moreSheetsRead);
    }
    for (const SkippedSheet& sheet : reading.sheetsSkipped) {
        parts << QStringLiteral("not read %1 (%2)")
                     .arg(QString::fromStdString(sheet.name), QString::fromStdString(sheet.reason));
    }
    if (reading.moreSheetsSkipped > 0) {
        parts << QStringLiteral("not read %1 more").arg(reading.moreSheetsSkipped);
    }
    QString line = parts.join(QStringLiteral(", "));
    if (reading.dark) {
        line +=
            QStringLiteral("; dark: ") +
            coloursOf(reading.dark->colours, reading.dark->fromDefaults, kBrowserDarkDefaults, true)
                .join(QStringLiteral(", "));
    }
    return line;
}

inline QString DescribedPage(const QByteArray& page, SheetFiles* files = nullptr) {
    return Described(Read(std::string_view(page.constData(), page.size()), files));
}

} // namespace tintory::testing
