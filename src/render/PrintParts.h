#pragma once

#include "platform/Canvas.h"
#include "render/RenderContext.h"
#include "render/ShapeParts.h"

#include <string_view>
#include <vector>

// Helpers shared by the printer drawing of the different kinds.

// The groups of a band code as runs, each group n dots -> n x `pixelsPerDot`
// pixels, inked for 'S'. Groups stay separate even when their letters agree.
std::vector<BandRun> EdgeRuns(std::string_view edge, int pixelsPerDot);

// Moves the canvas's origin to (x, y) for its lifetime, so an object is
// drawn in its own coordinates at its place on the sheet.
class OriginAt {
public:
    OriginAt(platform::Canvas& canvas, int x, int y);
    ~OriginAt();
    OriginAt(const OriginAt&) = delete;
    OriginAt& operator=(const OriginAt&) = delete;

private:
    platform::Canvas& canvas;
    platform::Point kept;
};

// Drawing for the printer switches rounding, font zoom and token dates for
// the scope's lifetime (Print ends it: no flag outlives an object).
class DeviceRenderingScope {
public:
    DeviceRenderingScope();
    ~DeviceRenderingScope();
    DeviceRenderingScope(const DeviceRenderingScope&) = delete;
    DeviceRenderingScope& operator=(const DeviceRenderingScope&) = delete;

private:
    bool kept;
};

// Printer pixels of a length in mm, to nearest (ties to even).
int PrinterX(const PrinterMapping& mapping, double mm);
int PrinterY(const PrinterMapping& mapping, double mm);

// The printing of each kind, chosen through the kind table (KindTable.h)
// with PrintRect current.
void PrintShape(TAlbumObject& object, const RenderContext& context);
void PrintTextObject(TAlbumObject& object, const RenderContext& context);
void PrintLine(TAlbumObject& object, const RenderContext& context);
void PrintPageEdge(TAlbumObject& object, const RenderContext& context);
void PrintPageCorner(TAlbumObject& object, const RenderContext& context);
void PrintTitle(TAlbumObject& object, const RenderContext& context);
