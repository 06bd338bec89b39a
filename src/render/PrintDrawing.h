#pragma once

#include "core/DeviceMapping.h"
#include "platform/Canvas.h"
#include "render/RenderContext.h"

class TAlbumObject;

// Drawing page objects straight onto the printer canvas at the printer's
// resolution (the job's PrinterMapping), with no intermediate bitmap: every length is
// converted with the printer's own pixels per millimetre, and bands are
// built from the band codes at 1/300-inch dots rather than from the screen
// patterns. The object's layout is measured again at that resolution.

// Draws one object of any kind; DeviceRendering is set meanwhile. Nothing
// is drawn while the album has met a fatal error.
void Print(TAlbumObject& object, platform::Canvas& canvas, const PrinterMapping& mapping);

// The steps of a printed shape, with PrintRect current.
void PrintPicture(TAlbumObject& object, const RenderContext& context);
void PrintTextBlocks(const TAlbumObject& object, const RenderContext& context);
void PrintBorder(const TAlbumObject& object, const RenderContext& context);
// Fills the space between the frame and the picture with the fill colour.
void PrintFrameFill(const TAlbumObject& object, const RenderContext& context);

// The object's outer box in printer pixels, far edges rounded from
// position plus size, moved by the unprintable margin.
platform::Rect PrintRectOf(const TAlbumObject& object, const PrinterMapping& mapping);

// The pen width of a hairline: (dpi div 300) x (Hairline + 1) pixels, 0 on
// printers below 300 dpi (their thinnest line).
int HairlineWidth(const PrinterMapping& mapping);
