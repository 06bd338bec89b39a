/*
 * Tests two behaviours of album objects: how they paint their selection handles and how they load
 * their picture. The handle tests paint onto a new bitmap canvas through the fixture's Map. They
 * then check single pixels against the anchor colours in Settings, or count squares with
 * HandleCount. The picture tests check the LoadImage cache, which is keyed on CachedImage and
 * cleared by SetImagePath. They also check reading a picture from the album's package file at
 * PackageOffset/PackageLength, where ScramblePictureHead has scrambled the picture's first bytes.
 */
#include "DocumentFixture.h"
#include "core/TextFile.h"
#include "document/PicturePackage.h"
#include "platform/Canvas.h"

#include <filesystem>
#include <utility>

namespace {

using HandlesTest = DocumentTest;

// Counts the 5 x 5 handle squares by their top-left pixels.
int HandleCount(const platform::Canvas& c, ColorRef ink) {
    // A pixel counts when it has the ink colour and neither its left nor its upper neighbour does,
    // so each solid square yields one pixel; squares that touch or overlap are counted as one.
    int n = 0;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            if (c.Pixel(x, y) == ink && (x == 0 || c.Pixel(x - 1, y) != ink) &&
                (y == 0 || c.Pixel(x, y - 1) != ink))
                ++n;
    return n;
}

TEST_F(HandlesTest, EightHandlesAroundTheOuterBoxInBufferPixelsWithTheirOwnPenAndBrush) {
    Settings.AnchorColor = RGB(0, 0, 255);
    Settings.AnchorFill = RGB(0, 255, 0);
    auto o = TAlbumObject::Create(okLine);
    o->SetOuterLeft(10);
    o->SetOuterTop(10);
    o->SetOuterWidth(20);
    o->SetOuterHeight(10);
    Map.ViewOriginX = 5; // the buffer starts 5 mm into the page
    auto canvas = platform::Canvas::CreateBitmap(200, 100);
    // What the last object drawn may leave on the canvas changes nothing.
    canvas->SetPenWidth(3);
    canvas->SetBrushStyle(platform::BrushStyle::Clear);
    o->PaintHandles(*canvas, Map);
    const platform::Rect box = PixelRectOf(*o, Map);
    // PixelRectOf gives the box without the view origin, so the 5 mm origin, rounded up to whole
    // pixels, is taken off to find the handle in buffer pixels.
    const int left = box.Left - RoundUp(5 * Map.PixelsPerMM), top = box.Top;
    EXPECT_EQ(canvas->Pixel(left, top), Settings.AnchorColor);         // outline
    EXPECT_EQ(canvas->Pixel(left + 2, top + 2), Settings.AnchorFill);  // fill
    EXPECT_EQ(canvas->Pixel(left + 4, top + 4), Settings.AnchorColor); // both end pixels covered
    // The square covers offsets 0 to 4, so offset 5 is already outside it and keeps the bitmap's
    // white.
    EXPECT_EQ(canvas->Pixel(left + 5, top + 5), clWhite);
    EXPECT_EQ(HandleCount(*canvas, Settings.AnchorColor), 8);
}

TEST_F(HandlesTest, HandlesKeepTheirSizeOnScreenAtEveryDevicePixelRatio) {
    Settings.AnchorColor = RGB(0, 0, 255);
    Settings.AnchorFill = RGB(0, 255, 0);
    // Each device pixel ratio is paired with the handle edge length, in device pixels, that the
    // asserts expect at that ratio.
    for (const auto& [ratio, size] : {std::pair{1.25, 6}, std::pair{1.5, 8}, std::pair{2.0, 10}}) {
        Map.SetScreen(96, ratio);
        auto o = TAlbumObject::Create(okLine);
        o->SetOuterLeft(10);
        o->SetOuterTop(10);
        o->SetOuterWidth(20);
        o->SetOuterHeight(10);
        auto canvas = platform::Canvas::CreateBitmap(300, 200);
        o->PaintHandles(*canvas, Map);
        const platform::Rect box = PixelRectOf(*o, Map);
        const int l = box.Left, t = box.Top, r = box.Right, b = box.Bottom;
        EXPECT_EQ(HandleCount(*canvas, Settings.AnchorColor), 8) << ratio;
        // Corners flush with the object's pixels, `size` device pixels across.
        EXPECT_EQ(canvas->Pixel(l + size - 1, t + size - 1), Settings.AnchorColor) << ratio;
        EXPECT_EQ(canvas->Pixel(l + size, t + size), clWhite) << ratio;
        // The bottom-right square ends at r-1 and begins at r-size, so the box's Right and Bottom
        // edges are exclusive.
        EXPECT_EQ(canvas->Pixel(r - size, b - size), Settings.AnchorColor) << ratio;
        EXPECT_EQ(canvas->Pixel(r - size - 1, b - size - 1), clWhite) << ratio;
        EXPECT_EQ(canvas->Pixel(r - 1, b - 1), Settings.AnchorColor) << ratio;
        // The middle handles centred on the sides.
        const int mx = l + (r - l) / 2 - (size + 1) / 2;
        EXPECT_EQ(canvas->Pixel(mx, t), Settings.AnchorColor) << ratio;
        EXPECT_EQ(canvas->Pixel(mx - 1, t), clWhite) << ratio;
    }
}

TEST_F(HandlesTest, ATinyObjectShowsNoHandlesAndANarrowOneFewer) {
    auto canvas = platform::Canvas::CreateBitmap(100, 100);
    auto o = TAlbumObject::Create(okLine);
    o->SetOuterLeft(5);
    o->SetOuterTop(5);
    o->SetOuterWidth(1); // under five pixels
    o->SetOuterHeight(10);
    o->PaintHandles(*canvas, Map);
    EXPECT_EQ(HandleCount(*canvas, Settings.AnchorColor), 0);

    // The canvas is not cleared between the two paints, but the first paint drew nothing. The
    // three handles on each row overlap here, so HandleCount sees one square per row, giving 3.
    o->SetOuterWidth(1.5); // six pixels: right and middle columns fall on the first
    o->PaintHandles(*canvas, Map);
    EXPECT_EQ(HandleCount(*canvas, Settings.AnchorColor), 3);
}

// A page border edge paints no handles even with a 10 x 10 box, which is large enough to show them
// on other kinds.
TEST_F(HandlesTest, DecorationsNeverShowHandles) {
    auto canvas = platform::Canvas::CreateBitmap(100, 100);
    auto edge = TAlbumObject::Create(okPageBorderEdge);
    edge->SetOuterLeft(1);
    edge->SetOuterTop(1);
    edge->SetOuterWidth(10);
    edge->SetOuterHeight(10);
    edge->PaintHandles(*canvas, Map);
    EXPECT_EQ(HandleCount(*canvas, Settings.AnchorColor), 0);
}

using PictureCacheTest = DocumentTest;

// LoadImage stores the file's bytes in ImageData and the path in CachedImage, and a later load of
// the same path keeps the cached bytes even after the file changes.
TEST_F(PictureCacheTest, ReadsTheFileOnceAndForgetsAMissingOne) {
    const std::string path = work.file("stamp.bmp");
    WriteFileBytes(path, "BM-first");
    auto o = TAlbumObject::Create(okRectangle);
    o->LoadImage(path);
    EXPECT_EQ(o->ImageData, "BM-first");
    EXPECT_EQ(o->CachedImage, path);
    WriteFileBytes(path, "BM-second");
    o->LoadImage(path);
    EXPECT_EQ(o->ImageData, "BM-first"); // cached

    o->SetImagePath(path); // a new path drops the cache
    EXPECT_TRUE(o->ImageData.empty());
    o->LoadImage(path);
    EXPECT_EQ(o->ImageData, "BM-second");

    // A path that cannot be read is still kept in ImagePath, but both the data and the cache are
    // emptied.
    o->LoadImage(work.file("gone.bmp"));
    EXPECT_EQ(o->ImagePath, work.file("gone.bmp"));
    EXPECT_TRUE(o->ImageData.empty() && o->CachedImage.empty());

    o->LoadImage(work.path()); // a folder is not a picture
    EXPECT_TRUE(o->ImageData.empty() && o->CachedImage.empty());

    o->LoadImage(path);
    // An empty path empties ImagePath as well as the data and the cache.
    o->LoadImage("");
    EXPECT_TRUE(o->ImageData.empty() && o->CachedImage.empty() && o->ImagePath.empty());
}

TEST_F(PictureCacheTest, PackagedPicturesAreUnscrambledAndTrustedOnlyInsideThePackage) {
    Album.AlbumFolder = work.path() + "/";
    Album.AlbumName = "album";
    // Sixty bytes cycling A to Z, longer than the 40 bytes ScramblePictureHead changes, so the
    // part after the head is stored as it is.
    std::string picture(60, '\0');
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<char>('A' + i % 26);
    std::string stored = picture;
    ScramblePictureHead(stored);
    ASSERT_NE(stored.substr(0, 40), picture.substr(0, 40));
    EXPECT_EQ(stored.substr(40), picture.substr(40));
    WriteFileBytes(Album.PackagePath(), "MXIF" + stored);

    auto o = TAlbumObject::Create(okRectangle);
    // The package starts with its four-byte MXIF header, so the picture begins at offset 4. With a
    // nonzero length, the picture comes from the package and the nonexistent "elsewhere.bmp" is
    // never needed.
    o->PackageOffset = 4;
    o->PackageLength = 60;
    o->LoadImage("elsewhere.bmp");
    EXPECT_EQ(o->ImageData, picture);
    EXPECT_EQ(o->PackageOffset, 4);

    // A package written anew (a rebuild, another copy put in its place) is
    // read again even where the reference stays the same.
    std::string other = picture;
    // Byte 50 lies past the scrambled head, so the changed picture differs in the stored file too.
    other[50] = '#';
    std::string otherStored = other;
    ScramblePictureHead(otherStored);
    const std::string replacement = Album.PackagePath() + ".new";
    WriteFileBytes(replacement, "MXIF" + otherStored);
    std::filesystem::rename(replacement, Album.PackagePath());
    LookAtPicturesAfresh();
    o->LoadImage("elsewhere.bmp");
    EXPECT_EQ(o->ImageData, other);

    struct Bad {
        int offset, length;
    } bad[] = {{4, 61}, {65, 1}, {2, 10}, {4, -1}, {4, 0}, {2147483647, 2}};
    for (auto [offset, length] : bad) {
        o->PackageOffset = offset;
        o->PackageLength = length;
        o->LoadImage("elsewhere.bmp");
        EXPECT_TRUE(o->ImageData.empty()) << offset << "," << length;
        // Each rejected reference is reset to 0/0 as well as leaving ImageData empty.
        EXPECT_EQ(o->PackageOffset, 0);
        EXPECT_EQ(o->PackageLength, 0);
    }
}

TEST_F(PictureCacheTest, AShortPictureIsScrambledOverItsWholeLength) {
    std::string bytes = "BM12";
    ScramblePictureHead(bytes);
    // Although these four bytes are shorter than the 40-byte head, they still change. Applying the
    // scramble twice gives them back, so the function undoes itself.
    EXPECT_NE(bytes, "BM12");
    ScramblePictureHead(bytes);
    EXPECT_EQ(bytes, "BM12");
}

} // namespace
