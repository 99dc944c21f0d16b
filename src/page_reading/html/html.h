// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A page's markup as a browser's HTML parser reads it: the bytes decoded, tokenized by the
// states of the WHATWG HTML standard (13.2.5), and built into a tree of elements by the parts of
// its tree construction (13.2.6) that decide which element holds which: html, head and body
// implied, implied end tags (p closed by a block, li by li, cells by cells), void elements, the
// text-only elements (style, script, title, textarea, ...), and the attributes of a second html
// or body start tag merged into the first element. Text is kept only inside style elements.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tintory::html {

// The page's characters: UTF-16 after its byte-order mark, UTF-8 (after a byte-order mark or
// when the bytes are valid UTF-8), else windows-1252, one byte a character. CR LF and CR are LF
// (13.2.3.5 preprocessing the input stream).
std::u32string DecodePage(std::string_view bytes);

// An HTML page's bytes as text: as DecodePage, except that where no byte order mark decides,
// an encoding its first 1,024 bytes declare in a <meta> tag (13.2.3.2 prescan) does, any of
// the WHATWG Encoding standard's (encodings.h; UTF-16 declared reads as UTF-8).
std::u32string DecodeHtmlPage(std::string_view bytes);

// The name of the encoding DecodeHtmlPage reads the bytes in (the document's encoding, which its
// linked sheets fall back to): "utf-8", "utf-16le", "windows-1252", "shift_jis", ...
std::string_view HtmlPageEncoding(std::string_view bytes);

std::string Utf8(std::u32string_view text);

struct Attribute {
    std::string name; // lower case
    std::u32string value;
    friend bool operator==(const Attribute&, const Attribute&) = default;
};

struct Token {
    enum class Kind { StartTag, EndTag, Characters, Comment, Doctype, EndOfFile };
    Kind kind = Kind::EndOfFile;
    std::string name; // tag name in lower case; the doctype's name
    std::vector<Attribute> attributes;
    bool selfClosing = false;
    std::u32string data; // characters or comment text
    bool forceQuirks = false;
    bool hasPublicId = false;
    bool hasSystemId = false;
    std::u32string publicId;
    std::u32string systemId;
};

// 13.2.5 Tokenization. The tree builder switches the state for the text-only elements.
class Tokenizer {
public:
    enum class State { Data, Rcdata, Rawtext, ScriptData, Plaintext };
    explicit Tokenizer(std::u32string_view input) : input_(input) {}
    Token Next();
    // For RCDATA, RAWTEXT and script data: the end tag that closes the element's text.
    void SwitchTo(State state, std::string lastStartTag);
    // Where the next token starts in the input, in characters.
    std::size_t Position() const { return at_; }

private:
    char32_t Peek(std::size_t ahead = 0) const;
    bool StartsWithNoCase(std::u32string_view word) const;
    void TagToken(Token& token);
    void Attributes(Token& token);
    std::u32string AttributeValue(char32_t quote);
    void Comment(Token& token);
    void BogusComment(Token& token);
    void Doctype(Token& token);
    // 13.2.5.72 Character reference state; appends the characters to out.
    void CharacterReference(std::u32string& out, bool inAttribute);
    bool TextEndTagHere() const;

    std::u32string_view input_;
    std::size_t at_ = 0;
    State state_ = State::Data;
    std::string lastStartTag_;
};

struct Element {
    std::string name; // lower case
    std::vector<Attribute> attributes;
    std::size_t parent = kNoElement;
    std::size_t previousSibling = kNoElement; // the element before it in its parent
    std::size_t lastChild = kNoElement;
    bool inTemplate = false; // in a template's contents, which are not part of the page
    std::u32string text;     // the text of a style element
    // Where the element stands in the page's characters (as DecodePage gives them): the token
    // that made it (its start tag's "<", unless the element is implied), and for a style
    // element where its text starts.
    std::size_t tokenStart = 0;
    std::size_t textStart = 0;
    static constexpr std::size_t kNoElement = static_cast<std::size_t>(-1);

    const std::u32string* AttributeValue(std::string_view attributeName) const;
};

// The elements in document order; the first is the html element, and head and body are always
// there.
struct Document {
    std::vector<Element> elements;
    std::size_t head = Element::kNoElement;
    std::size_t body = Element::kNoElement;
    bool quirks = false; // 13.2.6.4.1: the doctype asks for quirks mode, or there is none
    // The encoding the page was read in (HtmlPageEncoding), which its sheets fall back to.
    std::string encoding = "utf-8";
};

// 13.2.6 Tree construction, for what this reader needs of it.
Document BuildDocument(std::u32string_view page);

} // namespace tintory::html
