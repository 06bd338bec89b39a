#pragma once

#include "core/Records.h"
#include "platform/Canvas.h"
#include "render/RenderContext.h"

class TAlbumObject;

// Page titles: a title line and a subtitle line per slot, measured whole
// (titles are single lines) on the canvas they are drawn to.

// The wider of the two lines after token substitution, in mm (0 when a
// line's font would be smaller than a pixel), measured on the context's canvas.
double MeasureTitleWidth(const RenderContext& context, const str_title& slot);
// Both line heights plus the spacing adjustment, in mm (0 as above).
double MeasureTitleHeight(const RenderContext& context, const str_title& slot);

// Measures a title object on the context's canvas and places it in its slot
// between the margins (centre slots on the whole page in a preview), header
// titles above the top margin and footer titles below the bottom one, moved
// by the slot's vertical adjustment.
void PlaceTitle(TAlbumObject& title, const RenderContext& context);

// The slot record a title object shows (slot 0 for a damaged SubKind).
const str_title& TitleSlotOf(const TAlbumObject& title);
