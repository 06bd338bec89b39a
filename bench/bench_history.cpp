// The edit history on the sample album's densest page in the main window:
// what recording one step of a mount's move costs, what taking it back and
// doing it again cost (with the redraw shown), each against one full paint
// of the page area in the same run and window; and the memory that 1,000
// recorded moves hold against the page's own objects.

#include "BenchRatios.h"
#include "BenchWindow.h"
#include "app/MountrixWindow.h"
#include "app/PageAreaWidget.h"
#include "app/PageViewport.h"
#include "config/Settings.h"
#include "document/AlbumState.h"
#include "editing/EditScope.h"
#include "editing/EditorSession.h"
#include "editing/PageSnapshot.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<BenchWindow> bench;
TMountrix* window = nullptr;

// The window on a copy of the sample album, showing the page with the
// most mounts at zoom 1 in a page area of 1600 x 1000.
void OpenDensestPage() {
    bench = std::make_unique<BenchWindow>(1600, 1000);
    window = &bench->Window();
    window->Viewport().mmZoomerClick(100);
    QApplication::processEvents();
    Settings.GridSpacing = NoGridSpacing;
}

TEditorSession& Session() {
    return *window->Session();
}

TAlbumObject& FirstMount() {
    for (auto& o : Album.PageObjects)
        if (o->IsShape()) return *o;
    std::abort();
}

// A mount moved a millimetre right and back on alternate moves.
void MoveMount(bool back) {
    TEditScope scope("Move");
    scope.MoveBy(FirstMount(), back ? -1 : 1, 0);
}

void BM_Paint(benchmark::State& state) {
    for (auto _ : state) {
        window->PageView().SpoilBackDrop();
        window->Viewport().RepaintView();
        QApplication::processEvents();
    }
}

// What the history adds to a move: the page's objects kept when the scope
// opens, compared with the page when it closes, and the step stored.
void BM_RecordMove(benchmark::State& state) {
    TAlbumObject& mount = FirstMount();
    bool back = false;
    for (auto _ : state) {
        ObjectList kept = KeepObjects(Album.PageObjects);
        mount.SetOuterLeft(mount.OuterLeft + (back ? -1 : 1));
        TEditStep step;
        step.Name = "Move";
        step.Content =
            CompareContent(Album.PageDesc, std::move(kept), Album.PageDesc, Album.PageObjects);
        Session().History.Record(std::move(step));
        back = !back;
    }
    Session().History.Clear();
}

// One undo, or one redo, of a move, with its redraw shown.
void BM_UndoOrRedo(benchmark::State& state) {
    const bool redo = state.range(0) != 0;
    Session().History.Clear();
    MoveMount(false);
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        if (redo) Session().Undo();
        QApplication::processEvents();
        state.ResumeTiming();
        if (redo)
            Session().Redo();
        else
            Session().Undo();
        QApplication::processEvents();
        state.PauseTiming();
        if (!redo) Session().Redo();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    Session().History.Clear();
}

BENCHMARK(BM_Paint)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_RecordMove)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_UndoOrRedo)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// The memory of 1,000 recorded moves against the page's own objects.
double MemoryRatio() {
    Session().History.Clear();
    for (int k = 0; k < 1000; ++k)
        MoveMount(k % 2 != 0);
    std::size_t page = 0;
    for (const auto& o : Album.PageObjects)
        page += ObjectBytes(*o);
    const double ratio = double(Session().History.Bytes()) / double(page);
    std::printf("%zu steps kept, %zu bytes; the page's %zu objects %zu bytes\n",
                Session().History.Steps(), Session().History.Bytes(), Album.PageObjects.size(),
                page);
    Session().History.Clear();
    return ratio;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    OpenDensestPage();
    RatioReporter reporter(RatioReporter::Clock::Processor);
    benchmark::RunSpecifiedBenchmarks(&reporter);

    auto& t = reporter.times;
    std::printf(
        "\nThe edit history on page %d of the sample album in the window, %zu objects, zoom 1\n",
        Album.CurrentPage + 1, Album.PageObjects.size());
    PrintRatio("  recording one move / full paint", t["BM_RecordMove"] / t["BM_Paint"], 0.05);
    PrintRatio("  undo of one move / full paint", t["BM_UndoOrRedo/0"] / t["BM_Paint"], 0.5);
    PrintRatio("  redo of one move / full paint", t["BM_UndoOrRedo/1"] / t["BM_Paint"], 0.5);
    PrintRatio("  memory of 1,000 moves / the page's objects", MemoryRatio(), 50);

    bench.reset();
    benchmark::Shutdown();
    return 0;
}
