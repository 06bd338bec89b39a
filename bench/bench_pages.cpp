// Page commands on an album of 300 pages against the floor of any page
// switch: one SavePage and LoadPage pair, measured in the same run.

#include "BenchRatios.h"
#include "SampleAlbum.h"
#include "core/UserPort.h"
#include "document/PageList.h"
#include "editing/PageCommands.h"

#include <QGuiApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <set>

namespace fs = std::filesystem;

namespace {

// The album written before the runs; the per-page reverse reorganise ratio divides by this count,
// not by Album.PageCount after the edits.
constexpr int Pages = 300;

// Answers the Go to box with the next page of a walk through the album.
class BenchPort final : public UserPort {
public:
    // Messages from page commands go to standard error, so a run shows them and carries on.
    void InfoMessage(const std::string& text) override {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    // Every yes/no question is answered yes and every yes/no/cancel question no, so no command
    // waits for a person.
    bool ConfirmYesNo(const std::string&) override { return true; }
    YesNoCancel ConfirmYesNoCancel(const std::string&) override { return YesNoCancel::No; }
    bool CtrlDown() override { return false; }
    bool ShiftDown() override { return false; }
    void TerminateApplication() override { std::abort(); }
    std::optional<std::string> InputBox(const std::string&, const std::string&) override {
        // Steps 97 pages round the album. With 300 pages the answers are 98, 195, 292, then 89,
        // and since 97 shares no factor with 300 the walk spreads over the album.
        step = (step + 97) % Album.PageCount;
        // A step that lands on the shown page moves one further, so the answer names another page
        // whenever the album has more than one.
        if (step == Album.CurrentPage) step = (step + 1) % Album.PageCount;
        return std::to_string(step + 1);
    }

private:
    int step = 0;
};

// Back to the first page outside the timing, when a walk reaches the end.
void RewindAtEnd(benchmark::State& state) {
    // Only the last page triggers a rewind, which keeps the ++CurrentPage of the pair and the Next
    // Page within the album.
    if (Album.CurrentPage < Album.PageCount - 1) return;
    state.PauseTiming();
    Album.CurrentPage = 0;
    LoadPage();
    state.ResumeTiming();
}

void BM_SaveLoadPair(benchmark::State& state) {
    for (auto _ : state) {
        RewindAtEnd(state);
        if (!SavePage()) state.SkipWithError("save failed");
        // The index moves by hand, with no page command, so this pair is the bare cost that the
        // other benchmarks are divided by.
        ++Album.CurrentPage;
        if (!LoadPage()) state.SkipWithError("load failed");
    }
}

void BM_NextPage(benchmark::State& state) {
    for (auto _ : state) {
        RewindAtEnd(state);
        tbNextPageClick();
    }
}

void BM_GoTo(benchmark::State& state) {
    for (auto _ : state)
        mmGotoClick();
}

// Before each insert and delete another page of the album is shown,
// outside the timing, so that each works on a page with objects.
void ShowSomePage(benchmark::State& state, int& walk) {
    state.PauseTiming();
    // The walk is taken modulo the current page count, which the inserts and deletes change as
    // they run. From 0, the pages shown are 38, 75 and 112 in 1-based numbers.
    walk = (walk + 37) % Album.PageCount;
    SwitchToPage(walk);
    state.ResumeTiming();
}

void BM_InsertBefore(benchmark::State& state) {
    int walk = 0;
    for (auto _ : state) {
        ShowSomePage(state, walk);
        mmInsBeforeClick(ipBeforeCurrent);
    }
}

void BM_Delete(benchmark::State& state) {
    int walk = 0;
    for (auto _ : state) {
        ShowSomePage(state, walk);
        mmDeletePageClick();
    }
}

void BM_ReverseOrder(benchmark::State& state) {
    // Sized from the page count when this benchmark starts, after the inserts and deletes. Iota on
    // reverse iterators writes 0 into the last slot, so 3 pages give {2, 1, 0}.
    std::vector<int> reversed(static_cast<size_t>(Album.PageCount));
    std::iota(reversed.rbegin(), reversed.rend(), 0);
    for (auto _ : state) {
        // BeginReorganize comes before each ApplyPageOrder, one pair per iteration.
        BeginReorganize();
        ApplyPageOrder(reversed);
    }
}

constexpr int Edits = 100;
BENCHMARK(BM_SaveLoadPair)->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(BM_NextPage)->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(BM_GoTo)->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(BM_InsertBefore)->Unit(benchmark::kMicrosecond)->Iterations(Edits);
BENCHMARK(BM_Delete)->Unit(benchmark::kMicrosecond)->Iterations(Edits);
BENCHMARK(BM_ReverseOrder)->Unit(benchmark::kMicrosecond)->Repetitions(3);

// Page files that the page list does not name (without a window no edit
// history keeps any).
int StrayPageFiles() {
    // Files are compared by stem, the name without its extension, so files of a page with
    // different extensions all match its one name. Each file with an unnamed stem counts once.
    std::set<std::string> named(Album.PageNames.begin(), Album.PageNames.end());
    int stray = 0;
    for (const auto& entry : fs::directory_iterator(Album.WorkDir + "/DATA")) {
        const std::string stem = entry.path().stem().string();
        if (!named.count(stem)) ++stray;
    }
    return stray;
}

} // namespace

int main(int argc, char** argv) {
    // The last argument 0 keeps a platform already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt sees only the program name, so benchmark flags reach benchmark::Initialize untouched.
    // qtArgc outlives app, which keeps a reference to it.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);

    BenchPort port;
    SetUserPort(&port);
    const std::string work = PrepareWorkDir();
    WriteSamplePages(Pages, ObjectsPerPage);
    Album.CurrentPage = 0;
    LoadPage();

    RatioReporter reporter(RatioReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);

    auto& t = reporter.times;
    // The pair's time is the floor that every other ratio divides by, and a floor of 0 skips them
    // all.
    const double floor = t["BM_SaveLoadPair"];
    std::printf("\nAlbum of %d pages x %d objects; one SavePage + LoadPage: %.0f us\n", Pages,
                ObjectsPerPage, floor);
    if (floor > 0) {
        PrintRatio("Next Page / page switch", t["BM_NextPage"] / floor, 2);
        PrintRatio("Go to / page switch", t["BM_GoTo"] / floor, 2);
        PrintRatio("Insert Before / page switch", t["BM_InsertBefore"] / floor, 2);
        PrintRatio("Delete Page / page switch", t["BM_Delete"] / floor, 2);
        std::printf("reverse reorganise of the album: %.0f us, %.2f page switches\n",
                    t["BM_ReverseOrder"], t["BM_ReverseOrder"] / floor);
        PrintRatio("reverse reorganise per page / page switch",
                   t["BM_ReverseOrder"] / Pages / floor, 1);
    }
    std::printf("pages %d, stray page files in DATA: %d\n", Album.PageCount, StrayPageFiles());

    Album.PageObjects.clear();
    SetUserPort(nullptr);
    fs::remove_all(work);
    benchmark::Shutdown();
    return 0;
}
