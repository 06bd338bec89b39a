#include "config/Settings.h"
#include "core/DeviceMapping.h"
#include "core/Rounding.h"
#include "document/AlbumObject.h"
#include "render/ObjectDrawing.h"

#include <cmath>
#include <functional>
#include <vector>

// The border band of a shape, drawn from its screen pattern: one outline
// per inked pattern pixel, from the outer edge of the band inward.

namespace {

using platform::Point;

// The band region inside the object bitmap: between the outside texts.
struct Band {
    int y0 = 0;
    int w = 0;
    int h = 0;
};

struct Run {
    bool inked = false;
    int length = 0;
};

std::vector<Run> RunsOf(const std::string& pattern) {
    std::vector<Run> runs;
    for (char c : pattern) {
        const bool inked = c == '1';
        if (runs.empty() || runs.back().inked != inked) runs.push_back({inked, 0});
        ++runs.back().length;
    }
    return runs;
}

int Near(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

// Character k draws the outline of the band region inset by k.
void RectangleBand(platform::Canvas& c, const std::string& pattern, const Band& band) {
    for (int k = 0; k < static_cast<int>(pattern.size()); ++k) {
        if (pattern[static_cast<size_t>(k)] != '1') continue;
        const int left = k, right = band.w - k - 1;
        const int top = band.y0 + k, bottom = band.y0 + band.h - k - 1;
        c.Polyline({{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}});
    }
}

// Each inked run is one ring as wide as the run.
void CircleBand(platform::Canvas& c, const std::string& pattern, const Band& band) {
    c.SetBrushStyle(platform::BrushStyle::Clear);
    c.SetPenStyle(platform::PenStyle::InsideFrame);
    int k = 0;
    for (const Run& run : RunsOf(pattern)) {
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
void SlantedBand(platform::Canvas& c, const std::string& pattern, const Step& step,
                 const Outline& outline) {
    double x = 0, y = 0, e = 0;
    for (const Run& run : RunsOf(pattern)) {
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

void DiamondBand(platform::Canvas& c, const std::string& pattern, const Band& band) {
    const double a = band.w / 2.0, b = band.h / 2.0, l = std::sqrt(a * a + b * b);
    const Step step = b < a ? Step{1, b / a, 0, b / l} : Step{a / b, 1, 0, a / l};
    const int midX = band.w / 2, midY = band.y0 + band.h / 2;
    SlantedBand(c, pattern, step, [&](int x, int y, int) -> std::vector<Point> {
        return {{x, midY},
                {midX, band.y0 + y},
                {band.w - x - 1, midY},
                {midX, band.y0 + band.h - y - 1},
                {x, midY}};
    });
}

void TriangleBand(platform::Canvas& c, const std::string& pattern, const Band& band,
                  bool inverted) {
    const double a = band.w / 2.0, b = band.h, l = std::sqrt(a * a + b * b);
    const double s = b < a ? b / (2 * l) : a / (2 * l);
    const double ex = b < a ? 0.5 : s * l / b, fy = b < a ? s * l / a : 0.5;
    const Step step{ex + s * a / b, fy, s, s};
    const int midX = band.w / 2, bottom = band.y0 + band.h;
    SlantedBand(c, pattern, step, [&](int x, int y, int e) -> std::vector<Point> {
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

void DrawBorder(const TAlbumObject& object, platform::Canvas& canvas) {
    if (object.BorderRec.Style == 0 || object.SideInset == 0) return;
    std::string pattern =
        StyleAt(Settings.ObjectBorderStyles, object.BorderRec.Style).BorderPattern;
    if (pattern.empty()) return;
    // A band that vanished at this zoom still shows as one outline.
    if (pattern.find('1') == std::string::npos) pattern.assign(1, '1');

    const double ppm = ScreenMap.PixelsPerMM;
    Band band;
    band.y0 = RoundUp(object.AboveHeight * ppm);
    band.h = RoundUp((object.OuterHeight - object.AboveHeight - object.BelowHeight) * ppm);
    band.w = RoundUp(object.OuterWidth * ppm);
    if (band.w <= 0 || band.h <= 0) return;

    canvas.SetPenColor(object.BorderRec.Color);
    canvas.SetPenWidth(1);
    switch (object.Kind) {
    case okRectangle:
        RectangleBand(canvas, pattern, band);
        break;
    case okCircle:
        CircleBand(canvas, pattern, band);
        break;
    case okDiamond:
        DiamondBand(canvas, pattern, band);
        break;
    case okTriangle:
        TriangleBand(canvas, pattern, band, false);
        break;
    case okInvertedTriangle:
        TriangleBand(canvas, pattern, band, true);
        break;
    default:
        break;
    }
}
