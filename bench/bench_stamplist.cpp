// Laying out a 2,000-stamp list into an album and saving it, against
// saving the same album already laid out: the layout must cost no more
// than the save it leads to.

#include "BenchRatios.h"
#include "SampleAlbum.h"
#include "core/TextFile.h"
#include "document/PageStore.h"
#include "editing/StampListImport.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int Stamps = 2000;

// Real stamp sizes in mm: definitives, commemoratives, airmails, a
// souvenir-sheet stamp.
constexpr double Sizes[][2] = {{20, 24}, {22, 25.5}, {25, 30}, {30, 25},
                               {36, 24}, {40, 30},   {24, 40}, {28, 33}};

// A list in sections of 50 stamps under a heading, rows of up to 8.
std::string MakeList() {
    std::string list = "catalog;denomination;width;height;notes\n";
    for (int i = 0; i < Stamps; ++i) {
        if (i % 50 == 0) list += "# Issues of " + std::to_string(1900 + i / 50) + "\n";
        const auto& size = Sizes[(i * 7 + i / 3) % 8];
        list += "SG " + std::to_string(i + 1) + ";" + std::to_string(1 + i % 12) + "d. red;" +
                std::to_string(size[0]) + ";" + std::to_string(size[1]) + ";mint\n";
        if (i % 8 == 7) list += "\n";
    }
    return list;
}

struct Fixture {
    std::string work = PrepareWorkDir();
    std::string album = work + "/list.mxa";
    std::string list = MakeList();
    int pages = 0;

    Fixture() { SetAlbumPath(album); }
    ~Fixture() { fs::remove_all(work); }

    LaidOutList LayOut() {
        Album.PageDesc = BuiltInPageDesc();
        Album.UpdatePageMetrics();
        const StampList read =
            ReadStampList(list, Settings.DefaultWidth[0], Settings.DefaultHeight[0]);
        return LayOutStampList(read, CurrentContentBox(), MountChoices{{'A', 'B', 'N'}, false},
                               Settings.OS_Horizontal, Settings.OS_Vertical);
    }

    bool LayOutAndSave() {
        LaidOutList laid = LayOut();
        if (!laid.Problems.empty() || laid.Stamps != Stamps) return false;
        pages = static_cast<int>(laid.Pages.size());
        return StoreListPages(laid) && SaveAlbumFile();
    }
};

Fixture* fixture = nullptr;

void BM_LayOutListAndSave(benchmark::State& state) {
    for (auto _ : state)
        if (!fixture->LayOutAndSave()) state.SkipWithError("layout failed");
}

void BM_SaveLaidOutAlbum(benchmark::State& state) {
    if (!fixture->LayOutAndSave()) state.SkipWithError("layout failed");
    for (auto _ : state)
        if (!SaveAlbumFile()) state.SkipWithError("save failed");
}

// The text of the laid-out pages' object files, which every way of laying
// out into page files has to make and the save of a laid-out album does not:
// the floor of the first benchmark beyond the save.
void BM_PageFileText(benchmark::State& state) {
    const LaidOutList laid = fixture->LayOut();
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const ObjectList& page : laid.Pages)
            bytes += ObjectFileBytes(page).size();
        benchmark::DoNotOptimize(bytes);
    }
}

// Asking the file system once for every page file of the laid-out album
// whether it is still the version last written: what a layout that keeps
// unchanged page files (and the save after it) pays the kernel, whatever
// the program does.
void BM_PageFileChecks(benchmark::State& state) {
    if (!fixture->LayOutAndSave()) state.SkipWithError("layout failed");
    for (auto _ : state) {
        int found = 0;
        for (const std::string& name : Album.PageNames)
            for (const char* ext : {".PAG", ".OBJ"})
                found += FileVersionOf(PageFileName(name, ext)).has_value();
        benchmark::DoNotOptimize(found);
    }
}

BENCHMARK(BM_LayOutListAndSave)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_SaveLaidOutAlbum)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_PageFileText)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_PageFileChecks)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    Fixture data;
    fixture = &data;
    RatioReporter reporter(RatioReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);

    auto& t = reporter.times;
    std::printf("\nA list of %d stamps on %d pages\n", Stamps, data.pages);
    PrintRatio("lay out and save / save the laid-out album",
               t["BM_LayOutListAndSave"] / t["BM_SaveLaidOutAlbum"], 2.0);
    if (t["BM_SaveLaidOutAlbum"] > 0) {
        std::printf("%-48s %6.3f  (the page files' text alone, for comparison)\n",
                    "page-file text of the list / save",
                    t["BM_PageFileText"] / t["BM_SaveLaidOutAlbum"]);
        std::printf("%-48s %6.3f  (the kernel's part: one look at each page file)\n",
                    "page-file checks / save", t["BM_PageFileChecks"] / t["BM_SaveLaidOutAlbum"]);
    }
    Album.PageObjects.clear();
    benchmark::Shutdown();
    return 0;
}
