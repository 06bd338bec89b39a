/*
 * Builds the screen patterns of border and line styles in two steps. DotRow expands a band code
 * into one character per 1/300 inch dot, and BorderPatternFor then resamples that row to screen
 * pixels. RescaleBorders does this for the three style tables in Settings and stores the results
 * in the view's ScreenPatterns.
 */
#include "render/BorderPatterns.h"

#include "config/Settings.h"
#include "core/BorderWidth.h"
#include "core/Rounding.h"
#include "document/AlbumState.h"

#include <algorithm>

namespace {

// One character per dot: a band's dots are inked for 'S' and blank for
// every other letter.
std::string DotRow(std::string_view edge, int multiplier) {
    std::string dots;
    // The code is read three characters at a time: the first character names the band's kind, and
    // BandUnitsAt gives its units. A negative multiplier is treated as zero, so every band comes
    // out empty.
    for (size_t start = 0; start < edge.size(); start += 3)
        dots.append(static_cast<size_t>(BandUnitsAt(edge, start) * std::max(multiplier, 0)),
                    edge[start] == 'S' ? '1' : '0');
    return dots;
}

std::vector<std::string> Rescale(const StyleTable& styles, int count, int multiplier,
                                 bool dotsAtHighZoom, const ScreenMapping& view) {
    std::vector<std::string> patterns;
    // A table is cut at MaxStyles even when its count says more.
    for (int i = 0; i < count && i < MaxStyles; ++i)
        patterns.push_back(BorderPatternFor(styles[static_cast<size_t>(i)].Edge, multiplier,
                                            view.ScreenDPI, view.Zoom, dotsAtHighZoom));
    return patterns;
}

} // namespace

std::string BorderPatternFor(std::string_view edge, int multiplier, double dpi, double zoom,
                             bool dotsAtHighZoom) {
    const std::string dots = DotRow(edge, multiplier);
    if (dotsAtHighZoom && zoom >= 3.0) return dots;
    const long long d = static_cast<long long>(dots.size());
    // The row's length on screen: 12 dots at 96 dpi and zoom 1 give 12 * 96 / 300 = 3.84, rounded
    // up to 4 pixels, which take dots 0, 3, 6 and 9.
    const int p = RoundUp(d * dpi * zoom / 300);
    std::string pattern;
    for (long long i = 0; i < p; ++i)
        pattern += dots[static_cast<size_t>(i * d / p)];
    return pattern;
}

void RescaleBorders(ScreenMapping& view) {
    ScreenPatterns& p = view.Patterns;
    // Page borders are the only bands that widen with the page weight; weight 0 already doubles
    // each band.
    p.PageBorders = Rescale(Settings.PageBorderStyles, Settings.PageBorderCount,
                            Album.PageDesc.Weight + 2, true, view);
    p.ObjectBorders =
        Rescale(Settings.ObjectBorderStyles, Settings.ObjectBorderCount, 1, false, view);
    p.Lines = Rescale(Settings.LineStyles, Settings.LineStyleCount, 1, true, view);
}
