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
    for (size_t start = 0; start < edge.size(); start += 3)
        dots.append(static_cast<size_t>(BandUnitsAt(edge, start) * std::max(multiplier, 0)),
                    edge[start] == 'S' ? '1' : '0');
    return dots;
}

void Rescale(StyleTable& styles, int count, int multiplier, bool dotsAtHighZoom,
             const ScreenMapping& view) {
    for (int i = 0; i < count && i < MaxStyles; ++i) {
        str_border_style& style = styles[static_cast<size_t>(i)];
        style.BorderPattern =
            BorderPatternFor(style.Edge, multiplier, view.ScreenDPI, view.Zoom, dotsAtHighZoom);
    }
}

} // namespace

std::string BorderPatternFor(std::string_view edge, int multiplier, double dpi, double zoom,
                             bool dotsAtHighZoom) {
    const std::string dots = DotRow(edge, multiplier);
    if (dotsAtHighZoom && zoom >= 3.0) return dots;
    const long long d = static_cast<long long>(dots.size());
    const int p = RoundUp(d * dpi * zoom / 300);
    std::string pattern;
    for (long long i = 0; i < p; ++i)
        pattern += dots[static_cast<size_t>(i * d / p)];
    return pattern;
}

void RescaleBorders(const ScreenMapping& view) {
    Rescale(Settings.PageBorderStyles, Settings.PageBorderCount, Album.PageDesc.Weight + 2, true,
            view);
    Rescale(Settings.ObjectBorderStyles, Settings.ObjectBorderCount, 1, false, view);
    Rescale(Settings.LineStyles, Settings.LineStyleCount, 1, true, view);
}
