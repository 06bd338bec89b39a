#pragma once

#include "platform/Canvas.h"

#include <QImage>
#include <memory>

class QPaintDevice;

// What the Qt layers above need of a canvas: its pixels, to show a page
// buffer in a widget, and canvases on other paint devices.
namespace platform {

// The pixels of a bitmap canvas (a null image for other canvases).
const QImage& CanvasImage(const Canvas& canvas);

// A canvas drawing on `device` (a QPrinter, a QPdfWriter, ...), at the
// device's own resolution. The painter stays open until the canvas goes;
// for a printer that is the end of the document. Null when the device
// cannot be painted on.
std::unique_ptr<Canvas> CreateDeviceCanvas(QPaintDevice& device);

} // namespace platform
