// SPDX-License-Identifier: GPL-3.0-or-later
// Time of reading pages, against the time of tokenizing them (as HTML, and all their text as
// CSS): pages of ordinary shape and size, and the shapes that make a careless reader take far
// longer than its input (tests/support/hostile_pages.h). The counter "x tokenizing" is the
// reading's time over the tokenizing's.

#include "hostile_pages.h"
#include "page_reading/css_syntax/css_tokens.h"
#include "page_reading/html/html.h"
#include "page_reading/page_reading.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

using namespace tintory;
using namespace tintory::page_reading;

namespace {

// Serves the page's sheets from a map keyed by file name, so ReadPage can follow a stylesheet link
// without touching the disk; only the part of the path after its last slash is looked up, so the
// folder set in PageSource plays no part.
struct MapFiles : SheetFiles {
    // Set before any Read: ReadShape points it at the page's own sheet map, which must outlive the
    // reading.
    const std::map<std::string, std::string>* files = nullptr;
    SheetFile Read(const std::string& path, std::size_t maxBytes) override {
        // With no slash, find_last_of gives npos and npos + 1 wraps to 0, so the whole path is the
        // name; "/site/docs.css" gives "docs.css".
        const std::string name = path.substr(path.find_last_of('/') + 1);
        const auto found = files->find(name);
        if (found == files->end()) {
            return {{}, "there is no such file"};
        }
        (void)maxBytes;
        return {found->second, std::nullopt};
    }
};

// A long documentation page: a sheet of a few thousand rules, then sections of headings,
// paragraphs with links, lists and code, to about `bytes`.
testing::HostilePage DocumentationPage(std::size_t bytes) {
    std::string sheet;
    for (int i = 0; i < 3000; ++i) {
        const std::string n = std::to_string(i);
        // Each rule's colour is "#20", a number from 10 to 99 and "40", so it is always six hex
        // digits: rule 5 gets #201540.
        sheet += ".api-" + n + " > h3 a:hover, .toc li.item-" + n + " { color: #20" +
                 std::to_string(10 + i % 90) + "40; text-decoration: underline }\n";
    }
    sheet += ":root{--link:#0070c0}body{color:#222;background:#fff}a{color:var(--link)}"
             "nav a{color:#555}p a:visited{color:#551a8b}@media (min-width:600px){main{margin:0}}";
    std::string page = "<!DOCTYPE html><html><head><meta charset=utf-8><title>API</title>"
                       "<link rel=stylesheet href=docs.css></head><body><nav><ul>";
    for (int i = 0; i < 200; ++i) {
        page += "<li><a href=#s" + std::to_string(i) + ">Section " + std::to_string(i) + "</a>";
    }
    page += "</ul></nav><main>";
    // The size is checked before each section is added, so the page ends past `bytes` by up to one
    // section plus the closing tags.
    for (int i = 0; page.size() < bytes; ++i) {
        const std::string n = std::to_string(i);
        page += "<section class=api-" + n + " id=s" + n + "><h3><a href=#s" + n + ">s" + n +
                "</a></h3><p>The function takes <code>options</code> and returns a value; see <a "
                "href=other.html#x" +
                n +
                ">the other page</a> for what it does when <em>no</em> "
                "argument is given.</p><ul><li>one</li><li>two</li></ul><pre><code>const x = f(" +
                n + ");</code></pre></section>\n";
    }
    return {"documentation page", page + "</main></body></html>", {{"docs.css", sheet}}};
}

void ReadShape(benchmark::State& state, const testing::HostilePage& page) {
    MapFiles files;
    files.files = &page.sheets;
    PageSource source;
    source.folder = "/site";
    source.files = &files;
    // Starts above any real time so the first run's time is kept; the floor is the best of three
    // runs, the one least disturbed by the machine.
    double tokenizing = 1e300;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const std::u32string text = html::DecodePage(page.page);
        html::Tokenizer tokenizer(text);
        while (tokenizer.Next().kind != html::Token::Kind::EndOfFile) {
        }
        // Besides the HTML tokens, the page text and every sheet pass through the CSS tokenizer;
        // the count is kept only so the work is not optimized away.
        std::size_t tokens = TokenizeCss(page.page).size();
        for (const auto& [name, sheet] : page.sheets) {
            tokens += TokenizeCss(sheet).size();
        }
        benchmark::DoNotOptimize(tokens);
        tokenizing = std::min(
            tokenizing,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    double reading = 0;
    std::size_t runs = 0;
    for (auto _ : state) {
        // Reading is timed on the same clock as the tokenizing, so the ratio compares like with
        // like.
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ReadPage(page.page, source));
        reading += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++runs;
    }
    std::size_t bytes = page.page.size();
    for (const auto& [name, sheet] : page.sheets) {
        bytes += sheet.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["tokenizing ms"] = tokenizing * 1e3;
    // Mean reading time over the tokenizing floor: 30 ms a read against a 10 ms floor gives 3.
    state.counters["x tokenizing"] = reading / static_cast<double>(runs) / tokenizing;
}

// Runs during static initialization, before main, so every page is built, the 8 MB one included,
// whichever benchmarks the command line then picks.
const bool kRegistered = [] {
    std::vector<testing::HostilePage> pages{DocumentationPage(100'000),
                                            DocumentationPage(8'000'000)};
    pages[0].name = "documentation page, 100 kB";
    pages[1].name = "documentation page, 8 MB";
    for (testing::HostilePage& page : testing::HostilePages()) {
        pages.push_back(std::move(page));
    }
    for (const testing::HostilePage& page : pages) {
        benchmark::RegisterBenchmark(("Read/" + page.name).c_str(), ReadShape, page)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    return true;
}();

} // namespace

BENCHMARK_MAIN();
