// Dragging one mount across the sample album's densest page with the page
// editor: the cost of one mouse move (the inverted outline follows the
// pointer: the window copies the changed box from the page buffer and
// inverts the outline over it) and of the drop (the moved mount and what it
// overlaps drawn again), each against one full paint of the page.

#include "BenchRatios.h"
#include "BenchSamplePage.h"
#include "editing/EditorWindow.h"
#include "editing/MouseEditor.h"
#include "editing/UndoStore.h"
#include "platform/QtCanvas.h"
#include "render/ViewMapping.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

namespace {

// What the main window does for the outline: the outline's pixels where it
// was and where it goes copied again from the page buffer into the page
// area, shown, and the new outline inverted over them.
class OutlineWindow : public EditorWindow {
public:
    void ShowFeedback(int left, int top, int right, int bottom) override {
        for (const QRect& piece : Pieces({left, top, right, bottom})) pending.push_back(piece);
    }
    void Paint(const TMouseEditor& editor) {
        QPainter painter(&shown);
        for (const QRect& piece : pending) {
            view->CopyBuffer(*target, {piece.left() - ScreenMap.PageOffsetX, piece.top() - ScreenMap.PageOffsetY,
                                       piece.right() + 1 - ScreenMap.PageOffsetX,
                                       piece.bottom() + 1 - ScreenMap.PageOffsetY});
            painter.drawImage(piece.topLeft(), platform::CanvasImage(*target), piece);
        }
        pending.clear();
        if (!editor.FrameShown) return;
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        for (const QRect& piece : Pieces(editor.FrameRect)) painter.fillRect(piece, Qt::black);
    }
    QImage shown{AreaWidth, AreaHeight, QImage::Format_RGB32};

private:
    // The four edges of an outline in page-area pixels, corners once.
    static std::vector<QRect> Pieces(const platform::Rect& r) {
        const int x = r.Left - ScreenMap.OriginPixelX() + ScreenMap.PageOffsetX;
        const int y = r.Top - ScreenMap.OriginPixelY() + ScreenMap.PageOffsetY;
        return {QRect(x, y, r.Width(), 1), QRect(x, y + r.Height() - 1, r.Width(), 1),
                QRect(x, y + 1, 1, r.Height() - 2), QRect(x + r.Width() - 1, y + 1, 1, r.Height() - 2)};
    }
    std::vector<QRect> pending;
};

OutlineWindow outlineWindow;

// The mount nearest the middle of the view, selected, and the window point
// over its middle.
TAlbumObject* PickMount(WindowPoint& middle) {
    const platform::Rect window = VisibleWindow();
    const platform::Point centre{(window.Left + window.Right) / 2, (window.Top + window.Bottom) / 2};
    TAlbumObject* picked = nullptr;
    long best = -1;
    for (auto& o : Album.PageObjects) {
        const platform::Rect& r = o->PixelRect;
        if (!o->IsShape() || !window.Contains({r.Left, r.Top}) || !window.Contains({r.Right, r.Bottom})) continue;
        const long dx = (r.Left + r.Right) / 2 - centre.x, dy = (r.Top + r.Bottom) / 2 - centre.y;
        if (best < 0 || dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            picked = o.get();
        }
    }
    if (!picked) std::abort();
    for (auto& o : Album.PageObjects) o->SetSelected(o.get() == picked);
    const platform::Rect& r = picked->PixelRect;
    middle = WindowPointOf({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    return picked;
}

void StartEditing(double zoom) {
    ShowAt(zoom);
    Settings.GridSpacing = NoGridSpacing;
    view->FormPaint(*target, {0, 0, AreaWidth, AreaHeight});
    SetEditorWindow(&outlineWindow);
}

void BM_Paint(benchmark::State& state) {
    ShowAt(state.range(0));
    for (auto _ : state) {
        view->SpoilBackDrop();
        view->FormPaint(*target, {0, 0, AreaWidth, AreaHeight});
    }
}

// The pointer wanders over the page with the button held: one move is the
// editor's step plus the window's outline paint.
void BM_DragMove(benchmark::State& state) {
    StartEditing(state.range(0));
    ToolState tools;
    TMouseEditor editor(*view, tools);
    WindowPoint middle;
    PickMount(middle);
    editor.FormMouseDown(MouseButton::Left, {}, middle);
    outlineWindow.Paint(editor);
    int step = 0;
    for (auto _ : state) {
        const double offset = 3 * (step++ % 20 - 10);
        editor.FormMouseMove({}, {middle.X + offset, middle.Y + offset / 2});
        outlineWindow.Paint(editor);
    }
    editor.FormMouseUp(MouseButton::Left, {}, middle);
    SetEditorWindow(nullptr);
}

// The drop: the mount moved ten millimetres and back on alternate drops,
// each with its undo point and the incremental redraw.
void BM_Drop(benchmark::State& state) {
    StartEditing(state.range(0));
    ToolState tools;
    TMouseEditor editor(*view, tools);
    WindowPoint middle;
    TAlbumObject* mount = PickMount(middle);
    const double shift = 10 * ScreenMap.PixelsPerMM / ScreenMap.DevicePixelRatio;
    bool there = false;
    for (auto _ : state) {
        state.PauseTiming();
        const platform::Rect& r = mount->PixelRect;
        const WindowPoint from = WindowPointOf({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
        const WindowPoint to{from.X + (there ? -shift : shift), from.Y};
        editor.FormMouseDown(MouseButton::Left, {}, from);
        editor.FormMouseMove({}, to);
        outlineWindow.Paint(editor);
        state.ResumeTiming();
        editor.FormMouseUp(MouseButton::Left, {}, to);
        there = !there;
    }
    SetEditorWindow(nullptr);
}

BENCHMARK(BM_Paint)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_DragMove)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_Drop)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    OpenDensestPage();
    RatioReporter reporter(RatioReporter::Clock::Processor);
    benchmark::RunSpecifiedBenchmarks(&reporter);

    auto& t = reporter.times;
    std::printf("\nDragging a mount on page %d of the sample album, %zu objects, page area %d x %d\n",
                Album.CurrentPage + 1, Album.PageObjects.size(), AreaWidth, AreaHeight);
    for (const char* zoom : {"1", "3"}) {
        const std::string z = zoom;
        std::printf("zoom %s:\n", zoom);
        PrintRatio("  one mouse move (outline) / full paint", t["BM_DragMove/" + z] / t["BM_Paint/" + z], 0.02);
        PrintRatio("  the drop (incremental redraw) / full paint", t["BM_Drop/" + z] / t["BM_Paint/" + z], 0.1);
    }
    Undo.Clear();
    view.reset();
    target.reset();
    Album.PageObjects.clear();
    fs::remove_all(work);
    benchmark::Shutdown();
    return 0;
}
