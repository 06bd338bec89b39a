#pragma once

class TAlbumObject;
namespace platform {
class Canvas;
}

// Extent in mm of a text object's lines, measured at 300 dpi on screen (the
// printer's resolution while DeviceRendering): along the writing direction
// (the widest line) or across it (the stack of lines), depending on the
// orientation and `across`. `widest` receives the widest line in mm.
double MeasureTextObject(const TAlbumObject& object, platform::Canvas& canvas, bool across,
                         double& widest);
