#pragma once

#include <string>
#include <vector>

// The marks of one ruler: which millimetre values get a tick, how long it
// is and which carry a label.
struct RulerTick {
    int Position = 0; // pixel along the ruler bitmap
    int Length = 0;   // pixels from the ruler's outer edge
    bool Labelled = false;
    std::string Label; // the value in mm, shortest form
};

// Ticks of a ruler over a page `pageMM` long, whose view starts at
// `startMM` (already less the content origin when counting from it) and
// shows `visiblePixels` at `pixelsPerMM`; `offset` is the bitmap position
// of the page's first visible pixel. Pixels are device pixels, `ratio` of
// them to a window pixel: the ticks keep their spacing and length on screen
// at every ratio and sit on the page's own pixels.
std::vector<RulerTick> RulerTicks(double pageMM, double startMM, int visiblePixels,
                                  double pixelsPerMM, int offset, double ratio = 1);

// The tick step and the label interval in mm for a scale; 0 when ticks
// would lie closer than four pixels at every step.
double RulerTickStep(double pixelsPerMM);
double RulerLabelStep(double pixelsPerMM);
