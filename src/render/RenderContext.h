#pragma once

#include "platform/Canvas.h"

// Where a drawing goes. The screen is the editor's page buffer at the
// view's zoom. A preview draws whole pages small: lines take the default
// line style and colour, page corners are always the plain lines, and the
// centre titles are centred on the page rather than between the margins.
// The printer is drawn at its own resolution (PrinterMap).
enum class RenderTarget { Screen, Preview, Printer };

// What one drawing or printing pass hands every object it draws.
struct RenderContext {
    RenderTarget Target = RenderTarget::Screen;
    platform::Canvas& Canvas;

    bool Previewing() const { return Target == RenderTarget::Preview; }
    bool Printing() const { return Target == RenderTarget::Printer; }
};
