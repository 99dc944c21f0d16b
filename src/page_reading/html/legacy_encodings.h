// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The legacy encodings of the WHATWG Encoding standard that a page may declare besides UTF-8 and
// windows-1252 (which the tokenizer decodes itself): their labels, and decoding through Qt's
// decoders, which Debian's Qt builds on ICU.

#include <string>
#include <string_view>

namespace tintory::html {

// The encoding a label names (the label in lower case, without surrounding white space): its
// name to the decoder, "replacement" for those a browser refuses to decode, or empty where the
// label names none of these.
std::string_view LegacyEncodingOfLabel(std::string_view label);

// The bytes in the named encoding as characters; "replacement" gives one U+FFFD for any bytes.
std::u32string DecodeLegacy(std::string_view bytes, std::string_view encoding);

} // namespace tintory::html
