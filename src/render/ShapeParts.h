#pragma once

#include "platform/Canvas.h"

#include <string>
#include <vector>

// Pieces of a shape that the screen and the printer draw alike, each at its
// own resolution.

class TAlbumObject;

// The four text blocks, every horizontal length converted with `ppmX` and
// every vertical one with `ppmY` pixels per mm, relative to the canvas's
// origin at the object's top-left corner, the fonts sized for `zoom` on
// screen. Lines over the picture sit on white boxes of their own size.
void DrawTextBlocksAt(const TAlbumObject& object, platform::Canvas& canvas, double ppmX,
                      double ppmY, double zoom);

// The border band of a shape, drawn as concentric outlines from the outer
// edge of the band region inward. The screen builds the runs from its pixel
// pattern, the printer from the band code's own groups; both draw the same
// figures.

struct BandRun {
    bool inked = false;
    int length = 0; // pixels across the band
};

// The band region: from x = 0 (the canvas's origin), `w` wide, and from
// `y0`, `h` high, between the texts above and below the band.
struct BandRegion {
    int y0 = 0;
    int w = 0;
    int h = 0;
};

// Runs of equal characters of a pattern ('1' inked).
std::vector<BandRun> RunsOf(const std::string& pattern);

// Rectangle: one outline per inked pixel. Circle: one ellipse per inked run,
// with a pen as wide as the run. Diamond and triangles: outlines stepped
// inward by fractions of a pixel so the band keeps its thickness at right
// angles to the slanted sides. The pen's colour is the caller's.
void DrawShapeBand(platform::Canvas& canvas, int kind, const std::vector<BandRun>& runs,
                   const BandRegion& band);
