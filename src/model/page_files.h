// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two HTML pages made from the generated texts: the saved page (head with a title line and
// the style block, then the body tag, closed at once) and the preview page (the same, with a
// sample paragraph of two links to the home page). Each page is a fixed sequence of writes, each
// write a piece of text followed by CR LF; some pieces carry a CR LF of their own, which leaves
// an empty line after them. The texts go in unchanged, without escaping.

#include <string>
#include <string_view>

namespace tintory {

struct PageIdentity {
    std::string productName; // for the title line
    std::string versionText; // "1.0.77"
    std::string homePage;    // the address both preview links point at
};

// The identity of this build, with the given home page address.
PageIdentity BuildPageIdentity(std::string homePage);

std::string TitleLine(const PageIdentity& identity);

std::string SavedPage(std::string_view bodyTag, std::string_view styleSheet,
                      const PageIdentity& identity);
std::string PreviewPage(std::string_view bodyTag, std::string_view styleSheet,
                        const PageIdentity& identity);

} // namespace tintory
