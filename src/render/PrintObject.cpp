/*
 * Draws one object on the printer. Print builds a RenderContext, sets the device-rendering flag,
 * lays the object out at printer resolution and gives the canvas its default pen and brush. It
 * then lets the kind's optional Place step run and lays out again, computes PrintRect and passes
 * the object to its kind's print function. PrintShape is that function for shapes: picture first,
 * then a hairline outline and fill, then text blocks and the border band. The file also holds the
 * millimetre-to-pixel conversions, the hairline width, EdgeRuns, and the scoped OriginAt and
 * DeviceRenderingScope.
 */
#include "config/Settings.h"
#include "core/BorderWidth.h"
#include "core/DeviceMapping.h"
#include "core/Rounding.h"
#include "document/AlbumObject.h"
#include "document/AlbumState.h"
#include "render/KindTable.h"
#include "render/PrintDrawing.h"
#include "render/PrintParts.h"
#include "render/ShapeFigure.h"

namespace {

// The interior of a shape in printer pixels, corners inclusive. The
// slanted shapes get odd extents so that their apexes fall on a pixel.
struct Interior {
    // Left, top, right and bottom, with right and bottom inclusive.
    int u = 0, t = 0, r = 0, b = 0;
};

Interior InteriorOf(const TAlbumObject& o, const platform::Rect& box, const PrinterMapping& m) {
    // Decorations take the whole box, with its exclusive far edges made inclusive.
    if (IsDecoration(o.Kind)) return {box.Left, box.Top, box.Right - 1, box.Bottom - 1};
    int dw = PrinterX(m, o.OuterWidth - o.SideInset);
    int dh = PrinterY(m, o.OuterHeight - o.BottomInset - o.BelowHeight);
    if (o.Kind == okDiamond || o.Kind == okTriangle || o.Kind == okInvertedTriangle) {
        // An even extent is made odd, so there is a middle pixel: dw 100 becomes 101, and the apex
        // lies 50 pixels from the left.
        if (dw % 2 == 0) ++dw;
        if (dh % 2 == 0) ++dh;
    }
    return {box.Left + PrinterX(m, o.SideInset), box.Top + PrinterY(m, o.TopInset + o.AboveHeight),
            box.Left + dw - 1, box.Top + dh - 1};
}

} // namespace

void PrintShape(TAlbumObject& o, const RenderContext& context) {
    platform::Canvas& canvas = context.Canvas;
    const Interior in = InteriorOf(o, o.PrintRect, context.Printer());
    // A shape with a picture gets no plain fill here; PrintPicture fills around its picture
    // instead.
    const bool filled = o.ImagePath.empty() && o.FillColor != clWhite;
    PrintPicture(o, context);
    if (o.Kind == okCircle) {
        // Style 0 has no band, so the hairline outline is drawn here with a clear brush; a styled
        // border is left to PrintBorder.
        if (o.BorderRec.Style == 0) {
            canvas.SetBrushStyle(platform::BrushStyle::Clear);
            // Ellipse takes exclusive far coordinates, so the inclusive interior edges get 1
            // added.
            canvas.Ellipse(in.u, in.t, in.r + 1, in.b + 1);
        }
        if (filled) {
            canvas.SetBrushStyle(platform::BrushStyle::Solid);
            canvas.SetBrushColor(o.FillColor);
            canvas.Ellipse(in.u, in.t, in.r + 1, in.b + 1);
        }
    } else {
        const std::vector<platform::Point> figure = ShapeFigure(o.Kind, in.u, in.t, in.r, in.b);
        if (o.BorderRec.Style == 0) {
            std::vector<platform::Point> closed = figure;
            // The first point is repeated so that Polyline also draws the closing side.
            closed.push_back(figure.front());
            canvas.Polyline(closed);
        }
        if (filled) {
            canvas.SetBrushStyle(platform::BrushStyle::Solid);
            canvas.SetBrushColor(o.FillColor);
            canvas.Polygon(figure);
        }
    }
    // Text and border come after the picture and fill so they lie on top.
    PrintTextBlocks(o, context);
    PrintBorder(o, context);
}

int PrinterX(const PrinterMapping& m, double mm) {
    // Ties go to even: 2.5 pixels rounds to 2 and 3.5 to 4.
    return static_cast<int>(RoundHalfEven(mm * m.PrinterPixelsPerMMX));
}

int PrinterY(const PrinterMapping& m, double mm) {
    return static_cast<int>(RoundHalfEven(mm * m.PrinterPixelsPerMMY));
}

int HairlineWidth(const PrinterMapping& m) {
    // The division is done first, in integers: 600 dpi with Hairline 0 gives 2 pixels, and 1200
    // dpi with Hairline 1 gives 8.
    return m.PrinterDPIX / 300 * (Settings.Hairline + 1);
}

platform::Rect PrintRectOf(const TAlbumObject& o, const PrinterMapping& m) {
    // The far edges are rounded from position plus size, so two objects that touch in millimetres
    // meet on the same printer pixel.
    const platform::Rect r{PrinterX(m, o.OuterLeft), PrinterY(m, o.OuterTop),
                           PrinterX(m, o.OuterLeft + o.OuterWidth),
                           PrinterY(m, o.OuterTop + o.OuterHeight)};
    return r.Translated(-m.PhysicalOffsetX, -m.PhysicalOffsetY);
}

std::vector<BandRun> EdgeRuns(std::string_view edge, int pixelsPerDot) {
    std::vector<BandRun> runs;
    // Each group takes 3 characters of the code; an 'S' first letter inks it, and BandUnitsAt
    // reads its dot count.
    for (size_t start = 0; start < edge.size(); start += 3)
        runs.push_back({edge[start] == 'S', BandUnitsAt(edge, start) * pixelsPerDot});
    return runs;
}

// The offset is added to the origin already in place, so nested OriginAt scopes add up and each
// restores the one before it.
OriginAt::OriginAt(platform::Canvas& c, int x, int y) : canvas(c), kept(c.ViewportOrigin()) {
    canvas.SetViewportOrigin(kept.x + x, kept.y + y);
}

// The previous value is kept, so a nested scope, such as the one in PrintTextBlocks, leaves the
// flag set for the rest of Print.
DeviceRenderingScope::DeviceRenderingScope() : kept(DeviceRendering) {
    DeviceRendering = true;
}

DeviceRenderingScope::~DeviceRenderingScope() {
    DeviceRendering = kept;
}

OriginAt::~OriginAt() {
    canvas.SetViewportOrigin(kept.x, kept.y);
}

void Print(TAlbumObject& object, platform::Canvas& canvas, const PrinterMapping& mapping) {
    if (Album.FatalError) return;
    const RenderContext context(canvas, mapping);
    DeviceRenderingScope printing;
    // The Place step works on this first layout; the layout is redone after it, so PrintRect
    // reflects whatever Place changed.
    object.LayoutForPrinter(canvas);
    canvas.SetPenStyle(platform::PenStyle::InsideFrame);
    canvas.SetPenMode(platform::PenMode::Copy);
    canvas.SetPenWidth(HairlineWidth(mapping));
    canvas.SetPenColor(object.BorderRec.Color);
    canvas.SetBrushStyle(platform::BrushStyle::Solid);
    canvas.SetBrushColor(object.FillColor);
    // An unknown kind prints nothing but still gets its PrintRect.
    const KindRendering* kind = RenderingOf(object.Kind);
    if (kind && kind->Place) {
        kind->Place(object, context);
        object.LayoutForPrinter(canvas);
    }
    object.PrintRect = PrintRectOf(object, mapping);
    if (kind) kind->Print(object, context);
    // The pen is reset, so the next object starts from the same state whatever the kind changed.
    canvas.SetPenStyle(platform::PenStyle::InsideFrame);
    canvas.SetPenWidth(1);
    canvas.SetPenMode(platform::PenMode::Copy);
}
