// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML decoding, tokenizer and tree builder with any bytes: no crash, and a tree that holds
// together: html first, head and body in it, every element after its parent, each previous
// sibling an earlier child of the same parent, and the same tree twice.

#include "page_reading/html/html.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace tintory::html;

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::u32string text = DecodePage(bytes);
    Check(text.find(U'\r') == std::u32string::npos);
    const Document document = BuildDocument(text);
    const std::vector<Element>& elements = document.elements;
    Check(!elements.empty() && elements[0].name == "html" &&
          elements[0].parent == Element::kNoElement);
    Check(document.head < elements.size() && elements[document.head].name == "head");
    Check(document.body < elements.size() && elements[document.body].name == "body");
    Check(elements[document.body].parent == 0 && !elements[document.body].inTemplate);
    for (std::size_t i = 1; i < elements.size(); ++i) {
        const Element& element = elements[i];
        Check(element.parent < i);
        Check(element.previousSibling == Element::kNoElement ||
              (element.previousSibling < i &&
               elements[element.previousSibling].parent == element.parent));
        Check(!element.name.empty());
    }
    const Document again = BuildDocument(text);
    Check(again.elements.size() == elements.size() && again.body == document.body &&
          again.quirks == document.quirks);
    return 0;
}
