// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small pages whose shape makes a careless reader take time or memory far beyond their size:
// rules nested and expanded, custom properties that quadruple at each step, selectors nested in
// :is() over long runs of siblings and deep trees, very long attributes, sheets that import one
// another many times. Generated at the sizes that once took seconds to minutes, for the tests,
// the benchmark and the fuzzers' seeds.

#include <map>
#include <string>
#include <vector>

namespace tintory::testing {

struct HostilePage {
    std::string name;
    std::string page;
    std::map<std::string, std::string> sheets; // linked files by name, in the page's folder
};

inline std::string Repeated(const std::string& piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

inline std::vector<HostilePage> HostilePages() {
    std::vector<HostilePage> pages;
    {
        // "& &" twenty levels deep: written out, each level doubles the selector before it.
        std::string rules =
            "div{" + Repeated("& &{", 20) + "& a{color:#00f000}" + Repeated("}", 20) + "}";
        pages.push_back(
            {"nesting & & 20 levels",
             "<style>" + rules + "</style>" + Repeated("<div>", 24) + "<p><a href=x>x</a>",
             {}});
    }
    {
        // Thirty custom properties each four times the one before, on every element of a link
        // 200 deep.
        std::string rules = "*{--v0:#00f000;";
        for (int i = 1; i <= 30; ++i) {
            const std::string before = "var(--v" + std::to_string(i - 1) + ")";
            rules += "--v" + std::to_string(i) + ":" + before + " " + before + " " + before + " " +
                     before + ";";
        }
        rules += "}a{color:var(--v0)}";
        pages.push_back(
            {"var() four times per level, 30 levels",
             "<style>" + rules + "</style>" + Repeated("<span>", 200) + "<p><a href=x>x</a>",
             {}});
    }
    {
        // The same in both colour schemes, through light-dark(): read once in each.
        std::string rules = ":root{color-scheme:light dark}*{--v0:light-dark(#00f000,#f000f0);";
        for (int i = 1; i <= 30; ++i) {
            const std::string before = "var(--v" + std::to_string(i - 1) + ")";
            rules += "--v" + std::to_string(i) + ":" + before + " " + before + " " + before + " " +
                     before + ";";
        }
        rules += "}a{color:var(--v0)}";
        pages.push_back(
            {"var() four times per level, 30 levels, in both schemes",
             "<style>" + rules + "</style>" + Repeated("<span>", 200) + "<p><a href=x>x</a>",
             {}});
    }
    {
        // :is(... ~ *) three deep over 2,000 siblings, with no h1 to end the search early.
        pages.push_back({"nested :is(~) over 2,000 siblings",
                         "<style>:is(:is(:is(h1 ~ *) ~ *) ~ *) a{color:#ff0000}"
                         "p a{color:#00f000}</style>" +
                             Repeated("<p>x</p>", 2000) + "<p><a href=x>x</a>",
                         {}});
    }
    {
        // :is(section div) div over 1,000 nested elements, none a section.
        pages.push_back(
            {"an :is(section div) div over 1,000 nested elements",
             "<style>:is(section div) div a{color:#ff0000}div a{color:#00f000}</style>" +
                 Repeated("<div>", 1000) + "<a href=x>x</a>",
             {}});
    }
    {
        pages.push_back(
            {"100,000 nested elements",
             "<style>div a{color:#00f000}</style>" + Repeated("<div>", 100'000) + "<a href=x>x</a>",
             {}});
        pages.push_back({"100,000 nested elements in both schemes",
                         "<style>div a{color:#00f000}@media (prefers-color-scheme:dark){div "
                         "a{color:#f000f0}}</style>" +
                             Repeated("<div>", 100'000) + "<a href=x>x</a>",
                         {}});
    }
    {
        // A class attribute of 1 MB on the link's paragraph, and many class rules.
        std::string classes;
        for (int i = 0; classes.size() < 1'000'000; ++i) {
            classes += "w" + std::to_string(i) + " ";
        }
        std::string rules;
        for (int i = 0; i < 2000; ++i) {
            rules += ".n" + std::to_string(i) + " a{color:#ff0000}";
        }
        pages.push_back({"a class attribute of 1 MB",
                         "<style>" + rules + ".w500 a{color:#00f000}</style><p class=\"" + classes +
                             "\"><a href=x>x</a>",
                         {}});
    }
    {
        // A role attribute of 1 MB around many links.
        const std::string roles = Repeated("note ", 200'000);
        pages.push_back({"a role attribute of 1 MB",
                         "<style>a{color:#00f000}</style><p role=\"" + roles + "\">" +
                             Repeated("<a href=x>x</a>", 5000),
                         {}});
    }
    {
        // :has() on each of 20,000 siblings, each looking at the siblings after it.
        pages.push_back({":has(~ b) over 20,000 siblings",
                         "<style>div:has(~ b) ~ p a{color:#00f000}</style>" +
                             Repeated("<div></div>", 20'000) + "<p><a href=x>x</a></p>",
                         {}});
    }
    {
        // Ten sheets, each importing the next ten times.
        HostilePage page{"ten sheets each importing the next ten times",
                         "<link rel=stylesheet href=s0.css><p><a href=x>x</a>",
                         {}};
        for (int i = 0; i < 10; ++i) {
            std::string sheet;
            if (i < 9) {
                sheet = Repeated("@import \"s" + std::to_string(i + 1) + ".css\";", 10);
            }
            sheet += "a{color:#00f0" + std::string(1, static_cast<char>('0' + i)) + "0}";
            page.sheets["s" + std::to_string(i) + ".css"] = sheet;
        }
        pages.push_back(page);
    }
    return pages;
}

} // namespace tintory::testing
