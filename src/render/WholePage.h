#pragma once

#include "platform/Canvas.h"

#include <memory>

class TPageView;

// The whole current page shown at a given zoom, as a headless renderer
// needs it: the same view state and the same paint as the editor's.

// Sets the view's mapping to show the whole page at `zoom` on a `dpi`
// screen, centred in a page area `margin` pixels larger on every side, and
// rebuilds the border patterns for it.
void ViewWholePage(TPageView& view, double zoom, double dpi, int margin);

// Rebuilds the page's border and titles for the view and paints the page
// area as the editor shows it, without handles.
std::unique_ptr<platform::Canvas> PaintPageArea(TPageView& view);
