#include "core/DeviceMapping.h"

#include "core/Rounding.h"

ScreenMapping ScreenMap;
PrinterMapping PrinterMap;

void ScreenMapping::SetZoom(double zoom) {
    Zoom = zoom;
    PixelsPerMM = ScreenDPI * Zoom / 25.4;
    MMPerPixel = 25.4 / (ScreenDPI * Zoom);
}

void ScreenMapping::SetScreenDPI(double dpi) {
    ScreenDPI = dpi;
    SetZoom(Zoom);
}

int ScreenMapping::OriginPixelX() const { return RoundUp(ViewOriginX * PixelsPerMM); }
int ScreenMapping::OriginPixelY() const { return RoundUp(ViewOriginY * PixelsPerMM); }

void PrinterMapping::SetResolution(int dpiX, int dpiY) {
    PrinterDPIX = dpiX;
    PrinterDPIY = dpiY;
    PrinterPixelsPerMMX = dpiX / 25.4;
    PrinterPixelsPerMMY = dpiY / 25.4;
    PrinterMMPerPixelX = 25.4 / dpiX;
    PrinterMMPerPixelY = 25.4 / dpiY;
}

void ResetDeviceMapping() {
    ScreenMap = ScreenMapping{};
    PrinterMap = PrinterMapping{};
}
