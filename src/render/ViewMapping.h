#pragma once

#include "core/DeviceMapping.h"
#include "platform/Geometry.h"

// Conversions between page millimetres, page pixels and the editor window,
// as the page view's mapping `view` maps them.
//
// Window pixels are the logical pixels of the main window's client area: the
// panels are laid out in them and the pointer is reported in them, with
// fractions where one window pixel holds several device pixels. The page is
// drawn in device pixels: page pixels count them from the page's top-left
// corner, buffer pixels from the view origin (PageBuffer's own coordinates).
// PagePixelAt and WindowPointOf are the one place where window and page
// pixels meet; everything below, and every pointer position the program
// turns into page pixels or millimetres, goes through them.

struct WindowPoint {
    double X = 0;
    double Y = 0;
};

struct RealPoint {
    double X = 0;
    double Y = 0;
};

struct RealRect {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// The page pixel under a window point.
platform::Point PagePixelAt(const ScreenMapping& view, WindowPoint window);
// The window position of a page pixel's top-left corner.
WindowPoint WindowPointOf(const ScreenMapping& view, platform::Point pagePixel);

// A window point as page mm, unrounded: the top-left corner of the page
// pixel under it.
RealPoint PageMMAt(const ScreenMapping& view, WindowPoint window);
// Whether a window point lies on the visible part of the page.
bool OnVisiblePage(const ScreenMapping& view, WindowPoint window);

// A window coordinate as page mm, snapped to the grid counted from the
// content origin: an exact half goes down, and below the origin values
// move toward it.
double AlignPixel(const ScreenMapping& view, double window, bool vertical);

// A rectangle in page mm as page pixels; each edge is mapped on its own
// from the view origin, not from a width.
platform::Rect PixelRectFromRealRect(const ScreenMapping& view, const RealRect& mm);
// The same rectangle in window pixels, each edge at the window pixel
// nearest to it.
platform::Rect RectFromRealRect(const ScreenMapping& view, const RealRect& mm);

// The visible part of the page in page pixels: from the view origin, the
// size of PageBuffer.
platform::Rect VisibleWindow(const ScreenMapping& view);
