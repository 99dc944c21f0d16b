// SPDX-License-Identifier: GPL-3.0-or-later
// CPU time of what a user's edits cost, on the real main window (offscreen), and of the model's
// text making alone.

#include "main_window/frm_main.h"
#include "model/body_tag.h"
#include "model/hover_style.h"
#include "model/page_files.h"
#include "page_reading/html/html.h"
#include "page_reading/page_reading.h"
#include "platform/file_system.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>

#include <benchmark/benchmark.h>

using namespace tintory;

namespace {

FrmMain* window = nullptr;

template <typename T> T* Control(const char* name) {
    return window->findChild<T*>(QString::fromLatin1(name));
}

void Check(const char* name, bool on) {
    auto* box = Control<QAbstractButton>(name);
    if (box->isChecked() != on) {
        box->click();
    }
}

// One slider change with Hover selected: number box, channel, hex text, swatches, both texts.
void SliderChange_Hover(benchmark::State& state) {
    Control<QAbstractButton>("hc")->click();
    auto* red = Control<QScrollBar>("hsRed");
    int value = 10;
    for (auto _ : state) {
        value = value == 10 ? 11 : 10;
        red->setValue(value);
    }
}
BENCHMARK(SliderChange_Hover);

// The contrast window, shown with a colour-vision view chosen or closed again.
void ShowContrast(bool shown) {
    window->findChild<QAction*>(QStringLiteral("mnuToolsContrastCheck"))->trigger();
    auto* report = window->findChild<QWidget*>(QStringLiteral("frmContrast"));
    auto* view = report->findChild<QComboBox*>(QStringLiteral("cbViewAs"));
    view->setCurrentIndex(view->findText(QStringLiteral("Deuteranopia")));
    if (!shown) {
        report->close();
    }
    QApplication::processEvents();
}

// The same slider change with the contrast window closed and open, in one run, so that the
// report's share can be told whatever the machine: it is built while the window is shown only,
// and then costs the ratios, the simulation and the cells whose text changed.
template <bool open> void SliderChange_Contrast(benchmark::State& state) {
    ShowContrast(open);
    Control<QAbstractButton>("lc")->click();
    auto* green = Control<QScrollBar>("hsGreen");
    int value = 10;
    for (auto _ : state) {
        value = value == 10 ? 11 : 10;
        green->setValue(value);
    }
    ShowContrast(false);
}
BENCHMARK(SliderChange_Contrast<false>)->Name("SliderChange_Link_ContrastClosed");
BENCHMARK(SliderChange_Contrast<true>)->Name("SliderChange_Link_ContrastOpenDeuteranopia");

// A number box text out of range: the box resets itself, nested, and the slider and channel
// follow to 0 — the deepest cascade.
void NumberBox_Rejected(benchmark::State& state) {
    Control<QAbstractButton>("hc")->click();
    auto* box = Control<QLineEdit>("txtGreen");
    auto* green = Control<QScrollBar>("hsGreen");
    for (auto _ : state) {
        state.PauseTiming();
        green->setValue(100);
        state.ResumeTiming();
        box->setText(QStringLiteral("256"));
    }
}
BENCHMARK(NumberBox_Rejected);

// Choosing a target whose three channels all differ from the sliders'.
void Target_MovesAllSliders(benchmark::State& state) {
    auto* text = Control<QAbstractButton>("tc");
    auto* background = Control<QAbstractButton>("bgc");
    Control<QScrollBar>("hsRed")->setValue(0);
    bool onText = false;
    for (auto _ : state) {
        onText = !onText;
        (onText ? text : background)->click();
    }
}
BENCHMARK(Target_MovesAllSliders);

// "none" checked while the four other decorations are on: four nested handlers, then its own.
void None_WhileAllFourOn(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        for (const char* name : {"ul", "lt", "ol", "b"}) {
            Check(name, true);
        }
        state.ResumeTiming();
        Check("n", true);
    }
}
BENCHMARK(None_WhileAllFourOn);

ColourModel Defaults() {
    ColourModel colours;
    ResetToDefaults(colours);
    return colours;
}

void Model_BodyTag(benchmark::State& state) {
    const ColourModel colours = Defaults();
    for (auto _ : state) {
        benchmark::DoNotOptimize(BodyTagText(colours));
    }
}
BENCHMARK(Model_BodyTag);

void Model_StyleSheet(benchmark::State& state) {
    const ColourModel colours = Defaults();
    HoverStyle style;
    DecorationOn(style, Decoration::Underline);
    WeightChosen(style, "bold");
    for (auto _ : state) {
        benchmark::DoNotOptimize(StyleSheetText(style, colours));
    }
}
BENCHMARK(Model_StyleSheet);

template <bool preview> void Model_PageBytes(benchmark::State& state) {
    const ColourModel colours = Defaults();
    HoverStyle style;
    const std::string body = BodyTagText(colours);
    const std::string css = StyleSheetText(style, colours);
    const PageIdentity identity = BuildPageIdentity("https://tintory.example/");
    for (auto _ : state) {
        const std::string page =
            preview ? PreviewPage(body, css, identity) : SavedPage(body, css, identity);
        benchmark::DoNotOptimize(EncodeForSystem(page));
    }
}
BENCHMARK(Model_PageBytes<false>)->Name("Model_SavedPageBytes");
BENCHMARK(Model_PageBytes<true>)->Name("Model_PreviewPageBytes");

// A page of about 1 MiB: 10,000 rules of ids, classes, descendants and custom properties in its
// style element, and paragraphs of links nested in sections below.
const std::string& LargePage() {
    static const std::string page = [] {
        std::string css = ":root { --ink: #102030 }\n";
        for (int i = 0; i < 10'000; ++i) {
            const std::string n = std::to_string(i);
            css += "#s" + n + " .c" + n + " a:hover, .n" + n + " li > a { color: var(--ink) }\n";
        }
        std::string body;
        for (int i = 0; body.size() + css.size() < 1'040'000; ++i) {
            const std::string n = std::to_string(i);
            body += "<section id=s" + n + " class=c" + n + "><p>Text and <a href=\"p" + n +
                    ".htm\">a link</a>.</p></section>\n";
        }
        return "<!DOCTYPE html><html><head><style>" + css + "</style></head><body>" + body +
               "</body></html>";
    }();
    return page;
}

void PageReading_LargePage(benchmark::State& state) {
    const std::string& page = LargePage();
    if (page.size() > page_reading::kMaxPageBytes || page_reading::ReadPage(page, {}).problem) {
        state.SkipWithError("the page is refused");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(page_reading::ReadPage(page, {}));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(page.size()));
}
BENCHMARK(PageReading_LargePage)->Unit(benchmark::kMillisecond);

// The same page decoded and tokenized alone, the floor a reading stays near.
void PageReading_LargePageTokensOnly(benchmark::State& state) {
    const std::string& page = LargePage();
    for (auto _ : state) {
        const std::u32string text = html::DecodePage(page);
        html::Tokenizer tokenizer(text);
        std::size_t tokens = 0;
        while (tokenizer.Next().kind != html::Token::Kind::EndOfFile) {
            ++tokens;
        }
        benchmark::DoNotOptimize(tokens);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(page.size()));
}
BENCHMARK(PageReading_LargePageTokensOnly)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // No services: the edits measured ask nothing of the system.
    FrmMain main(Services{});
    main.show();
    QApplication::processEvents();
    window = &main;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
