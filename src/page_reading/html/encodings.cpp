// SPDX-License-Identifier: GPL-3.0-or-later
// The WHATWG Encoding standard's decoders, each as the standard's steps: a byte that ends a
// sequence wrongly is an error, and an ASCII byte among them is read again on its own.

#include "page_reading/html/encodings.h"
#include "page_reading/html/encoding_tables.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <utility>

namespace tintory::html {
namespace {

namespace tables = encoding_tables;

// U+FFFD, appended once for each decoding error, whether a byte is bad or a sequence is cut off.
constexpr char32_t kReplacement = 0xFFFD;
// No byte can take this value, so it marks the end of input handed to a step. Big5 and EUC-KR also
// use it as an unset pointer, which they turn into 0 and then an error.
constexpr std::uint32_t kNone = 0xFFFFFFFF;

// Bytes below 0x80 pass through unchanged in the decoders that test with this. A trail byte that
// fails a sequence is handed over again only when it passes this test.
bool IsAscii(unsigned char b) {
    return b < 0x80;
}

// A code point of an index, or 0 where the pointer has none.
template <typename T> char32_t At(std::span<const T> index, std::uint32_t pointer) {
    // A pointer past the end of the table gives 0, the same as a table slot with no character.
    // Every caller turns 0 into U+FFFD.
    return pointer < index.size() ? char32_t{index[pointer]} : 0;
}

// The loop every multi-byte decoder shares: `step` is handed each byte, and the end (kNone)
// once, and returns whether the byte is to be handed over again (an ASCII byte after a lead).
template <typename Step> std::u32string Run(std::string_view bytes, Step step) {
    // The loop runs up to at == size so the end marker is handed over exactly once. Returning true
    // keeps `at` still, so the same byte is handed over again. Each decoder here clears its lead
    // state before returning true, so the second pass returns false, and no byte is read more than
    // twice.
    std::u32string text;
    text.reserve(bytes.size());
    for (std::size_t at = 0; at <= bytes.size();) {
        const std::uint32_t b = at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : kNone;
        if (!step(b, text)) {
            ++at;
        }
    }
    return text;
}

std::u32string Utf8Decoded(std::string_view bytes) {
    // 8.1.1 UTF-8 decoder, with the bounds of the second byte narrowed by the first.
    char32_t point = 0;
    int needed = 0;
    int seen = 0;
    unsigned char lower = 0x80;
    unsigned char upper = 0xBF;
    return Run(bytes, [&](std::uint32_t b, std::u32string& out) {
        if (b == kNone) {
            // A sequence cut off by the end gives one U+FFFD for all of its bytes.
            if (needed != 0) {
                out += kReplacement;
            }
            return false;
        }
        const auto byte = static_cast<unsigned char>(b);
        if (needed == 0) {
            if (byte <= 0x7F) {
                out += byte;
            } else if (byte >= 0xC2 && byte <= 0xDF) {
                needed = 1;
                point = byte & 0x1F;
            } else if (byte >= 0xE0 && byte <= 0xEF) {
                // After E0 the next byte must be A0..BF, which rules out overlong forms. After ED
                // it must be 80..9F, which rules out surrogates: ED A0 80 would be U+D800, but A0
                // is above 9F, so it is an error.
                lower = byte == 0xE0 ? 0xA0 : 0x80;
                upper = byte == 0xED ? 0x9F : 0xBF;
                needed = 2;
                point = byte & 0xF;
            } else if (byte >= 0xF0 && byte <= 0xF4) {
                // After F0 the next byte must be at least 90, which rules out overlong forms.
                // After F4 it must be at most 8F, which keeps the result at or below U+10FFFF.
                lower = byte == 0xF0 ? 0x90 : 0x80;
                upper = byte == 0xF4 ? 0x8F : 0xBF;
                needed = 3;
                point = byte & 0x7;
            } else {
                out += kReplacement;
            }
            return false;
        }
        // A byte outside the bounds ends the sequence with one U+FFFD. It is then read again as a
        // possible lead, so E2 41 gives U+FFFD then 'A'.
        if (byte < lower || byte > upper) {
            point = 0;
            needed = 0;
            seen = 0;
            lower = 0x80;
            upper = 0xBF;
            out += kReplacement;
            return true;
        }
        lower = 0x80;
        upper = 0xBF;
        // Worked example for E2 82 AC: point starts at 2, becomes 0x82, then (0x82 << 6) | 0x2C =
        // 0x20AC.
        point = (point << 6) | (byte & 0x3F);
        if (++seen == needed) {
            out += point;
            point = 0;
            needed = 0;
            seen = 0;
        }
        return false;
    });
}

std::u32string Utf16Decoded(std::string_view bytes, bool bigEndian) {
    // 14.2.1 shared UTF-16 decoder.
    std::int32_t leadByte = -1;
    char32_t leadSurrogate = 0;
    return Run(bytes, [&](std::uint32_t b, std::u32string& out) {
        if (b == kNone) {
            // An odd last byte and a dangling high surrogate together still give a single U+FFFD.
            if (leadByte >= 0 || leadSurrogate != 0) {
                out += kReplacement;
            }
            return false;
        }
        if (leadByte < 0) {
            leadByte = static_cast<std::int32_t>(b);
            return false;
        }
        // Big-endian takes the first byte as the high half. For example D8 3D then DE 00 make the
        // units 0xD83D and 0xDE00.
        const char32_t unit = bigEndian ? (static_cast<char32_t>(leadByte) << 8) + b
                                        : (b << 8) + static_cast<char32_t>(leadByte);
        leadByte = -1;
        if (leadSurrogate != 0) {
            const char32_t lead = leadSurrogate;
            leadSurrogate = 0;
            if (unit >= 0xDC00 && unit <= 0xDFFF) {
                // For the units 0xD83D and 0xDE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                out += 0x10000 + ((lead - 0xD800) << 10) + (unit - 0xDC00);
                return false;
            }
            // The unit is read again on its own: put it back as its two bytes.
            out += kReplacement;
            // A low surrogate was already taken above, so this unit is a new high surrogate or an
            // ordinary unit. It is handled just as a fresh unit is below.
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                leadSurrogate = unit;
            } else {
                out += unit;
            }
            return false;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            leadSurrogate = unit;
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            // A low surrogate with no high surrogate before it is an error.
            out += kReplacement;
        } else {
            out += unit;
        }
        return false;
    });
}

// Stateless. Each byte gives one code point: bytes below 0x80 stand for themselves, and the rest
// are looked up in the table's high half at b - 0x80.
std::u32string SingleByteDecoded(const tables::SingleByte& table, std::string_view bytes) {
    std::u32string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text += IsAscii(b) ? char32_t{b} : char32_t{table.high[b - 0x80]};
    }
    return text;
}

// index gb18030 ranges code point (5. Indexes).
char32_t Gb18030RangesPoint(std::uint32_t pointer) {
    // Pointers in the gap between the BMP ranges and the four-byte supplementary block, and
    // pointers past its end, have no code point. The 0 returned here becomes U+FFFD.
    if ((pointer > 39419 && pointer < 189000) || pointer > 1237575) {
        return 0;
    }
    if (pointer >= 189000) {
        // This maps linearly: 189000 gives U+10000, and 1237575 gives 0x10000 + 0xFFFFF =
        // U+10FFFF.
        return 0x10000 + pointer - 189000;
    }
    if (pointer == 7457) {
        return 0xE7C7;
    }
    // upper_bound finds the first range starting after the pointer, so the range before it is the
    // last one starting at or below it. The result is that range's code point plus the distance
    // into it. This relies on kGb18030Ranges being sorted by start, with a first start no greater
    // than any pointer that gets here.
    const auto* const ranges = std::begin(tables::kGb18030Ranges);
    const auto* after = std::upper_bound(
        ranges, std::end(tables::kGb18030Ranges), pointer,
        [](std::uint32_t p, const std::uint32_t(&range)[2]) { return p < range[0]; });
    const auto& range = *std::prev(after);
    return range[1] + pointer - range[0];
}

std::u32string Gb18030Decoded(std::string_view bytes) {
    // 10.2.1 gb18030 decoder (GBK's decoder too).
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    std::uint32_t third = 0;
    std::string pending; // bytes put back, read before the next one
    std::u32string text;
    text.reserve(bytes.size());
    // Up to three bytes can be put back after an error, more than Run's single re-read allows. So
    // this step uses pending instead.
    const auto step = [&](std::uint32_t b) -> void {
        if (b == kNone) {
            if (first != 0 || second != 0 || third != 0) {
                first = second = third = 0;
                text += kReplacement;
            }
            return;
        }
        if (third != 0) {
            // Only the first byte is dropped. For example 81 30 81 41 gives U+FFFD, then '0', then
            // 81 41, which is read again as a two-byte pair.
            if (b < 0x30 || b > 0x39) {
                pending = {static_cast<char>(second), static_cast<char>(third),
                           static_cast<char>(b)};
                first = second = third = 0;
                text += kReplacement;
                return;
            }
            // Each step of the first byte covers 12600 pointers. For example 84 31 A4 39 gives
            // 3*12600 + 1*1260 + 35*10 + 9 = 39419, the last pointer before the gap.
            const char32_t point =
                Gb18030RangesPoint(((first - 0x81) * 10 * 126 * 10) + ((second - 0x30) * 10 * 126) +
                                   ((third - 0x81) * 10) + b - 0x30);
            first = second = third = 0;
            text += point == 0 ? kReplacement : point;
            return;
        }
        if (second != 0) {
            if (b >= 0x81 && b <= 0xFE) {
                third = b;
                return;
            }
            pending = {static_cast<char>(second), static_cast<char>(b)};
            first = second = 0;
            text += kReplacement;
            return;
        }
        if (first != 0) {
            if (b >= 0x30 && b <= 0x39) {
                second = b;
                return;
            }
            const std::uint32_t lead = first;
            first = 0;
            // Skipping 0x7F gives each lead 190 trail slots. For example 81 40 gives pointer 0,
            // and 81 80 gives pointer 63.
            const std::uint32_t offset = b < 0x7F ? 0x40 : 0x41;
            char32_t point = 0;
            if ((b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFE)) {
                point = At<char16_t>(tables::kGb18030, ((lead - 0x81) * 190) + (b - offset));
            }
            if (point != 0) {
                text += point;
                return;
            }
            // An ASCII trail is put back so that it is still output after the U+FFFD. A non-ASCII
            // trail is used up by the error.
            if (IsAscii(static_cast<unsigned char>(b))) {
                pending = {static_cast<char>(b)};
            }
            text += kReplacement;
            return;
        }
        if (IsAscii(static_cast<unsigned char>(b))) {
            text += b;
        } else if (b == 0x80) {
            text += 0x20AC;
        } else if (b >= 0x81 && b <= 0xFE) {
            first = b;
        } else {
            text += kReplacement;
        }
    };
    for (std::size_t at = 0; at <= bytes.size(); ++at) {
        step(at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : kNone);
        // Bytes put back are read again, and may put back bytes of their own.
        while (!pending.empty()) {
            const std::string again = std::exchange(pending, {});
            for (std::size_t i = 0; i < again.size(); ++i) {
                step(static_cast<unsigned char>(again[i]));
                if (!pending.empty()) {
                    pending += again.substr(i + 1);
                    break;
                }
            }
        }
    }
    return text;
}

std::u32string Big5Decoded(std::string_view bytes) {
    // 11.1.1 Big5 decoder.
    std::uint32_t lead = 0;
    return Run(bytes, [&](std::uint32_t b, std::u32string& out) {
        if (b == kNone) {
            if (lead != 0) {
                lead = 0;
                out += kReplacement;
            }
            return false;
        }
        if (lead != 0) {
            const std::uint32_t l = lead;
            lead = 0;
            std::uint32_t pointer = kNone;
            // The offset 0x62 makes A1 follow 7E directly, which gives 157 trail slots per lead.
            // For example A4 40 gives 35*157 = 5495.
            const std::uint32_t offset = b < 0x7F ? 0x40 : 0x62;
            if ((b >= 0x40 && b <= 0x7E) || (b >= 0xA1 && b <= 0xFE)) {
                pointer = ((l - 0x81) * 157) + (b - offset);
            }
            // These four pointers decode to a letter plus a combining mark, two code points each,
            // which no single index entry holds.
            switch (pointer) {
            case 1133:
                out += U"\u00CA\u0304";
                return false;
            case 1135:
                out += U"\u00CA\u030C";
                return false;
            case 1164:
                out += U"\u00EA\u0304";
                return false;
            case 1166:
                out += U"\u00EA\u030C";
                return false;
            default:
                break;
            }
            const char32_t point = pointer == kNone ? 0 : At<char32_t>(tables::kBig5, pointer);
            if (point != 0) {
                out += point;
                return false;
            }
            out += kReplacement;
            // The trail byte is read again only if it is ASCII.
            return IsAscii(static_cast<unsigned char>(b));
        }
        if (IsAscii(static_cast<unsigned char>(b))) {
            out += b;
        } else if (b >= 0x81 && b <= 0xFE) {
            lead = b;
        } else {
            out += kReplacement;
        }
        return false;
    });
}

std::u32string EucJpDecoded(std::string_view bytes) {
    // 12.1.1 EUC-JP decoder.
    std::uint32_t lead = 0;
    // Set by an 8F prefix so that the next pair is looked up in JIS X 0212; it is cleared after
    // that one pair.
    bool jis0212 = false;
    return Run(bytes, [&](std::uint32_t b, std::u32string& out) {
        if (b == kNone) {
            if (lead != 0) {
                lead = 0;
                out += kReplacement;
            }
            return false;
        }
        if (lead == 0x8E && b >= 0xA1 && b <= 0xDF) {
            lead = 0;
            // Halfwidth katakana: for example 8E B1 gives 0xFF61 - 0xA1 + 0xB1 = U+FF71.
            out += 0xFF61 - 0xA1 + b;
            return false;
        }
        // Here the byte after 8F becomes the lead, so a three-byte sequence is decoded as a pair.
        if (lead == 0x8F && b >= 0xA1 && b <= 0xFE) {
            jis0212 = true;
            lead = b;
            return false;
        }
        if (lead != 0) {
            const std::uint32_t l = lead;
            lead = 0;
            char32_t point = 0;
            // A lead of 8E or 8F whose special case above failed also lands here. It is outside
            // A1..FE, so point stays 0 and it is an error. For example B0 A1 gives pointer 15*94 =
            // 1410.
            if (l >= 0xA1 && l <= 0xFE && b >= 0xA1 && b <= 0xFE) {
                const std::uint32_t pointer = ((l - 0xA1) * 94) + b - 0xA1;
                point = jis0212 ? At<char16_t>(tables::kJis0212, pointer)
                                : At<char16_t>(tables::kJis0208, pointer);
            }
            jis0212 = false;
            if (point != 0) {
                out += point;
                return false;
            }
            out += kReplacement;
            return IsAscii(static_cast<unsigned char>(b));
        }
        if (IsAscii(static_cast<unsigned char>(b))) {
            out += b;
        } else if (b == 0x8E || b == 0x8F || (b >= 0xA1 && b <= 0xFE)) {
            lead = b;
        } else {
            out += kReplacement;
        }
        return false;
    });
}

std::u32string Iso2022JpDecoded(std::string_view bytes) {
    // 12.2.1 ISO-2022-JP decoder.
    enum class State { Ascii, Roman, Katakana, LeadByte, TrailByte, EscapeStart, Escape };
    // state is where the next byte goes. outputState is the text mode to return to when an escape
    // fails.
    State state = State::Ascii;
    State outputState = State::Ascii;
    std::uint32_t lead = 0;
    // Set by a good escape and cleared by any output or error. Two escapes with nothing between
    // them therefore give U+FFFD.
    bool output = false;
    std::string pending;
    std::u32string text;
    const auto step = [&](std::uint32_t b) -> void {
        const auto error = [&] { text += kReplacement; };
        switch (state) {
        case State::Ascii:
        case State::Roman:
        case State::Katakana:
            if (b == 0x1B) {
                state = State::EscapeStart;
                return;
            }
            // The end inside a text mode leaves nothing owed.
            if (b == kNone) {
                return;
            }
            output = false;
            // Katakana mode maps 21..5F to U+FF61..U+FF9F. The other modes take bytes up to 7F
            // except SO and SI. Roman mode reads backslash as yen U+00A5 and tilde as overline
            // U+203E.
            if (state == State::Katakana && b >= 0x21 && b <= 0x5F) {
                text += 0xFF61 - 0x21 + b;
            } else if (state != State::Katakana && b <= 0x7F && b != 0x0E && b != 0x0F) {
                text += state == State::Roman && b == 0x5C   ? 0xA5
                        : state == State::Roman && b == 0x7E ? 0x203E
                                                             : b;
            } else {
                error();
            }
            return;
        case State::LeadByte:
            if (b == 0x1B) {
                state = State::EscapeStart;
            } else if (b >= 0x21 && b <= 0x7E) {
                output = false;
                lead = b;
                state = State::TrailByte;
            } else if (b != kNone) {
                output = false;
                error();
            }
            return;
        case State::TrailByte:
            // ESC in place of a trail byte drops the lead with an error and starts the escape.
            if (b == 0x1B) {
                state = State::EscapeStart;
                error();
                return;
            }
            // The state goes back to LeadByte before mapping, so the next pair starts fresh
            // whatever happens. For example 30 21 gives pointer 1410, the same as EUC-JP B0 A1.
            state = State::LeadByte;
            if (b >= 0x21 && b <= 0x7E) {
                const char32_t point =
                    At<char16_t>(tables::kJis0208, ((lead - 0x21) * 94) + b - 0x21);
                if (point == 0) {
                    error();
                } else {
                    text += point;
                }
                return;
            }
            // The end, or a byte that is no trail byte.
            error();
            return;
        case State::EscapeStart:
            // Only '$' (0x24) or '(' (0x28) can continue an escape. Any other byte is put back and
            // read in the restored mode.
            if (b == 0x24 || b == 0x28) {
                lead = b;
                state = State::Escape;
                return;
            }
            if (b != kNone) {
                pending = {static_cast<char>(b)};
            }
            output = false;
            state = outputState;
            error();
            return;
        case State::Escape: {
            const std::uint32_t l = lead;
            lead = 0;
            std::optional<State> next;
            // ESC ( B selects ASCII, ESC ( J Roman, ESC ( I Katakana, and ESC $ @ or ESC $ B
            // selects JIS X 0208.
            if (l == 0x28 && b == 0x42) {
                next = State::Ascii;
            } else if (l == 0x28 && b == 0x4A) {
                next = State::Roman;
            } else if (l == 0x28 && b == 0x49) {
                next = State::Katakana;
            } else if (l == 0x24 && (b == 0x40 || b == 0x42)) {
                next = State::LeadByte;
            }
            if (next) {
                // outputState moves too, so a later failed escape comes back to this mode.
                state = outputState = *next;
                const bool wasOutput = output;
                output = true;
                if (wasOutput) {
                    error();
                }
                return;
            }
            // Both escape bytes after ESC are put back. For example ESC ( Z gives U+FFFD, then '('
            // and 'Z' read in the mode before the escape.
            pending = {static_cast<char>(l)};
            if (b != kNone) {
                pending += static_cast<char>(b);
            }
            output = false;
            state = outputState;
            error();
            return;
        }
        }
    };
    for (std::size_t at = 0; at <= bytes.size(); ++at) {
        step(at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : kNone);
        while (!pending.empty()) {
            const std::string again = std::exchange(pending, {});
            for (std::size_t i = 0; i < again.size(); ++i) {
                step(static_cast<unsigned char>(again[i]));
                if (!pending.empty()) {
                    pending += again.substr(i + 1);
                    break;
                }
            }
        }
        // Re-read bytes can leave the decoder mid-sequence after the end marker, so the marker is
        // handed over again. For example ESC $ at the end while in JIS X 0208 mode puts '$' back
        // as a lead byte, and the second end marker turns that lead into another U+FFFD.
        if (at == bytes.size() && state != State::Ascii && state != State::Roman &&
            state != State::Katakana && state != State::LeadByte) {
            step(kNone);
        }
    }
    return text;
}

std::u32string ShiftJisDecoded(std::string_view bytes) {
    // 13.3.1 Shift_JIS decoder.
    std::uint32_t lead = 0;
    return Run(bytes, [&](std::uint32_t b, std::u32string& out) {
        if (b == kNone) {
            if (lead != 0) {
                lead = 0;
                out += kReplacement;
            }
            return false;
        }
        if (lead != 0) {
            const std::uint32_t l = lead;
            lead = 0;
            // 0x7F is skipped as a trail, and leads E0..FC continue straight after 9F, which gives
            // 188 trail slots per lead. For example 88 9F gives 7*188 + 94 = 1410.
            const std::uint32_t offset = b < 0x7F ? 0x40 : 0x41;
            const std::uint32_t leadOffset = l < 0xA0 ? 0x81 : 0xC1;
            if ((b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC)) {
                const std::uint32_t pointer = ((l - leadOffset) * 188) + b - offset;
                // These pointers map to the private-use area, from U+E000 up to U+E757.
                if (pointer >= 8836 && pointer <= 10715) {
                    out += 0xE000 - 8836 + pointer;
                    return false;
                }
                if (const char32_t point = At<char16_t>(tables::kJis0208, pointer); point != 0) {
                    out += point;
                    return false;
                }
            }
            out += kReplacement;
            return IsAscii(static_cast<unsigned char>(b));
        }
        // 0x80 passes through as U+0080, and A1..DF become halfwidth katakana U+FF61..U+FF9F.
        if (IsAscii(static_cast<unsigned char>(b)) || b == 0x80) {
            out += b;
        } else if (b >= 0xA1 && b <= 0xDF) {
            out += 0xFF61 - 0xA1 + b;
        } else if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) {
            lead = b;
        } else {
            out += kReplacement;
        }
        return false;
    });
}

std::u32string EucKrDecoded(std::string_view bytes) {
    // 14.1.1 EUC-KR decoder.
    std::uint32_t lead = 0;
    return Run(bytes, [&](std::uint32_t b, std::u32string& out) {
        if (b == kNone) {
            if (lead != 0) {
                lead = 0;
                out += kReplacement;
            }
            return false;
        }
        if (lead != 0) {
            const std::uint32_t l = lead;
            lead = 0;
            // The pointer of the index as encoding_tables.h holds it: the trail bytes that
            // have characters, counted without the gaps between them.
            std::uint32_t pointer = kNone;
            // Leads below C7 have 178 trails: 26 uppercase, 26 lowercase and 126 high bytes. For
            // example 81 61 gives pointer 26, and 81 81 gives 52.
            if (l < 0xC7) {
                if (b >= 0x41 && b <= 0x5A) {
                    pointer = (178 * (l - 0x81)) + b - 0x41;
                } else if (b >= 0x61 && b <= 0x7A) {
                    pointer = (178 * (l - 0x81)) + b - 0x61 + 26;
                } else if (b >= 0x81 && b <= 0xFE) {
                    pointer = (178 * (l - 0x81)) + b - 0x81 + 52;
                }
            } else if (b >= 0xA1 && b <= 0xFE) {
                // From C7 on only A1..FE count, 94 per lead, after the 70*178 = 12460 earlier
                // pointers. So C7 A1 gives 12460.
                pointer = (178 * (0xC7 - 0x81)) + ((l - 0xC7) * 94) + b - 0xA1;
            }
            const char32_t point = pointer == kNone ? 0 : At<char16_t>(tables::kEucKr, pointer);
            if (point != 0) {
                out += point;
                return false;
            }
            out += kReplacement;
            return IsAscii(static_cast<unsigned char>(b));
        }
        if (IsAscii(static_cast<unsigned char>(b))) {
            out += b;
        } else if (b >= 0x81 && b <= 0xFE) {
            lead = b;
        } else {
            out += kReplacement;
        }
        return false;
    });
}

} // namespace

// The label is trimmed of ASCII whitespace and lower-cased in ASCII only, then found by binary
// search. This needs kLabels to be sorted by label. An unknown label gives an empty view.
std::string_view EncodingOfLabel(std::string_view label) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
    };
    while (!label.empty() && blank(label.front())) {
        label.remove_prefix(1);
    }
    while (!label.empty() && blank(label.back())) {
        label.remove_suffix(1);
    }
    // The view's bytes are not changed; the copy is what gets lowered and compared.
    std::string lowered(label);
    for (char& c : lowered) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    }
    const auto* const found = std::lower_bound(
        std::begin(tables::kLabels), std::end(tables::kLabels), lowered,
        [](const tables::Label& l, const std::string& name) { return l.label < name; });
    if (found != std::end(tables::kLabels) && found->label == lowered) {
        return found->encoding;
    }
    return {};
}

// Single-byte tables are tried first. gbk and gb18030 share one decoder, and the UTF-16 name picks
// the byte order. Any name not matched, unknown ones included, is decoded as UTF-8.
std::u32string DecodeAs(std::string_view encoding, std::string_view bytes) {
    for (const tables::SingleByte& table : tables::kSingleByte) {
        if (table.encoding == encoding) {
            return SingleByteDecoded(table, bytes);
        }
    }
    if (encoding == "gbk" || encoding == "gb18030") {
        return Gb18030Decoded(bytes);
    }
    if (encoding == "big5") {
        return Big5Decoded(bytes);
    }
    if (encoding == "euc-jp") {
        return EucJpDecoded(bytes);
    }
    if (encoding == "iso-2022-jp") {
        return Iso2022JpDecoded(bytes);
    }
    if (encoding == "shift_jis") {
        return ShiftJisDecoded(bytes);
    }
    if (encoding == "euc-kr") {
        return EucKrDecoded(bytes);
    }
    if (encoding == "utf-16le" || encoding == "utf-16be") {
        return Utf16Decoded(bytes, encoding == "utf-16be");
    }
    if (encoding == "replacement") {
        // Any non-empty input becomes one U+FFFD; empty input gives nothing.
        return bytes.empty() ? U"" : U"\uFFFD";
    }
    if (encoding == "x-user-defined") {
        std::u32string text;
        for (const char c : bytes) {
            const auto b = static_cast<unsigned char>(c);
            // 80..FF map to U+F780..U+F7FF, so 0xFF gives U+F7FF.
            text += IsAscii(b) ? char32_t{b} : static_cast<char32_t>(0xF780 + b - 0x80);
        }
        return text;
    }
    return Utf8Decoded(bytes);
}

} // namespace tintory::html
