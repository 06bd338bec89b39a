/*
 * Maps each object kind code to its rendering functions through one fixed table, which RenderingOf
 * scans in order. Empty slots mean a kind is not placed, thumbnailed or hit-tested. Only titles
 * have a Place step, and the page border pieces and titles have neither a thumbnail nor a hit
 * test.
 */
#include "render/KindTable.h"

#include "document/ObjectKind.h"
#include "render/KindDrawing.h"
#include "render/ObjectOutline.h"
#include "render/PrintParts.h"
#include "render/Titles.h"

#include <array>

namespace {

// Adding a kind: its code in document/ObjectKind.h, then one line here.
constexpr std::array<KindRendering, 10> Kinds{{
    {okRectangle, nullptr, DrawShape, PrintShape, ThumbnailFigure, HitBox},
    {okDiamond, nullptr, DrawShape, PrintShape, ThumbnailFigure, HitFigure},
    {okTriangle, nullptr, DrawShape, PrintShape, ThumbnailFigure, HitFigure},
    {okInvertedTriangle, nullptr, DrawShape, PrintShape, ThumbnailFigure, HitFigure},
    {okCircle, nullptr, DrawShape, PrintShape, ThumbnailEllipse, HitEllipse},
    {okTextObject, nullptr, DrawTextObject, PrintTextObject, nullptr, HitBox},
    {okLine, nullptr, DrawLine, PrintLine, nullptr, HitBox},
    {okPageBorderCorner, nullptr, DrawPageCorner, PrintPageCorner, nullptr, nullptr},
    {okPageBorderEdge, nullptr, DrawPageEdge, PrintPageEdge, nullptr, nullptr},
    {okPageTitle, PlaceTitle, DrawTitle, PrintTitle, nullptr, nullptr},
}};

} // namespace

const KindRendering* RenderingOf(int kind) {
    // A linear search where the first match wins, so a code listed twice would always use its
    // first entry.
    for (const KindRendering& k : Kinds)
        if (k.Code == kind) return &k;
    return nullptr;
}
