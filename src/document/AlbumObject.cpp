/*
 * Builds album objects from the settings' defaults and keeps each object's frame, outer box and
 * insets consistent as its sizes change. Outer-box setters derive the frame from the insets, frame
 * setters derive the outer box, and changes to spaces, gaps or a shape's border run Relayout,
 * which lays the object out and then recomputes the outer size. Selection changes keep the album's
 * selected count in step.
 */
#include "document/AlbumObject.h"

#include "config/Settings.h"
#include "core/BorderWidth.h"
#include "core/DeviceMapping.h"
#include "core/Rounding.h"
#include "document/AlbumState.h"
#include "document/ObjectStoredFields.h"

namespace {

// The text objects' settings with the text a new object of this kind
// starts with: the settings' own text is never a new object's, so it is
// not copied.
str_textblob NewBlob(int kind) {
    const str_textblob& s = Settings.TextObject;
    str_textblob blob{s.Size, s.Name, s.Style, s.Color, {}, s.Align, s.Orient, s.Reserved};
    // Only a text object gets placeholder text; every other kind starts with an empty blob text.
    if (kind == okTextObject) blob.Text = "<New Text Object>\t";
    return blob;
}

} // namespace

TAlbumObject::TAlbumObject(int kind)
    : Kind(kind), TextBlob(NewBlob(kind)), TextBlocks(Settings.ObjectText) {
    AboveGap = Settings.AboveGap;
    BelowGap = Settings.BelowGap;
    ImageGap = Settings.ImageGap;
    InsideGap = Settings.InsideGap;
    InsideSpace = Settings.ND_Inside;
    OutsideSpace = Settings.ND_Outside;

    // Only shapes take a border style, border colour and fill from their class's defaults; other
    // kinds keep the record's initial values.
    if (::IsShape(kind)) {
        const int c = ShapeClassOf(kind);
        BorderRec.Style = Settings.DefaultBorderStyle[c];
        BorderRec.Color = Settings.DefaultBorderColor[c];
        FillColor = Settings.DefaultFillColor[c];
    }
    // Lines look up their edge width among the line styles, every other kind among the object
    // border styles. If the width is no more than OutsideSpace, it becomes OutsideSpace: an edge
    // of 0.3 with OutsideSpace 1 gives a width of 1.
    const StyleTable& family = kind == okLine ? Settings.LineStyles : Settings.ObjectBorderStyles;
    BorderRec.Width = BorderWidthOf(StyleAt(family, BorderRec.Style).Edge);
    if (BorderRec.Width <= OutsideSpace) BorderRec.Width = OutsideSpace;
    // The new object takes the album's current object count as its list index.
    ListIndex = Album.ObjectCount;
}

std::unique_ptr<TAlbumObject> TAlbumObject::Create(int kind) {
    return std::make_unique<TAlbumObject>(kind);
}

void TAlbumObject::AssignTo(TAlbumObject& d) const {
    StoredFields(d) = StoredFields(*this);
}

void TAlbumObject::SetSelected(bool selected) {
    // Decorations can be deselected but never selected, and setting the current state returns
    // early, so the count changes only on a real change.
    if ((selected && IsDecoration(Kind)) || selected == Selected) return;
    Selected = selected;
    Album.SelectedCount += selected ? 1 : -1;
}

// Layout, then the outer size from the invariants (not rounded), then the
// pixel rectangle: what every change of a frame size, gap or space needs.
void TAlbumObject::Relayout() {
    Layout();
    // The width counts SideInset on both sides; for example, SideInset 3 and frame 40 give 46.
    OuterWidth = 2 * SideInset + FrameWidth;
    OuterHeight = TopInset + AboveHeight + FrameHeight + BottomInset + BelowHeight;
}

void TAlbumObject::SetBorderStyle(int style) {
    BorderRec.Style = style;
    // Only a shape is laid out again after a border change.
    if (!IsShape()) return;
    Relayout();
}

void TAlbumObject::SetBorder(const str_border& border) {
    BorderRec = border;
    if (!IsShape()) return;
    Relayout();
}

void TAlbumObject::SetOuterLeft(double x) {
    OuterLeft = Round2(x);
    FrameLeft = OuterLeft + SideInset;
}

void TAlbumObject::SetOuterTop(double y) {
    OuterTop = Round2(y);
    FrameTop = OuterTop + TopInset + AboveHeight;
}

// A shape's frame never becomes narrower or lower than 5 mm this way.
void TAlbumObject::SetOuterWidth(double w) {
    const double outer = Round2(w);
    if (!IsShape()) {
        OuterWidth = FrameWidth = outer;
    } else if (const double frame = outer - 2 * SideInset; frame >= 5) {
        OuterWidth = outer;
        FrameWidth = frame;
    }
}

void TAlbumObject::SetOuterHeight(double h) {
    const double outer = Round2(h);
    if (!IsShape()) {
        OuterHeight = FrameHeight = outer;
    } else if (const double frame = outer - TopInset - BottomInset - AboveHeight - BelowHeight;
               frame >= 5) {
        OuterHeight = outer;
        FrameHeight = frame;
    }
}

void TAlbumObject::SetFrameLeft(double x) {
    FrameLeft = Round2(x);
    OuterLeft = FrameLeft - SideInset;
}

void TAlbumObject::SetFrameTop(double y) {
    FrameTop = Round2(y);
    // Layout alone places the outer box around the new frame top.
    Layout();
}

void TAlbumObject::SetFrameWidth(double w) {
    FrameWidth = Round2(w);
    Relayout();
}

void TAlbumObject::SetFrameHeight(double h) {
    FrameHeight = Round2(h);
    Relayout();
}

void TAlbumObject::SetFrame(double left, double top, double width, double height) {
    FrameLeft = Round2(left);
    FrameTop = Round2(top);
    FrameWidth = Round2(width);
    FrameHeight = Round2(height);
    // The outer size is taken from the insets as they stood before this Layout.
    OuterLeft = FrameLeft - SideInset;
    OuterWidth = 2 * SideInset + FrameWidth;
    OuterHeight = TopInset + AboveHeight + FrameHeight + BottomInset + BelowHeight;
    Layout();
}

void TAlbumObject::SetFrameWidthFromPicture(double w) {
    // Adds the picture inset on both sides without laying the object out again; for example,
    // picture 30 and inset 2 give a frame of 34.
    FrameWidth = Round2(w + 2 * PictureSideInset);
}

void TAlbumObject::SetFrameHeightFromPicture(double h) {
    FrameHeight = Round2(h + PictureTopInset + PictureBottomInset);
}

void TAlbumObject::SetInsideSpace(double x) {
    InsideSpace = x;
    Relayout();
}

void TAlbumObject::SetOutsideSpace(double x) {
    OutsideSpace = x;
    Relayout();
}

void TAlbumObject::SetAboveGap(double x) {
    AboveGap = x;
    Relayout();
}

void TAlbumObject::SetBelowGap(double x) {
    BelowGap = x;
    Relayout();
}

void TAlbumObject::SetImageGap(double x) {
    ImageGap = x;
    // Only Layout runs here, not the outer-size step that Relayout adds.
    Layout();
}

platform::Rect PixelRectOf(const TAlbumObject& object, const ScreenMapping& view) {
    const double ppm = view.PixelsPerMM;
    // Left and top edges are rounded up first, then the rounded-up sizes are added: at 4 pixels
    // per mm, left 10.1 gives 41 and width 20.05 gives 81, so the right edge is 122.
    const int left = RoundUp(object.OuterLeft * ppm);
    const int top = RoundUp(object.OuterTop * ppm);
    return {left, top, left + RoundUp(object.OuterWidth * ppm),
            top + RoundUp(object.OuterHeight * ppm)};
}
