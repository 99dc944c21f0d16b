// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/report_texts.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <string>

namespace tintory {
namespace {

// The texts as the model, the colour library and the page reader write them, marked here for the
// translators; the catalogue is looked up by the text itself.
[[maybe_unused]] constexpr const char* kReportTexts[] = {
    // The palette's colours as the report and the Open status line name them.
    QT_TRANSLATE_NOOP("Report", "Text"),
    QT_TRANSLATE_NOOP("Report", "Link"),
    QT_TRANSLATE_NOOP("Report", "Visited Link"),
    QT_TRANSLATE_NOOP("Report", "Active Link"),
    QT_TRANSLATE_NOOP("Report", "Background"),
    QT_TRANSLATE_NOOP("Report", "Hover"),
    // The report's rows.
    QT_TRANSLATE_NOOP("Report", "Text on Background"),
    QT_TRANSLATE_NOOP("Report", "Link on Background"),
    QT_TRANSLATE_NOOP("Report", "Visited Link on Background"),
    QT_TRANSLATE_NOOP("Report", "Active Link on Background"),
    QT_TRANSLATE_NOOP("Report", "Hover on Background"),
    QT_TRANSLATE_NOOP("Report", "Link against Text"),
    QT_TRANSLATE_NOOP("Report", "Visited Link against Text"),
    // The verdicts.
    QT_TRANSLATE_NOOP("Report", "\u2714 passes AA and AAA"),
    QT_TRANSLATE_NOOP("Report", "\u2714 passes AA, \u2718 fails AAA"),
    QT_TRANSLATE_NOOP("Report", "\u2718 fails AA and AAA"),
    QT_TRANSLATE_NOOP("Report", "\u2714 passes 3:1"),
    QT_TRANSLATE_NOOP("Report", "\u2718 fails 3:1"),
    // What an APCA contrast allows.
    QT_TRANSLATE_NOOP("Report", "preferred for body text"),
    QT_TRANSLATE_NOOP("Report", "body text"),
    QT_TRANSLATE_NOOP("Report", "fluent text"),
    QT_TRANSLATE_NOOP("Report", "large text"),
    QT_TRANSLATE_NOOP("Report", "minimum for any text"),
    QT_TRANSLATE_NOOP("Report", "non-text only"),
    QT_TRANSLATE_NOOP("Report", "too low for any use"),
    // The hover rule's cue; %1 is the ratio of Hover to Link.
    QT_TRANSLATE_NOOP("Report",
                      "\u2718 A hovered link gives no visible cue: the hover rule neither "
                      "underlines nor changes the weight, and the Hover color is within 3:1 of "
                      "the Link color (%1)."),
    // The colour-vision views.
    QT_TRANSLATE_NOOP("Report", "Normal vision"),
    QT_TRANSLATE_NOOP("Report", "Protanopia"),
    QT_TRANSLATE_NOOP("Report", "Deuteranopia"),
    QT_TRANSLATE_NOOP("Report", "Tritanopia"),
    QT_TRANSLATE_NOOP("Report", "Achromatopsia"),
    // Why a page was refused, or a linked style sheet left unread.
    QT_TRANSLATE_NOOP("Report", "it is over 64 MiB (67,108,864 bytes)"),
    QT_TRANSLATE_NOOP("Report", "it is not a text file"),
    QT_TRANSLATE_NOOP("Report", "it is imported deeper than 8 sheets"),
    QT_TRANSLATE_NOOP("Report", "it imports itself"),
    QT_TRANSLATE_NOOP("Report", "it is over 16 MiB"),
    QT_TRANSLATE_NOOP("Report", "the page's sheets are over 64 MiB together"),
    QT_TRANSLATE_NOOP("Report", "it names no file"),
    QT_TRANSLATE_NOOP("Report", "it is a network address, which is not fetched"),
    QT_TRANSLATE_NOOP("Report", "it is not a local file"),
    QT_TRANSLATE_NOOP("Report", "it is a file on another computer, which is not fetched"),
    QT_TRANSLATE_NOOP("Report", "it is a folder"),
};

} // namespace

QString ReportText(std::string_view text) {
    const std::string key(text);
    // A text that ends in a ratio, "(1.23:1).", is looked up with the ratio as %1.
    static const QRegularExpression kEndingRatio(
        QStringLiteral("^(.*\\()([0-9]+\\.[0-9]+:1)(\\)\\.)$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QString whole = QString::fromStdString(key);
    const QRegularExpressionMatch ratio = kEndingRatio.match(whole);
    if (ratio.hasMatch()) {
        const QString pattern = ratio.captured(1) + QStringLiteral("%1") + ratio.captured(3);
        return QCoreApplication::translate("Report", pattern.toUtf8().constData())
            .arg(ratio.captured(2));
    }
    return QCoreApplication::translate("Report", key.c_str());
}

QString WordingText(const Wording& wording) {
    const QString text = QString::fromStdString(wording.text);
    if (wording.verbatim) {
        return text;
    }
    const QString sentence = QCoreApplication::translate("Report", wording.text.c_str());
    // In one pass, so that a part's own "%1" (a selector may hold one) is left as it is.
    QString out;
    for (qsizetype i = 0; i < sentence.size(); ++i) {
        if (sentence[i] == QLatin1Char('%') && i + 1 < sentence.size() &&
            sentence[i + 1] >= QLatin1Char('1') && sentence[i + 1] <= QLatin1Char('9')) {
            const auto part = static_cast<std::size_t>(sentence[i + 1].unicode() - '1');
            if (part < wording.parts.size()) {
                out += WordingText(wording.parts[part]);
                ++i;
                continue;
            }
        }
        out += sentence[i];
    }
    return out;
}

} // namespace tintory
