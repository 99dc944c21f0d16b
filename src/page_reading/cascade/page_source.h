// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the page reader is handed besides a page's bytes: the page's folder, where its linked
// sheets are read from, and how colours are read; and what it hands back of the sheets it could
// not read.

#include "page_reading/cascade/colour_value.h"

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>

namespace tintory::page_reading {

inline constexpr std::size_t kMaxSheetBytes = 16 * 1'048'576;
// Of all the sheet text a page makes the reader parse, each import of a sheet counted.
inline constexpr std::size_t kMaxSheetsBytes = 64 * 1'048'576;
inline constexpr std::size_t kMaxImportDepth = 8;

// A linked sheet's file, read whole, or why it was not.
struct SheetFile {
    std::string bytes;
    std::optional<std::string> failure; // set: not read, for this reason ("it is a folder")
};

// Where linked sheets come from: the file system, or a test's own files. An implementation
// reads a regular file only, never waits on a pipe or device, and reads no more than one byte
// past maxBytes.
class SheetFiles {
public:
    virtual ~SheetFiles() = default;
    virtual SheetFile Read(const std::string& path, std::size_t maxBytes) = 0;
};

// The constructs the reader gives up on where one of its bounds is reached, as browsers bound
// them, which the reading names so that the window can say so.
enum class ReadingLimit {
    Substitution,        // var() nested deeper, or substituting more, than the reader follows
    Nesting,             // style rules nested deeper than the reader expands
    RelationalSelectors, // :has() and :nth-child(... of ...) over more elements than it looks at
};

struct SkippedSheet {
    std::string name;   // as the page wrote it
    std::string reason; // "it is a folder", "it imports itself", ...
    friend bool operator==(const SkippedSheet&, const SkippedSheet&) = default;
};

struct PageSource {
    std::string folder;          // the page's folder, which relative addresses start from
    SheetFiles* files = nullptr; // none: no linked sheet is read
    ColourReader readColour = ReadColourValue;
    // Set once the reading is no longer wanted: no more sheets are read, and the reading ends
    // early with whatever it has, which nobody looks at.
    const std::atomic<bool>* cancelled = nullptr;
};

} // namespace tintory::page_reading
