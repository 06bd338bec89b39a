// Painting the sample album's densest page in the page view against the
// same rectangles, texts and pictures drawn straight with QPainter, and
// redrawing one changed object against the full paint.

#include "BenchRatios.h"
#include "BenchSamplePage.h"
#include "config/DataFiles.h"
#include "config/Settings.h"
#include "config/SettingsFile.h"
#include "core/DeviceMapping.h"
#include "core/LineList.h"
#include "core/Rounding.h"
#include "document/AlbumFile.h"
#include "document/AlbumState.h"
#include "document/PageStore.h"
#include "document/PageTokens.h"
#include "platform/Canvas.h"
#include "render/BorderPatterns.h"
#include "render/ObjectDrawing.h"
#include "render/PageView.h"
#include "render/ShapeFigure.h"
#include "render/ViewMapping.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>

namespace {

// The Arg is the zoom, 1 or 3. Every pass is a paint of the whole area preceded by SpoilBackDrop,
// as in a repaint.
void BM_Paint(benchmark::State& state) {
    ShowAt(state.range(0));
    for (auto _ : state) {
        view->SpoilBackDrop();
        view->FormPaint(*target, {0, 0, AreaWidth, AreaHeight});
    }
}

// One mount near the middle of the view changed in place, as an edit
// reports it: its area is drawn again, everything reaching into it
// included, and shown.
void BM_RedrawOne(benchmark::State& state) {
    ShowAt(state.range(0));
    // One full paint runs before timing, so the partial redraw starts from a painted view.
    view->FormPaint(*target, {0, 0, AreaWidth, AreaHeight});
    const platform::Rect window = VisibleWindow(view->Mapping());
    const platform::Point middle{(window.Left + window.Right) / 2,
                                 (window.Top + window.Bottom) / 2};
    TAlbumObject* changed = nullptr;
    // Holds the squared pixel distance of the nearest candidate so far, with -1 meaning none yet.
    // A top-left at (480, 510) against a middle of (500, 500) scores 400 + 100 = 500.
    long best = -1;
    for (auto& o : Album.PageObjects) {
        const platform::Rect r = PixelRectOf(*o, view->Mapping());
        // Only shapes whose top-left corner lies in the visible window are candidates.
        if (!o->IsShape() || !window.Contains({r.Left, r.Top})) continue;
        const long dx = r.Left - middle.x, dy = r.Top - middle.y;
        if (best < 0 || dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            changed = o.get();
        }
    }
    if (!changed) std::abort();
    for (auto _ : state) {
        // Each iteration empties the redraw list, marks the mount's pixel area and its own list
        // entry, then runs RedrawList, so only that sequence is timed.
        view->ClearRDL();
        view->BeginDrawing();
        view->RedrawArea(PixelRectOf(*changed, view->Mapping()));
        view->SetRedrawFlag(changed->ListIndex);
        view->RedrawList(false);
    }
}

// The same page area drawn straight with QPainter: the backdrop round the
// page, each shape's figure filled and outlined as thick as its band, its
// picture (decoded once) and its texts, the text objects, lines, border
// pieces and titles, all clipped to the visible part of the page.
struct Reference {
    QImage image;
    std::vector<QImage> pictures; // per object, null when none
};
Reference reference;

QFont FontOf(const str_text& t) {
    QFont f(QString::fromStdString(t.Name));
    // Points become pixels at 96 per inch times the zoom, truncated and at least 1. For example, 8
    // points gives 10 pixels at zoom 1 and 32 at zoom 3.
    f.setPixelSize(std::max(1, static_cast<int>(t.Size / 72.0 * 96 * view->Mapping().Zoom)));
    f.setBold(StyleBold(t.Style));
    f.setItalic(StyleItalic(t.Style));
    return f;
}

void DrawLines(QPainter& p, const str_text& t, QRect box) {
    p.setFont(FontOf(t));
    p.setPen(QColor(RedOf(t.Color), GreenOf(t.Color), BlueOf(t.Color)));
    const int advance = p.fontMetrics().height();
    std::string rest = t.Text;
    // The loop ends once NextTextLine has taken every line from rest. Each line is centred across
    // the box from the box's current top.
    while (!rest.empty()) {
        p.drawText(box, Qt::AlignHCenter | Qt::AlignTop,
                   QString::fromStdString(NextTextLine(rest)));
        box.setTop(box.top() + advance);
    }
}

void BM_QPainterReference(benchmark::State& state) {
    ShowAt(state.range(0));
    reference.image = QImage(AreaWidth, AreaHeight, QImage::Format_RGB32);
    reference.pictures.clear();
    // There is one entry per object, null when it has no picture, so pictures[i] lines up with
    // PageObjects[i] in the loop below.
    for (auto& o : Album.PageObjects) {
        if (!o->ImagePath.empty()) o->LoadImage(o->ImagePath);
        // Decoded once, in the screen's format, as a Qt program would keep them.
        reference.pictures.push_back(
            QImage::fromData(reinterpret_cast<const uchar*>(o->ImageData.data()),
                             static_cast<int>(o->ImageData.size()), "BMP")
                .convertToFormat(QImage::Format_RGB32));
    }
    const platform::Rect window = VisibleWindow(view->Mapping());
    const double ppm = view->Mapping().PixelsPerMM;
    for (auto _ : state) {
        // The page area: backdrop round the page, the page white.
        QImage& image = reference.image;
        // A new painter is made on each iteration and ends as it goes out of scope, so each pass
        // is a complete paint of the image.
        QPainter p(&image);
        const QRect page(view->Mapping().PageOffsetX, view->Mapping().PageOffsetY,
                         view->Mapping().VisibleWidth, view->Mapping().VisibleHeight);
        const QColor backdrop(RedOf(Settings.BackDrop), GreenOf(Settings.BackDrop),
                              BlueOf(Settings.BackDrop));
        // These are four bands round the page. QRect::bottom() and right() are the last pixel
        // inside, hence the +1: a page with top 20 and height 100 has bottom 119, so the band
        // below starts at row 120.
        p.fillRect(0, 0, AreaWidth, page.top(), backdrop);
        p.fillRect(0, page.bottom() + 1, AreaWidth, AreaHeight - page.bottom() - 1, backdrop);
        p.fillRect(0, page.top(), page.left(), page.height(), backdrop);
        p.fillRect(page.right() + 1, page.top(), AreaWidth - page.right() - 1, page.height(),
                   backdrop);
        p.fillRect(page, Qt::white);
        p.setClipRect(page);
        // Object rectangles are in pixels relative to the visible window. Shifting by the page's
        // corner minus the window's puts the window's corner on the page's.
        p.translate(page.left() - window.Left, page.top() - window.Top);
        for (size_t i = 0; i < Album.PageObjects.size(); ++i) {
            const TAlbumObject& o = *Album.PageObjects[i];
            const platform::Rect r = PixelRectOf(o, view->Mapping());
            if (!r.Intersects(window)) continue;
            const QRect box(r.Left, r.Top, r.Width(), r.Height());
            const QColor fill(RedOf(o.FillColor), GreenOf(o.FillColor), BlueOf(o.FillColor));
            const QColor ink(RedOf(o.BorderRec.Color), GreenOf(o.BorderRec.Color),
                             BlueOf(o.BorderRec.Color));
            if (o.IsShape()) {
                // The outline is as wide as the side band: SideInset in mm times pixels per mm,
                // rounded up and at least 1.
                const int band = std::max(1, RoundUp(o.SideInset * ppm));
                p.setPen(QPen(ink, band));
                p.setBrush(fill);
                // The figure fills only the part between the band above and the band below, out of
                // the object's full outer height.
                const int top = r.Top + RoundUp(o.AboveHeight * ppm);
                const int bottom = r.Top + RoundUp((o.OuterHeight - o.BelowHeight) * ppm);
                // Circles are an ellipse in the figure's box, and every other shape kind is the
                // polygon that ShapeFigure gives for it.
                if (o.Kind == okCircle) {
                    p.drawEllipse(QRect(r.Left, top, r.Width(), bottom - top));
                } else {
                    QPolygon figure;
                    for (const platform::Point& q :
                         ShapeFigure(o.Kind, r.Left, top, r.Right, bottom))
                        figure << QPoint(q.x, q.y);
                    p.drawPolygon(figure);
                }
                // The picture sits at its mm offset from the object's corner, scaled to its mm
                // size.
                if (!reference.pictures[i].isNull())
                    p.drawImage(QRect(r.Left + static_cast<int>(o.PictureLeft * ppm),
                                      r.Top + static_cast<int>(o.PictureTop * ppm),
                                      RoundUp(o.PictureWidth * ppm),
                                      RoundUp(o.PictureHeight * ppm)),
                                reference.pictures[i]);
                // Every non-empty text block is drawn from the top of the whole object box.
                for (const str_text& t : o.TextBlocks)
                    if (!t.Text.empty()) DrawLines(p, t, box);
            } else if (o.Kind == okTextObject) {
                // Copies the text object's fields, in order, into a str_text so that DrawLines can
                // take it.
                str_text t{o.TextBlob.Size,  o.TextBlob.Name, o.TextBlob.Style,
                           o.TextBlob.Color, o.TextBlob.Text, o.TextBlob.Align};
                p.save();
                p.translate(box.center());
                // The text turns about the box centre. Qt turns positive angles clockwise on a
                // y-down surface, so a positive Orient turns the text counter-clockwise.
                p.rotate(-o.TextBlob.Orient);
                DrawLines(p, t,
                          QRect(-box.width() / 2, -box.height() / 2, box.width(), box.height()));
                p.restore();
            } else if (o.Kind == okLine) {
                p.setPen(ink);
                // A line object is one stroke along the top edge of its box.
                p.drawLine(box.topLeft(), box.topRight());
            } else if (o.Kind == okPageTitle) {
                // SubKind picks the page description's title slot, whose text has its tokens
                // substituted before drawing.
                const str_title& slot = Album.PageDesc.Titles[static_cast<size_t>(o.SubKind)];
                p.setFont(FontOf(slot.Title));
                p.setPen(Qt::black);
                p.drawText(box, Qt::AlignLeft | Qt::AlignTop,
                           QString::fromStdString(SubstituteTokens(slot.Title.Text)));
            } else {
                // Any other kind is a light grey box with an outline.
                p.fillRect(box, QColor(224, 224, 224));
                p.setPen(ink);
                p.setBrush(Qt::NoBrush);
                p.drawRect(box);
            }
        }
    }
}

BENCHMARK(BM_Paint)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_QPainterReference)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_RedrawOne)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    OpenDensestPage();
    RatioReporter reporter(RatioReporter::Clock::Processor);
    benchmark::RunSpecifiedBenchmarks(&reporter);

    auto& t = reporter.times;
    std::printf("\nPage %d of the sample album, %zu objects, page area %d x %d\n",
                Album.CurrentPage + 1, Album.PageObjects.size(), AreaWidth, AreaHeight);
    for (const char* zoom : {"1", "3"}) {
        // Each key joins the benchmark name and its Arg value, as in BM_Paint/3.
        const std::string z = zoom;
        std::printf("zoom %s:\n", zoom);
        PrintRatio("  full paint / QPainter reference",
                   t["BM_Paint/" + z] / t["BM_QPainterReference/" + z], 3.0);
        PrintRatio("  redraw of one changed object / full paint",
                   t["BM_RedrawOne/" + z] / t["BM_Paint/" + z], 0.05);
    }
    view.reset();
    target.reset();
    Album.PageObjects.clear();
    fs::remove_all(work);
    benchmark::Shutdown();
    return 0;
}
