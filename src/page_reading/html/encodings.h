// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The WHATWG Encoding standard's labels and decoders, for the encodings a page may declare:
// UTF-8, UTF-16LE and UTF-16BE, the single-byte encodings (windows-125x, ISO-8859-x, KOI8,
// IBM866, the Mac ones), gb18030 and GBK, Big5, EUC-JP, ISO-2022-JP, Shift_JIS, EUC-KR, the
// replacement encoding and x-user-defined. The tables are in encoding_tables.h.

#include <string>
#include <string_view>

namespace tintory::html {

// The canonical name of the encoding a label stands for ("shift_jis" for " SJIS "), or empty
// where the label means none (4.2 Names and labels: ASCII blanks around it are ignored, and
// case).
std::string_view EncodingOfLabel(std::string_view label);

// The bytes as the named encoding's decoder reads them, an error as U+FFFD (replacement mode),
// without looking for a byte order mark. An encoding not known here reads as UTF-8.
std::u32string DecodeAs(std::string_view encoding, std::string_view bytes);

} // namespace tintory::html
