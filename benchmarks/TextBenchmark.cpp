/*
 * Times the measuring and drawing of the texts of made-up dialogs. A generator turns a dialog
 * number into captions with their boxes, and both benchmarks take the next number on each pass, so
 * the wording keeps changing. The first measures and draws the captions one by one under separate
 * stopwatches; the second measures them and then times a single call that draws them together. The
 * totals are divided by the iterations to give milliseconds for one dialog.
 */
#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/desktop/Rasters.h"
#include "engine/desktop/Typesetter.h"
#include "engine/ui/Theme.h"

namespace {

using namespace engine;
using Stopwatch = std::chrono::steady_clock;

// A name that no earlier number gives, made of syllables like the rosters'.
std::string NameOf(int number) {
    // No syllable is the beginning of another, so different digits cannot run together into the
    // same name.
    static constexpr const char* Syllables[] = {"ka",  "ro", "ven", "mi", "dal", "tor", "sa",  "lin",
                                                "bre", "ou", "gar", "ne", "fi",  "lo",  "mar", "tes"};
    std::string name;
    // Reads three base-16 digits, lowest first: 18 is 2 and then 1 and 0, which gives Venroka.
    // Numbers 4096 apart share a name, and a negative number would index outside the table.
    for (int digit = 0; digit < 3; ++digit, number /= 16) name += Syllables[number % 16];
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

// A caption and the box it is drawn in, both before Scale is applied.
struct Shown {
    figures::Caption Caption;
    Vec2 Box;
};

// What a dialog shows at first: a title, a table of names with their figures and labels, a paragraph and a rich line.
std::vector<Shown> DialogTexts(int dialog) {
    const Font display = Theme::GetFont("display");
    const Font text = Theme::GetFont("text");
    const Font semibold = Theme::GetFont("semibold");
    const Font bold = Theme::GetFont("bold");
    const Color white = Theme::GetColor("white");
    const Color muted = Theme::GetColor("muted");
    // One line of text in a box 1.4 times as high as the font size: size 20 gets a height of 28.
    // The longer texts below start from it too.
    const auto line = [](std::string content, Font face, float size, Color color, float width) {
        return Shown{{{.Content = std::move(content), .Face = std::move(face), .Size = size, .LineLimit = 1}, color},
                     {width, size * 1.4f}};
    };
    std::vector<Shown> texts;
    texts.push_back(line(fmt::format("{} Trade", NameOf(dialog)), display, 64, white, 600));
    for (int row = 0; row < 8; ++row) {
        // Dialog 5 has players 40 to 47, so no two dialogs share a player.
        const int player = dialog * 8 + row;
        // 4099 is 4096 + 3, so the second name is the one that player + 3 has as a first name, and
        // it differs from this player's first name.
        texts.push_back(line(fmt::format("{} {}", NameOf(player), NameOf(player + 4099)), semibold, 26, white, 360));
        texts.push_back(line(fmt::format("{}", 1000 + player % 9000), display, 36, white, 90));
        texts.push_back(
            line(fmt::format("Age {} · Overall {}", 18 + player % 20, 40 + player % 59), bold, 20, muted, 220));
    }
    for (const char* label : {"Position", "Contract", "Salary"}) {
        texts.push_back(line(fmt::format("{} {}", label, dialog), bold, 20, muted, 200));
    }
    Shown paragraph = line(fmt::format("{} has asked to move on. The front office can send him to the {} for a "
                                       "pitcher and a prospect, or keep him until the end of the season, when his "
                                       "contract runs out and he leaves for nothing.",
                                       NameOf(dialog), NameOf(dialog + 777)),
                           text, 24, white, 620);
    // The wrap width equals the box width, and the height is replaced to hold four lines: 4 x 24 x
    // 1.4 = 134.4.
    paragraph.Caption.Block.WrapWidth = 620;
    paragraph.Caption.Block.LineLimit = 4;
    paragraph.Box.Y = 4 * 24 * 1.4f;
    texts.push_back(paragraph);
    Shown rich = line(fmt::format("Offer <b>{} diamonds</b> or <color=#FFB627>{} coins</color>", 10 + dialog % 90,
                                  500 + dialog % 9000),
                      text, 24, white, 620);
    texts.push_back(rich);
    return texts;
}

// At 1440 x 2560.
constexpr float Scale = 2;

// Call it after the timed loop, when the iteration count is final: 500 ms over 200 iterations
// gives 2.5.
double MillisecondsEach(const benchmark::State& state, Stopwatch::duration spent) {
    return std::chrono::duration<double, std::milli>(spent).count() / static_cast<double>(state.iterations());
}

// The first frame of a dialog: every text is new, so it is laid out to fit, then drawn.
void DrawNewTexts(benchmark::State& state) {
    Typesetter::Install();
    Rasters rasters;
    int dialog = 0;
    Stopwatch::duration measuring{};
    Stopwatch::duration drawing{};
    for (auto _ : state) {
        // Building the texts counts in the benchmark's own time but in neither stopwatch.
        const std::vector<Shown> texts = DialogTexts(++dialog);
        const auto start = Stopwatch::now();
        for (const Shown& shown : texts) benchmark::DoNotOptimize(TextMeasurer::Current().Measure(shown.Caption.Block));
        const auto measured = Stopwatch::now();
        // Of gives back a reference, and its address is enough to keep the call from being
        // optimized away.
        for (const Shown& shown : texts) benchmark::DoNotOptimize(&rasters.Of(shown.Caption, shown.Box, {}, Scale));
        measuring += measured - start;
        drawing += Stopwatch::now() - measured;
    }
    // One title, 8 rows of 3, 3 labels, a paragraph and a rich line: 30 texts.
    state.counters["texts"] = static_cast<double>(DialogTexts(0).size());
    state.counters["measure_ms"] = MillisecondsEach(state, measuring);
    state.counters["draw_ms"] = MillisecondsEach(state, drawing);
}
BENCHMARK(DrawNewTexts)->Iterations(200)->Unit(benchmark::kMillisecond);

// The same dialogs as a screen's first frame draws them: measured, then drawn all at once by the drawing threads, which
// take turns only at finding the letters.
void DrawNewTextsAtOnce(benchmark::State& state) {
    Typesetter::Install();
    Rasters rasters;
    Stopwatch::duration drawing{};
    // Past the other benchmark's dialogs, so that every text is new.
    for (int dialog = 1000; auto _ : state) {
        std::vector<DrawItem> items;
        const std::vector<Shown> texts = DialogTexts(++dialog);
        for (const Shown& shown : texts) {
            benchmark::DoNotOptimize(TextMeasurer::Current().Measure(shown.Caption.Block));
            items.push_back({.What = shown.Caption, .Size = shown.Box});
        }
        // The pointers are gathered in a second loop, once the items are complete; a push_back
        // that moved the items would leave earlier pointers dangling.
        std::vector<const DrawItem*> all;
        for (const DrawItem& item : items) all.push_back(&item);
        // Starts after the measuring, so draw_ms covers DrawAll alone while the benchmark's own
        // time covers the whole pass.
        const auto start = Stopwatch::now();
        rasters.DrawAll(all, Scale);
        drawing += Stopwatch::now() - start;
    }
    state.counters["draw_ms"] = MillisecondsEach(state, drawing);
}
BENCHMARK(DrawNewTextsAtOnce)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
