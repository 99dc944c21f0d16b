// SPDX-License-Identifier: GPL-3.0-or-later
// The model's texts on Windows, held to the same bytes as on Linux (tests/expected_texts.h), and
// the number box reading with the decimal separator that the Windows locale gives.

#include "checks.h"

#include "../support/expected_texts.h"

#include "model/body_tag.h"
#include "model/colour_targets.h"
#include "model/hover_style.h"
#include "model/number_text.h"
#include "model/page_files.h"

#include <windows.h>

#include <cstdlib>
#include <stdexcept>

namespace tintory::windows_test {
namespace {

using testing::kSampleIdentity;
using testing::StartTexts;
using testing::StartUp;

// The decimal separator of the user's locale, in UTF-8, as the program's toolkit reads it.
std::string LocaleDecimalSeparator() {
    // GetLocaleInfoEx returns 0 when it fails, and that throws, so the calling case fails with
    // this message rather than comparing an empty separator.
    wchar_t wide[LOCALE_NAME_MAX_LENGTH] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, wide, LOCALE_NAME_MAX_LENGTH) ==
        0) {
        throw std::runtime_error("GetLocaleInfoEx failed");
    }
    char utf8[4 * LOCALE_NAME_MAX_LENGTH] = {};
    // Passing -1 as the length converts through the terminating null, so utf8 stays
    // null-terminated. It has room for four bytes per wide character, the most UTF-8 needs for
    // one.
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8, sizeof utf8, nullptr, nullptr);
    return utf8;
}

// Gives each kind a name, so that a kind mismatch goes through the string form of equal and prints
// both names. Any value outside the three cases gives "?".
const char* KindName(NumberReading::Kind kind) {
    switch (kind) {
    case NumberReading::Kind::NotANumber:
        return "not a number";
    case NumberReading::Kind::OutOfRange:
        return "out of range";
    case NumberReading::Kind::Channel:
        return "channel";
    }
    return "?";
}

} // namespace

void RunModelCases(Runner& runner) {
    // The body tag is compared both byte for byte and by its length against kBodyTagLength.
    runner.run("body tag of the default colours", [](Case& c) {
        const StartTexts texts = StartUp();
        c.equal(texts.body, testing::kStartUpBodyTag, "body tag");
        c.equal(static_cast<long long>(texts.body.size()), kBodyTagLength, "length");
    });

    runner.run("style sheet of the default hover style",
               [](Case& c) { c.equal(StartUp().css, testing::kStartUpStyleSheet, "style sheet"); });

    runner.run("this build's identity", [](Case& c) {
        const PageIdentity identity = BuildPageIdentity(kSampleIdentity.homePage);
        c.equal(identity.productName, kSampleIdentity.productName, "product name");
        c.equal(identity.versionText, kSampleIdentity.versionText, "version text");
    });

    // The saved page and the preview page are built from the same start texts and the sample home
    // page's identity.
    runner.run("saved page byte for byte", [](Case& c) {
        const StartTexts texts = StartUp();
        c.equal(SavedPage(texts.body, texts.css, BuildPageIdentity(kSampleIdentity.homePage)),
                testing::kStartUpSavedPage, "saved page");
    });

    runner.run("preview page byte for byte", [](Case& c) {
        const StartTexts texts = StartUp();
        c.equal(PreviewPage(texts.body, texts.css, BuildPageIdentity(kSampleIdentity.homePage)),
                testing::kStartUpPreviewPage, "preview page");
    });

    runner.run("number box with the decimal comma of the Windows locale", [](Case& c) {
        // The user's own setting, as Control Panel writes it; read before anything has asked
        // the locale, which keeps what it read first.
        const std::string command = "reg add \"HKCU\\Control Panel\\International\" /v sDecimal /t "
                                    "REG_SZ /d , /f >NUL 2>&1";
        // A nonzero exit status from reg throws, so the case fails before it reads a stale
        // separator.
        if (std::system(command.c_str()) != 0) {
            throw std::runtime_error("set-up failed: " + command);
        }
        const std::string separator = LocaleDecimalSeparator();
        // Confirms that the written setting is what the locale now reports.
        c.equal(separator, ",", "the locale's decimal separator");

        using Kind = NumberReading::Kind;
        struct Row {
            const char* text;
            Kind kind;
            int value;
        };
        // The rows show the rules. 12,5 gives 12 and 13,5 gives 14, so halves go to the even
        // neighbour. A point still reads "13.5". Surrounding spaces are ignored. ",6" reads as
        // 0.6, which gives 1. 255,4 and -0,4 are out of range even though they would round into 0
        // to 255. Grouping, as in "1.000,5", is not a number.
        for (const Row& row : {Row{"12,5", Kind::Channel, 12}, Row{"13,5", Kind::Channel, 14},
                               Row{"13.5", Kind::Channel, 14}, Row{" 254,6 ", Kind::Channel, 255},
                               Row{",6", Kind::Channel, 1}, Row{"255,4", Kind::OutOfRange, 0},
                               Row{"-0,4", Kind::OutOfRange, 0}, Row{"1,2,3", Kind::NotANumber, 0},
                               Row{"1.000,5", Kind::NotANumber, 0}}) {
            // The separator comes from the locale, not from a fixed comma, so the test follows
            // what Windows reports.
            const NumberReading reading = ReadChannelNumber(row.text, separator);
            const std::string what = std::string("\"") + row.text + "\"";
            c.equal(KindName(reading.kind), KindName(row.kind), what);
            // Kind and value are checked separately. Every kind other than Channel expects a value
            // of 0.
            c.equal(reading.value, row.value, what + " value");
        }
    });
}

} // namespace tintory::windows_test
