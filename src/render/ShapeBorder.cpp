#include "config/Settings.h"
#include "core/DeviceMapping.h"
#include "core/Rounding.h"
#include "document/AlbumObject.h"
#include "render/ObjectDrawing.h"
#include "render/ShapeParts.h"

#include <cmath>
#include <functional>
#include <vector>

// The border band of a shape: one outline per inked pixel, from the outer
// edge of the band inward.

namespace {

using platform::Point;
using Band = BandRegion;
using Run = BandRun;

int Near(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

// Inked pixel k draws the outline of the band region inset by k.
void RectangleBand(platform::Canvas& c, const std::vector<Run>& runs, const Band& band) {
    int k = 0;
    for (const Run& run : runs)
        for (int i = 0; i < run.length; ++i, ++k) {
            if (!run.inked) continue;
            const int left = k, right = band.w - k - 1;
            const int top = band.y0 + k, bottom = band.y0 + band.h - k - 1;
            c.Polyline({{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}});
        }
}

// Each inked run is one ring as wide as the run.
void CircleBand(platform::Canvas& c, const std::vector<Run>& runs, const Band& band) {
    c.SetBrushStyle(platform::BrushStyle::Clear);
    c.SetPenStyle(platform::PenStyle::InsideFrame);
    int k = 0;
    for (const Run& run : runs) {
        if (run.inked) {
            c.SetPenWidth(run.length);
            c.Ellipse(k, band.y0 + k, band.w - k, band.y0 + band.h - k);
        }
        k += run.length;
    }
    c.SetPenWidth(1);
}

// How one step moves the outline of a slanted shape inward: X along the
// width, Y at the apex, E at the base, and the progress at right angles to
// the slanted sides.
struct Step {
    double x = 0, y = 0, e = 0, progress = 0;
};
using Outline = std::function<std::vector<Point>(int x, int y, int e)>;

// A diamond's or triangle's band keeps its thickness at right angles to the
// slanted sides: outlines are stepped inward by fractions of a pixel until
// each run has gone its length across the band. Inked runs wider than a
// pixel draw every step, so they come out solid.
void SlantedBand(platform::Canvas& c, const std::vector<Run>& runs, const Step& step,
                 const Outline& outline) {
    double x = 0, y = 0, e = 0;
    for (const Run& run : runs) {
        double progress = 0;
        for (bool first = true; Near(progress) < run.length; first = false) {
            if (run.inked && (run.length > 1 || first))
                c.Polyline(outline(Near(x), Near(y), Near(e)));
            x += step.x;
            y += step.y;
            e += step.e;
            progress += step.progress;
        }
    }
}

void DiamondBand(platform::Canvas& c, const std::vector<Run>& runs, const Band& band) {
    const double a = band.w / 2.0, b = band.h / 2.0, l = std::sqrt(a * a + b * b);
    const Step step = b < a ? Step{1, b / a, 0, b / l} : Step{a / b, 1, 0, a / l};
    const int midX = band.w / 2, midY = band.y0 + band.h / 2;
    SlantedBand(c, runs, step, [&](int x, int y, int) -> std::vector<Point> {
        return {{x, midY},
                {midX, band.y0 + y},
                {band.w - x - 1, midY},
                {midX, band.y0 + band.h - y - 1},
                {x, midY}};
    });
}

void TriangleBand(platform::Canvas& c, const std::vector<Run>& runs, const Band& band,
                  bool inverted) {
    const double a = band.w / 2.0, b = band.h, l = std::sqrt(a * a + b * b);
    const double s = b < a ? b / (2 * l) : a / (2 * l);
    const double ex = b < a ? 0.5 : s * l / b, fy = b < a ? s * l / a : 0.5;
    const Step step{ex + s * a / b, fy, s, s};
    const int midX = band.w / 2, bottom = band.y0 + band.h;
    SlantedBand(c, runs, step, [&](int x, int y, int e) -> std::vector<Point> {
        if (inverted)
            return {{x, band.y0 + e},
                    {band.w - x - 1, band.y0 + e},
                    {midX, bottom - y - 1},
                    {x, band.y0 + e}};
        return {{x, bottom - e - 1},
                {midX, band.y0 + y},
                {band.w - x - 1, bottom - e - 1},
                {x, bottom - e - 1}};
    });
}

} // namespace

std::vector<BandRun> RunsOf(const std::string& pattern) {
    std::vector<BandRun> runs;
    for (char c : pattern) {
        const bool inked = c == '1';
        if (runs.empty() || runs.back().inked != inked) runs.push_back({inked, 0});
        ++runs.back().length;
    }
    return runs;
}

void DrawShapeBand(platform::Canvas& canvas, int kind, const std::vector<BandRun>& runs,
                   const BandRegion& band) {
    if (band.w <= 0 || band.h <= 0) return;
    switch (kind) {
    case okRectangle:
        RectangleBand(canvas, runs, band);
        break;
    case okCircle:
        CircleBand(canvas, runs, band);
        break;
    case okDiamond:
        DiamondBand(canvas, runs, band);
        break;
    case okTriangle:
        TriangleBand(canvas, runs, band, false);
        break;
    case okInvertedTriangle:
        TriangleBand(canvas, runs, band, true);
        break;
    default:
        break;
    }
}

void DrawBorder(const TAlbumObject& object, platform::Canvas& canvas, const ScreenMapping& view) {
    if (object.BorderRec.Style == 0 || object.SideInset == 0) return;
    std::string pattern = PatternAt(view.Patterns.ObjectBorders, object.BorderRec.Style);
    if (pattern.empty()) return;
    // A band that vanished at this zoom still shows as one outline.
    if (pattern.find('1') == std::string::npos) pattern.assign(1, '1');

    const double ppm = view.PixelsPerMM;
    BandRegion band;
    band.y0 = RoundUp(object.AboveHeight * ppm);
    band.h = RoundUp((object.OuterHeight - object.AboveHeight - object.BelowHeight) * ppm);
    band.w = RoundUp(object.OuterWidth * ppm);
    canvas.SetPenColor(object.BorderRec.Color);
    canvas.SetPenWidth(1);
    DrawShapeBand(canvas, object.Kind, RunsOf(pattern), band);
}
