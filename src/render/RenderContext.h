#pragma once

#include "core/DeviceMapping.h"
#include "platform/Canvas.h"

// Where a drawing goes. The screen is the editor's page buffer at the
// view's zoom. A preview draws whole pages small: lines take the default
// line style and colour, page corners are always the plain lines, and the
// centre titles are centred on the page rather than between the margins.
// The printer is drawn at its own resolution.
enum class RenderTarget { Screen, Preview, Printer };

// What one drawing or printing pass hands every object it draws: the
// target, its canvas, and how page millimetres become the canvas's pixels
// (the view's or the preview's mapping on screen, the job's on the printer).
struct RenderContext {
    RenderContext(RenderTarget target, platform::Canvas& canvas, const ScreenMapping& screen)
        : Target(target), Canvas(canvas), screen(&screen) {}
    RenderContext(platform::Canvas& canvas, const PrinterMapping& printer)
        : Target(RenderTarget::Printer), Canvas(canvas), printer(&printer) {}

    RenderTarget Target = RenderTarget::Screen;
    platform::Canvas& Canvas;

    bool Previewing() const { return Target == RenderTarget::Preview; }
    bool Printing() const { return Target == RenderTarget::Printer; }

    // The mapping of the screen or preview; only while not printing.
    const ScreenMapping& Screen() const { return *screen; }
    // The zoom texts are sized by: the view's on screen, none on the printer.
    double Zoom() const { return Printing() ? 1 : screen->Zoom; }
    // The mapping of the printer; only while printing.
    const PrinterMapping& Printer() const { return *printer; }

private:
    const ScreenMapping* screen = nullptr;
    const PrinterMapping* printer = nullptr;
};
