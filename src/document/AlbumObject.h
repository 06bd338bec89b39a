#pragma once

#include "core/Records.h"
#include "core/TextFile.h"
#include "document/ObjectKind.h"
#include "platform/Geometry.h"

#include <array>
#include <memory>
#include <string>

namespace platform {
class Canvas;
}

// A packaged picture is drawn from memory while its package stays the
// same, and the package is looked at once for every paint, not for every
// picture: each paint, print or preview begins with this call.
void LookAtPicturesAfresh();

// Every object on an album page: the stamp mounts (shapes), text objects,
// lines and the pieces of the page decoration. A shape is a frame (where
// the picture sits) inside a border band, with up to two text blocks
// outside the band and two inside the frame; the outer box encloses it all.
// All geometry is page millimetres; PixelRectOf gives the outer box in the
// page pixels of a screen mapping.
struct ScreenMapping;

class TAlbumObject {
public:
    ColorRef FillColor = clWhite; // white means not filled
    str_border BorderRec;
    std::string ImagePath;
    int Kind = okRectangle;
    str_textblob TextBlob;
    std::array<str_text, 4> TextBlocks; // 0 above, 1 below, 2 inside, 3 over the picture
    std::string Bookmark;
    bool Dirty = false;
    bool Selected = false;
    int ListIndex = 0;
    double FrameLeft = -1;
    double FrameTop = -1;
    int PackageOffset = 0; // 0: the picture is read from ImagePath
    int PackageLength = 0;
    double OuterLeft = 0;
    double OuterTop = 0;
    double OuterWidth = 0;
    double OuterHeight = 0;
    double SideInset = 0;
    double TopInset = 0;
    double BottomInset = 0;
    bool Mark = false;
    double FrameWidth = 0;
    double FrameHeight = 0;
    double AboveHeight = 0;
    double BelowHeight = 0;
    double InsideHeight = 0;
    double OverHeight = 0;
    double PictureLeft = 0; // relative to OuterLeft
    double PictureTop = 0;  // relative to OuterTop
    double PictureWidth = 0;
    double PictureHeight = 0;
    double AboveGap = 0;
    double BelowGap = 0;
    double ImageGap = 0;
    double InsideGap = 0;
    double PictureSideInset = 0;
    double PictureTopInset = 0;
    double PictureBottomInset = 0;
    bool SelectLock = false;
    bool MoveLock = false;
    int SubKind = 0;
    double InsideSpace = 0;
    double OutsideSpace = 0;
    int GroupId = -1;
    std::string CachedImage; // path whose bytes ImageData holds
    std::string ImageData;   // the picture file's bytes
    // Where the bytes of a packaged picture in ImageData came from: drawn
    // again and again, it is read once while the package stays the same.
    struct PackagedSource {
        std::string Path;
        int Offset = 0, Length = 0;
        FileVersion Version;
        bool operator==(const PackagedSource&) const = default;
    };
    PackagedSource CachedPackage;
    bool Visible = false;
    platform::Rect ImageRect;
    platform::Rect PrintRect;

    // A new object of the given kind with the defaults of the settings.
    explicit TAlbumObject(int kind);
    static std::unique_ptr<TAlbumObject> Create(int kind);

    // Copies every stored field and the derived geometry, not the run-time
    // state (selection, marks, list index, picture cache, pixel rectangles).
    void AssignTo(TAlbumObject& dest) const;

    void SetBorderStyle(int style);
    void SetBorder(const str_border& border);
    void SetBorderColor(ColorRef color) { BorderRec.Color = color; }
    ColorRef GetBorderColor() const { return BorderRec.Color; }
    int GetBorderStyle() const { return BorderRec.Style; }
    void SetFillColor(ColorRef color) { FillColor = color; }
    void SetKind(int kind) { Kind = kind; }
    void SetSubKind(int subKind) { SubKind = subKind; }
    void SetGroupId(int id) { GroupId = id; }
    void SetBookmark(const std::string& bookmark) { Bookmark = bookmark; }
    void SetBlobText(const std::string& text) { TextBlob.Text = text; }
    void SetTextBlob(const str_textblob& blob) { TextBlob = blob; }
    void SetAboveText(const str_text& t) { TextBlocks[0] = t; }
    void SetBelowText(const str_text& t) { TextBlocks[1] = t; }
    void SetInsideText(const str_text& t) { TextBlocks[2] = t; }
    void SetOverText(const str_text& t) { TextBlocks[3] = t; }
    void SetDirty(bool dirty) { Dirty = dirty; }
    void SetListIndex(int index) { ListIndex = index; }
    void SetSelected(bool selected);

    void SetOuterLeft(double x);
    void SetOuterTop(double y);
    void SetOuterWidth(double w);
    void SetOuterHeight(double h);
    void SetFrameLeft(double x);
    void SetFrameTop(double y);
    void SetFrameWidth(double w);
    void SetFrameHeight(double h);
    // Places and sizes the frame at once, each rounded to hundredths, and
    // lays the object out once. A frame without width or height is not laid
    // out: the outer box then only takes the frame's left edge and size,
    // around the insets it had.
    void SetFrame(double left, double top, double width, double height);
    void SetFrameWidthFromPicture(double w);
    void SetFrameHeightFromPicture(double h);
    void SetInsideSpace(double x);
    void SetOutsideSpace(double x);
    void SetAboveGap(double x);
    void SetBelowGap(double x);
    void SetImageGap(double x);
    void SetInsideGap(double x) { InsideGap = x; }
    void SetImagePath(const std::string& path);
    void LoadImage(const std::string& path);

    // Recomputes the insets, text heights, outer box and picture rectangle
    // from the frame; texts are measured on a scratch canvas at 300 dpi.
    void Layout();
    // The same with the texts measured on the printer's canvas at its
    // resolution, unchecked against their room (while DeviceRendering).
    void LayoutForPrinter(platform::Canvas& printerCanvas);

    // The eight sizing handles of a selected object, in the buffer pixels
    // of the view `view` maps.
    void DrawHandles(platform::Canvas& canvas, const ScreenMapping& view, ColorRef penColor,
                     ColorRef brushColor) const;
    void PaintHandles(platform::Canvas& canvas, const ScreenMapping& view) const;

    bool IsShape() const { return ::IsShape(Kind); }
    // Whether the last layout found a text block wider than its room (the
    // text is kept as it is; the shape property dialog refuses it). Only a
    // layout for the screen checks.
    bool TextTooWide() const { return textTooWide; }

private:
    void Relayout();
    void ForgetPicture();
    void LayoutBorderInsets();
    void LayoutMeasuredOn(platform::Canvas* printerCanvas);
    void LayoutTextHeights(platform::Canvas* printerCanvas);
    void LayoutPicture();

    bool textTooWide = false;
};

// The object's outer box in the page pixels of `view`: the left and top
// edges rounded up, then the rounded-up width and height added to them.
platform::Rect PixelRectOf(const TAlbumObject& object, const ScreenMapping& view);

// Height and widest line's width of one text block in mm, measured at 300
// dots per inch on screen and at the printer's resolution while
// DeviceRendering.
struct MeasuredBlock {
    double height = 0, width = 0;
};
MeasuredBlock MeasureBlock(platform::Canvas& canvas, const str_text& text);
