// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A sentence for the user as a library below Qt writes it: English, with %1, %2, ... for its
// parts, so that the window can show it in the user's language with the parts put in where that
// language puts them. Each part is a wording of its own (translated in turn) or the page's own
// text (a selector, a custom property's name), which is never translated.
//
// The English is marked for the translators where it is written, in the "Report" context that
// the windows look such texts up in:
//     Wording{QT_TRANSLATE_NOOP("Report", "the custom property %1 is used elsewhere too"),
//             {Verbatim(name)}}

#include <string>
#include <utility>
#include <vector>

// As Qt defines it, so that libraries without Qt can mark their texts for lupdate.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace tintory {

struct Wording {
    Wording() = default;
    // Not explicit: a marked text is a wording as it stands, where a wording is wanted.
    Wording(std::string english, std::vector<Wording> of = {})
        : text(std::move(english)), parts(std::move(of)) {}

    std::string text;           // English with %1 to %9 for the parts; the page's own if verbatim
    std::vector<Wording> parts; // what %1, %2, ... stand for
    bool verbatim = false;

    bool empty() const { return text.empty(); }
    friend bool operator==(const Wording&, const Wording&) = default;
};

// The page's own text as a part: shown as it is in every language.
inline Wording Verbatim(std::string text) {
    Wording wording(std::move(text));
    wording.verbatim = true;
    return wording;
}

// The sentence in English, each %n replaced by its part once (a part's own "%1" stays as it is).
std::string English(const Wording& wording);

} // namespace tintory
