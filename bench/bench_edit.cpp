// Dragging one mount across the sample album's densest page in the main
// window, as a user does it: mouse events sent to the page area, and the
// window's own paint of what they left to show, on the offscreen screen.
// One mouse move (the feedback outline moves) is measured against a bare
// widget's repaint of the same edges, which is what the toolkit alone costs;
// the drop (the moved mount and what it overlaps drawn again) against a
// full paint of the page area, scaled by the share of it the drop repaints.
// All in the same run and, but for the bare widget, the same window.

#include "BenchRatios.h"
#include "BenchWindow.h"
#include "app/MountrixWindow.h"
#include "app/PageAreaWidget.h"
#include "app/PageViewport.h"
#include "app/StatusPanels.h"
#include "config/Settings.h"
#include "core/DeviceMapping.h"
#include "document/AlbumState.h"
#include "editing/EditorSession.h"
#include "editing/PageCommands.h"
#include "render/ViewMapping.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

// The page area of the window, as large as the benchmarks of the render
// layer use.
constexpr int AreaWidth = 1600, AreaHeight = 1000;

std::unique_ptr<BenchWindow> bench;
TMountrix* window = nullptr;
TPageAreaWidget* area = nullptr;

ScreenMapping& ViewMap() {
    return window->PageView().Mapping();
}

// The window started on a copy of the sample album, on its densest page.
void OpenSampleAlbum() {
    bench = std::make_unique<BenchWindow>(AreaWidth, AreaHeight);
    window = &bench->Window();
    area = &bench->Area();
    Settings.GridSpacing = NoGridSpacing;
}

// The view at `zoom`, scrolled to the top-left corner of the content when
// the page does not fit, painted once.
void ShowAt(int zoom) {
    window->Viewport().mmZoomerClick(zoom * 100);
    ScreenMapping& m = ViewMap();
    const bool wide = m.VisibleWidth >= m.PageAreaWidth, tall = m.VisibleHeight >= m.PageAreaHeight;
    m.ViewOriginX = wide ? Album.ContentLeft : 0;
    m.ViewOriginY = tall ? Album.ContentTop : 0;
    window->Viewport().FormResize();
    QApplication::processEvents();
}

void Send(QEvent::Type type, const WindowPoint& client) {
    const QPointF p(client.X - ViewMap().PageAreaLeft(), client.Y - ViewMap().PageAreaTop());
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, p, area->mapToGlobal(p), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(area, &event);
}

// The window point over the middle of a mount.
WindowPoint Middle(const TAlbumObject& o) {
    const platform::Rect r = PixelRectOf(o, ViewMap());
    return WindowPointOf(ViewMap(), {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
}

// The mount nearest the middle of the view, wholly in view.
TAlbumObject& PickMount() {
    const platform::Rect window = VisibleWindow(ViewMap());
    const platform::Point centre{(window.Left + window.Right) / 2,
                                 (window.Top + window.Bottom) / 2};
    TAlbumObject* picked = nullptr;
    long best = -1;
    for (auto& o : Album.PageObjects) {
        const platform::Rect r = PixelRectOf(*o, ViewMap());
        if (!o->IsShape() || !window.Contains({r.Left, r.Top}) ||
            !window.Contains({r.Right, r.Bottom}))
            continue;
        const long dx = (r.Left + r.Right) / 2 - centre.x, dy = (r.Top + r.Bottom) / 2 - centre.y;
        if (best < 0 || dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            picked = o.get();
        }
    }
    if (!picked) std::abort();
    return *picked;
}

// The whole page area painted afresh, as after a scroll or a page switch.
void BM_Paint(benchmark::State& state) {
    ShowAt(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        window->PageView().SpoilBackDrop();
        window->Viewport().RepaintView();
        QApplication::processEvents();
    }
}

// The regions the page area is asked to paint while on, one per paint.
class PaintedRegions final : public QObject {
public:
    bool on = false;
    std::vector<QRegion> regions;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (on && event->type() == QEvent::Paint)
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

// What one cycle of mouse moves left the page area to paint, by zoom: the
// bare widget repaints the same edges.
std::map<int, std::vector<QRegion>> moveRegions;

// One mouse move to the `step`th place of a cycle around `middle`.
void MoveTo(const WindowPoint& middle, int step) {
    const double offset = 3 * (step % 20 - 10);
    Send(QEvent::MouseMove, {middle.X + offset, middle.Y + offset / 2});
    QApplication::processEvents();
}

// The pointer wanders over the page with the button held on a mount: one
// move is the window's handling of the event and its paint. With the second
// argument 0 the status bar is hidden, so that the page area's part (the
// outline) is measured alone; with 1 the box fields of the status bar show
// the moving box too, as in use.
void BM_DragMove(benchmark::State& state) {
    const int zoom = static_cast<int>(state.range(0));
    ShowAt(zoom);
    QWidget* statusBar = window->findChild<TStatusPanels*>();
    statusBar->setVisible(state.range(1) != 0);
    const WindowPoint middle = Middle(PickMount());
    Send(QEvent::MouseButtonPress, middle);
    QApplication::processEvents();
    if (state.range(1) == 0 && !moveRegions.count(zoom)) {
        // One cycle untimed, to learn what the moves repaint.
        PaintedRegions painted;
        area->installEventFilter(&painted);
        for (int step = 0; step <= 20; ++step) {
            painted.on = step > 0;
            MoveTo(middle, step);
        }
        area->removeEventFilter(&painted);
        moveRegions[zoom] = painted.regions;
    }
    int step = 0;
    for (auto _ : state)
        MoveTo(middle, step++);
    Send(QEvent::MouseButtonRelease, middle);
    QApplication::processEvents();
    window->Session()->Undo();
    statusBar->show();
    QApplication::processEvents();
}

// Counts the pixels the page area is asked to paint while it is on.
class PaintedPixels final : public QObject {
public:
    bool on = false;
    double pixels = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (on && event->type() == QEvent::Paint)
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                pixels += double(r.width()) * r.height();
        return false;
    }
};

// The share of the page area that one drop paints again, by zoom.
std::map<int, double> dropShare;

// The button let go at `to`, and what that left to show painted. Kept out
// of line, so that a profiler can measure it alone.
[[gnu::noinline]] void Drop(const WindowPoint& to) {
    Send(QEvent::MouseButtonRelease, to);
    QApplication::processEvents();
}

// The drop: the mount moved ten millimetres and back on alternate drops,
// each with its undo point and the incremental redraw shown. Every
// repetition starts with the mount where the first did, so that all drop
// it alike and repaint the same share of the page.
void BM_Drop(benchmark::State& state) {
    const int zoom = static_cast<int>(state.range(0));
    ShowAt(zoom);
    TAlbumObject& mount = PickMount();
    const double shift = 10 * ViewMap().PixelsPerMM / ViewMap().DevicePixelRatio;
    // Takes the mount up and drags it by dx; returns where it is to drop.
    const auto pickUp = [&](double dx) {
        const WindowPoint from = Middle(mount), to{from.X + dx, from.Y};
        Send(QEvent::MouseButtonPress, from);
        Send(QEvent::MouseMove, to);
        QApplication::processEvents();
        return to;
    };
    bool there = false;
    PaintedPixels painted;
    area->installEventFilter(&painted);
    long drops = 0;
    for (auto _ : state) {
        state.PauseTiming();
        painted.on = false;
        const WindowPoint to = pickUp(there ? -shift : shift);
        painted.on = true;
        state.ResumeTiming();
        Drop(to);
        ++drops;
        there = !there;
    }
    painted.on = false;
    if (there) Drop(pickUp(-shift));
    area->removeEventFilter(&painted);
    dropShare[zoom] = painted.pixels / drops / (double(area->width()) * area->height());
}

// The toolkit's own part of a mouse move, for comparison: a bare widget as
// large as the page area, which draws nothing of its own, asked to repaint
// the edges the window's moves repainted, one move's region at a time.
void BM_BareRepaint(benchmark::State& state) {
    const std::vector<QRegion>& regions = moveRegions[static_cast<int>(state.range(0))];
    if (regions.empty()) {
        state.SkipWithError("the drag's moves were not measured");
        return;
    }
    QWidget bare;
    bare.resize(area->size());
    bare.show();
    QApplication::processEvents();
    size_t step = 0;
    for (auto _ : state) {
        bare.update(regions[step++ % regions.size()]);
        QApplication::processEvents();
    }
}

BENCHMARK(BM_Paint)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_DragMove)
    ->ArgsProduct({{1, 3}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5);
BENCHMARK(BM_Drop)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_BareRepaint)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond)->Repetitions(5);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    OpenSampleAlbum();
    RatioReporter reporter(RatioReporter::Clock::Processor);
    benchmark::RunSpecifiedBenchmarks(&reporter);

    auto& t = reporter.times;
    std::printf("\nDragging a mount on page %d of the sample album in the window, %zu objects, "
                "page area %d x %d\n",
                Album.CurrentPage + 1, Album.PageObjects.size(), area->width(), area->height());
    for (const int zoom : {1, 3}) {
        const std::string z = std::to_string(zoom);
        const double full = t["BM_Paint/" + z], bare = t["BM_BareRepaint/" + z];
        std::printf("zoom %d: a full paint of the page area %.1f us, a bare widget's repaint of "
                    "the move's edges %.1f us\n",
                    zoom, full, bare);
        PrintRatio("  one mouse move (outline) / bare repaint", t["BM_DragMove/" + z + "/0"] / bare,
                   3);
        if (bare > 0)
            std::printf("%-48s %6.3f  (its two box fields drawn besides, for comparison)\n",
                        "  one mouse move with the status bar / bare",
                        t["BM_DragMove/" + z + "/1"] / bare);
        // The drop may cost what painting its share of the page costs, a
        // third more, and a twentieth of a full paint besides.
        if (!dropShare.count(zoom) || !(full > 0)) continue;
        const double share = dropShare[zoom], allowed = (1.3 * share + 0.05) * full;
        std::printf("  the drop %.1f us, allowed 1.3 x %.3f (its share of the page) x %.1f + 0.05 "
                    "x %.1f = %.1f us\n",
                    t["BM_Drop/" + z], share, full, full, allowed);
        PrintRatio("  the drop / what it is allowed", t["BM_Drop/" + z] / allowed, 1);
    }
    window->Session()->History.Clear();
    bench.reset();
    benchmark::Shutdown();
    return 0;
}
