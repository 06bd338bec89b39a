#pragma once

#include <string>
#include <vector>

// How page millimetres become device pixels: on a screen (the editor's view
// owns one, every preview its own) and on a printer (each print job its own).

// The screen patterns of the border and line styles, one per style index:
// one character per pixel across the band, '1' inked and '0' blank, from the
// outer edge inward. They depend on the resolution and zoom of the mapping
// that holds them (RescaleBorders builds them).
struct ScreenPatterns {
    std::vector<std::string> PageBorders;
    std::vector<std::string> ObjectBorders;
    std::vector<std::string> Lines;
};

// The pattern of style `index` in one family; empty for an index without one.
const std::string& PatternAt(const std::vector<std::string>& family, int index);

struct ScreenMapping {
    // The page is drawn in the screen's device pixels: ScreenDPI is the
    // screen's logical resolution times DevicePixelRatio, so PixelsPerMM and
    // every page and buffer pixel count device pixels. The panels around the
    // page are laid out in window pixels, DevicePixelRatio device pixels each.
    double ScreenDPI = 96;
    double DevicePixelRatio = 1;
    double Zoom = 1;
    double PixelsPerMM = 96 / 25.4;
    double MMPerPixel = 25.4 / 96;
    double ViewOriginX = 0; // page mm at the left edge of the visible part
    double ViewOriginY = 0;
    // Device pixels: the page area as drawn, the visible part of the page
    // (PageBuffer has its size) and its place in the page area.
    int VisibleWidth = 0;
    int VisibleHeight = 0;
    int PageAreaWidth = 0;
    int PageAreaHeight = 0;
    int PageOffsetX = 0; // centring gap inside the page area
    int PageOffsetY = 0;
    // Window pixels: the panels left of and above the page area.
    int ToolPanelWidth = 0;
    int ToolBarHeight = 0;
    int RulerWidth = 0;
    int RulerHeight = 0;
    // The border and line patterns at this resolution and zoom.
    ScreenPatterns Patterns;

    // Recomputes PixelsPerMM and MMPerPixel.
    void SetZoom(double zoom);
    // A screen of `dpi` device pixels per inch, one device pixel per window pixel.
    void SetScreenDPI(double dpi);
    // A screen of `logicalDPI` window pixels per inch with `ratio` device
    // pixels per window pixel.
    void SetScreen(double logicalDPI, double ratio);
    // Window pixels per inch.
    double WindowDPI() const { return ScreenDPI / DevicePixelRatio; }

    // Window position of the page area's top-left corner.
    int PageAreaLeft() const { return ToolPanelWidth + RulerWidth; }
    int PageAreaTop() const { return ToolBarHeight + RulerHeight; }
    // The view origin in page pixels (buffer pixel 0).
    int OriginPixelX() const;
    int OriginPixelY() const;
    // Device pixels across a sizing handle: five window pixels.
    int HandleSize() const;
};

struct PrinterMapping {
    int PrinterDPIX = 300;
    int PrinterDPIY = 300;
    double PrinterPixelsPerMMX = 300 / 25.4;
    double PrinterPixelsPerMMY = 300 / 25.4;
    double PrinterMMPerPixelX = 25.4 / 300;
    double PrinterMMPerPixelY = 25.4 / 300;
    int PhysicalWidth = 0;
    int PhysicalHeight = 0;
    int PhysicalOffsetX = 0;
    int PhysicalOffsetY = 0;

    void SetResolution(int dpiX, int dpiY);
    // Printer pixels per 1/300 inch, at least one.
    int DotsX() const { return PrinterDPIX / 300 > 0 ? PrinterDPIX / 300 : 1; }
    int DotsY() const { return PrinterDPIY / 300 > 0 ? PrinterDPIY / 300 : 1; }
};
