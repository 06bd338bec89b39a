#pragma once

// How page millimetres become device pixels. One set for the editor view
// (the previews switch it for their own drawing) and one for the printer.

struct ScreenMapping {
    double ScreenDPI = 96;
    double Zoom = 1;
    double PixelsPerMM = 96 / 25.4;
    double MMPerPixel = 25.4 / 96;
    double ViewOriginX = 0;  // page mm at the left edge of the visible part
    double ViewOriginY = 0;
    int VisibleWidth = 0;  // size of the visible part; PageBuffer has it
    int VisibleHeight = 0;
    int PageAreaWidth = 0;  // the part of the window that shows the page
    int PageAreaHeight = 0;
    int PageOffsetX = 0;  // centring gap inside the page area
    int PageOffsetY = 0;
    int ToolPanelWidth = 0;
    int ToolBarHeight = 0;
    int RulerWidth = 0;
    int RulerHeight = 0;

    // Recomputes PixelsPerMM and MMPerPixel.
    void SetZoom(double zoom);
    void SetScreenDPI(double dpi);

    // Window position of the first pixel of PageBuffer.
    int PageClientLeft() const { return ToolPanelWidth + RulerWidth + PageOffsetX; }
    int PageClientTop() const { return ToolBarHeight + RulerHeight + PageOffsetY; }
    // The view origin in page pixels (buffer pixel 0).
    int OriginPixelX() const;
    int OriginPixelY() const;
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

extern ScreenMapping ScreenMap;
extern PrinterMapping PrinterMap;

// Back to the start-up values (tests call it between cases).
void ResetDeviceMapping();
