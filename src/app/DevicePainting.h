#pragma once

#include <QImage>
#include <QRect>

class QPainter;

// The page area, the rulers and the thumbnail draw their pictures in the
// screen's device pixels and show them one picture pixel to one screen
// pixel, whatever the device pixel ratio.

// Sets `painter` to draw in the device pixels of its paint device, counted
// from the device pixel nearest to the device's top-left corner (a half
// going up: where a widget's corner falls inside a device pixel), and
// returns the device pixel ratio.
double PaintInDevicePixels(QPainter& painter);

// The size in device pixels of a widget of `width` x `height` window pixels.
QSize DeviceSize(int width, int height, double ratio);

// The device pixels that a rectangle of window pixels covers, whole pixels outward.
QRect DeviceRect(const QRect& window, double ratio);
// The window pixels that cover a rectangle of device pixels, whole pixels outward.
QRect WindowRect(const QRect& device, double ratio);
