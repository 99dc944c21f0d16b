// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The way back from the window to the user's own page: the changes that make a page, or a style
// sheet opened on its own, show a new palette and hover style, each as the bytes of one value in
// the file that decided it, or as a rule added to the page where no value can be changed alone.
//
// Where a colour came from the browser's default, or its declaration also sets what the user did
// not change (a selector list of more than one selector, a custom property that other values
// use), the change is a rule added at the end of the page's last <style> element (or a new one
// at the end of head) with a selector that wins where the old one won. Every plan is checked
// before it is offered: the changed files, read again, give exactly the new palette.

#include "model/colour_targets.h"
#include "model/hover_style.h"
#include "model/page_palette.h"
#include "page_reading/page_reading.h"
#include "text/wording.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tintory::page_writing {

// A page or style sheet as it was opened: its bytes and those of every sheet it read, so that
// the plan is made from what was read and a file changed since can be told.
struct OpenedPage {
    std::string path; // of the page or the style sheet
    bool styleSheet = false;
    std::string bytes;
    std::map<std::string, std::string> sheets; // the linked and imported sheets read, by path
    page_reading::PageReading reading;
    page_reading::PageOrigins origins;
};

// Reads the page at path from its bytes, its linked sheets through files, keeping what it read;
// a reading that cancelled comes to true gives up between its stages.
OpenedPage ReadOpenedPage(const std::string& path, std::string bytes, bool styleSheet,
                          page_reading::SheetFiles* files,
                          const std::atomic<bool>* cancelled = nullptr);

// What the window shows: the palette and the hover style.
using Look = PagePalette;

Look LookOf(const page_reading::PageReading& reading);

// One change as the review lists it.
struct Change {
    std::string path;
    std::size_t line = 0; // from 1
    Wording what;         // "Link", "Hover decoration", ...: the values it gives
    std::string before;   // the text as it is; empty for an added rule
    std::string after;
    Wording affects; // what else the change affects, or why it is a rule of its own
};

struct FileWrite {
    std::string path;
    std::string before; // the bytes as opened
    std::string after;
};

struct Plan {
    std::vector<Change> changes;
    std::vector<FileWrite> files; // in the order to write them: sheets first, the page last
    // Why the new look cannot be written; when set, there is nothing to write.
    std::optional<Wording> problem;
};

// The changes that make the opened page show look; none when it shows it already.
Plan PlanChanges(const OpenedPage& page, const Look& look);

// The page's characters with where each began in its bytes, for the encodings a page is read
// in (html::DecodePage); the last offset is the end of the bytes. Nothing when the bytes decode
// otherwise than the reader reads them.
struct DecodedText {
    enum class Encoding { Utf8, Windows1252, Utf16Le, Utf16Be };
    Encoding encoding = Encoding::Utf8;
    std::u32string text;
    std::vector<std::size_t> offsets; // text.size() + 1 of them
};
std::optional<DecodedText> DecodeWithOffsets(std::string_view bytes);

} // namespace tintory::page_writing
