/*
 * Keeps the millimetre-to-pixel factors of the screen and printer mappings in step with their
 * inputs. SetScreen and SetScreenDPI end in SetZoom with the current zoom, so the zoom survives a
 * change of resolution.
 */
#include "core/DeviceMapping.h"

#include "core/Rounding.h"

#include <algorithm>
#include <cmath>

const std::string& PatternAt(const std::vector<std::string>& family, int index) {
    // A static empty string, so the returned reference stays valid for a missing index.
    static const std::string none;
    return index >= 0 && static_cast<size_t>(index) < family.size()
               ? family[static_cast<size_t>(index)]
               : none;
}

void ScreenMapping::SetZoom(double zoom) {
    Zoom = zoom;
    PixelsPerMM = ScreenDPI * Zoom / 25.4;
    MMPerPixel = 25.4 / (ScreenDPI * Zoom);
}

void ScreenMapping::SetScreenDPI(double dpi) {
    SetScreen(dpi, 1);
}

void ScreenMapping::SetScreen(double logicalDPI, double ratio) {
    DevicePixelRatio = ratio;
    ScreenDPI = logicalDPI * ratio;
    SetZoom(Zoom);
}

int ScreenMapping::OriginPixelX() const {
    return RoundUp(ViewOriginX * PixelsPerMM);
}
int ScreenMapping::OriginPixelY() const {
    return RoundUp(ViewOriginY * PixelsPerMM);
}

// A ratio of 1.5 gives floor(7.5 + 0.5) = 8; ratios below 1 count as 1, giving 5.
int ScreenMapping::HandleSize() const {
    // The same size on screen at every ratio, to the nearest device pixel.
    return static_cast<int>(std::floor(std::max(1.0, DevicePixelRatio) * 5 + 0.5));
}

void PrinterMapping::SetResolution(int dpiX, int dpiY) {
    PrinterDPIX = dpiX;
    PrinterDPIY = dpiY;
    PrinterPixelsPerMMX = dpiX / 25.4;
    PrinterPixelsPerMMY = dpiY / 25.4;
    PrinterMMPerPixelX = 25.4 / dpiX;
    PrinterMMPerPixelY = 25.4 / dpiY;
}
