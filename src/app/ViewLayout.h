#pragma once

#include "core/DeviceMapping.h"

#include <string>

// How the page view is scaled and laid out inside the main window, and how
// its origin moves. Widget-free, so every rule can be checked directly. The
// layout is worked out in window pixels; the results land in the page
// view's screen mapping in the device pixels the page is drawn in.

enum FitModeCode { fmFitPage = 1, fmFitWidth = 2, fmExplicitZoom = 4 };

// The window around the page view, in pixels.
struct ViewFrame {
    int ClientWidth = 0;
    int ClientHeight = 0;
    int StatusBarHeight = 0;
    int VScrollBarWidth = 17; // thickness of the vertical scroll panel when shown
    int HScrollBarHeight = 17;
    int ThumbWidth = 0;
    int ThumbHeight = 0;
};

struct ViewState {
    int FitMode = fmFitPage;
    // Window pixels: the page area, the visible part of the page and its
    // centring gap, as laid out.
    int PageAreaWidth = 0;
    int PageAreaHeight = 0;
    int VisibleWidth = 0;
    int VisibleHeight = 0;
    int PageOffsetX = 0;
    int PageOffsetY = 0;
    int VScrollWidth = 0; // 0 while the panel is hidden
    int HScrollHeight = 0;
    int FullPageWidth = 0; // window pixels
    int FullPageHeight = 0;
    double VisibleWidthMM = 0;
    double VisibleHeightMM = 0;
    double ScrollStepX = 1;
    double ScrollStepY = 1;
    int ThumbPageWidth = 0; // window pixels
    int ThumbPageHeight = 0;
    double ThumbPixelsPerMM = 0;
};

// Fits, zooms and clamps the view of a page of w x h mm into the frame.
// Sets Zoom and, in device pixels, the visible size, the page area and the
// offsets of `mapping`: the whole page as many device pixels as the screen
// resolution gives it, at most the room the window layout grants.
void LayoutPageView(ViewState& view, const ViewFrame& frame, ScreenMapping& mapping, double w,
                    double h);

// The zoom steps of the tool buttons.
extern const double ZoomLadder[9];
double ZoomStepIn(double zoom);
double ZoomStepOut(double zoom);
// A percentage typed into the custom zoom box: the new zoom, or `current`
// when the text is not a number between 25 and 300.
double CustomZoom(const std::string& text, double current);
// "67%" for 0.67.
std::string ZoomLabel(double zoom);

enum class ScrollCommand {
    Left,
    Right,
    Up,
    Down,
    PageLeft,
    PageRight,
    PageUp,
    PageDown,
    HomeLeft,
    HomeRight,
    HomeUp,
    HomeDown
};
// Moves the view origin of `mapping`; false when it already stood at the limit.
bool ScrollView(const ViewState& view, ScreenMapping& mapping, ScrollCommand command, double w,
                double h);

// Centres the view on page point (x, y) within the page, rounded to hundredths.
void CentreViewOn(const ViewState& view, ScreenMapping& mapping, double x, double y, double w,
                  double h);
