/*
 * Exercises how a mount draws its picture: clipped to the figure's shape, replaced by the
 * placeholder when the file is missing, cut short, malformed or out of the package's range,
 * redrawn when its bytes or size change, skipped when tiny, and read from its own file when too
 * large to keep in memory. Each test builds mounts through Mount (AddShape, then LoadImage, then
 * Layout), draws them into a fixture buffer with Map and compares pixels, or compares the 50 x 50
 * picture area against what a mount on gone.bmp draws; gone.bmp is never written, so that image is
 * the placeholder.
 */
#include "RenderFixture.h"
#include "core/TextFile.h"
#include "document/LargePicture.h"
#include "document/PicturePackage.h"
#include "platform/QtCanvas.h"
#include "render/ObjectDrawing.h"
#include "render/PictureCache.h"
#include "support/PlainBmp.h"

#include <QImage>

// Pictures in shapes: clipped to the figure, and the placeholder wherever
// the picture cannot be had.

namespace {

// A 16 x 16 black bitmap, used both as a file and, with its head scrambled, as a package entry.
std::string BlackBmp() {
    return PlainBmp(16, 16, Qt::black);
}

class PictureTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // Both files are written into the work directory before every test, so each test starts
        // from the black picture.
        WriteFileBytes(work.file("MISSING.BMP"), *ReadFileBytes(DataPath("MISSING.BMP")));
        WriteFileBytes(work.file("black.bmp"), BlackBmp());
    }

    // A mount whose picture fills its 5 x 5 mm frame: page pixels 10 to 59.
    TAlbumObject& Mount(int kind, const std::string& picture) {
        TAlbumObject& o = AddShape(kind, 1, 1, 5, 5, 0, clWhite, clBlue);
        o.LoadImage(picture);
        o.Layout();
        return o;
    }

    // The picture area as drawn.
    QImage Drawn(TAlbumObject& o) {
        auto buffer = Buffer();
        Draw(o, *buffer, Map);
        // The copy keeps only page pixels 10 to 59 each way, so comparisons see the picture area
        // and ignore the outline outside it.
        return platform::CanvasImage(*buffer).copy(10, 10, 50, 50);
    }
};

TEST_F(PictureTest, PicturesAreClippedToTheFigure) {
    struct Case {
        int kind;
        bool topLeft, bottomLeft, topMiddle, bottomMiddle;
    };
    // The corner pixels are outside the diamond and the circle, outside the apex side of each
    // triangle and inside the rectangle; the edge midpoints, one pixel in at y 11 and 58, are
    // inside every figure.
    for (const Case& c :
         {Case{okRectangle, true, true, true, true}, Case{okDiamond, false, false, true, true},
          Case{okTriangle, false, true, true, true},
          Case{okInvertedTriangle, true, false, true, true},
          Case{okCircle, false, false, true, true}}) {
        Album.PageObjects.clear();
        TAlbumObject& o = Mount(c.kind, work.file("black.bmp"));
        ASSERT_EQ(o.PictureWidth, 5) << c.kind;
        auto buffer = Buffer();
        Draw(o, *buffer, Map);
        auto black = [&](int x, int y) { return buffer->Pixel(x, y) == clBlack; };
        EXPECT_EQ(black(10, 10), c.topLeft) << c.kind;
        EXPECT_EQ(black(10, 59), c.bottomLeft) << c.kind;
        EXPECT_EQ(black(35, 11), c.topMiddle) << c.kind;
        EXPECT_EQ(black(35, 58), c.bottomMiddle) << c.kind;
        EXPECT_TRUE(black(35, 35)) << c.kind;
        // ImageRect is relative to the frame: 5 mm at this mapping is 50 pixels.
        EXPECT_EQ(o.ImageRect, (platform::Rect{0, 0, 50, 50})) << c.kind;
    }
}

TEST_F(PictureTest, UnreadablePicturesShowThePlaceholder) {
    // The assertion makes sure the placeholder differs from a real picture, so the equalities
    // below prove something.
    const QImage placeholder = Drawn(Mount(okRectangle, work.file("gone.bmp")));
    ASSERT_NE(placeholder, Drawn(Mount(okRectangle, work.file("black.bmp"))));

    // Half of a valid palette bitmap, plus the suite's bad bitmaps; each must draw exactly as the
    // placeholder.
    std::string good = *ReadFileBytes(FixturePath("bmpsuite/g/pal8.bmp"));
    WriteFileBytes(work.file("cut.bmp"), good.substr(0, good.size() / 2));
    std::vector<std::string> unreadable = {work.file("cut.bmp")};
    for (const char* bad : {"reallybig.bmp", "badbitssize.bmp", "shortfile.bmp", "badrle.bmp",
                            "rletopdown.bmp", "badwidth.bmp", "badplanes.bmp", "badbitcount.bmp"})
        unreadable.push_back(FixturePath(std::string("bmpsuite/b/") + bad));
    for (const std::string& path : unreadable) {
        // Clearing the page keeps each iteration to a single mount.
        Album.PageObjects.clear();
        EXPECT_EQ(Drawn(Mount(okRectangle, path)), placeholder) << path;
    }
}

TEST_F(PictureTest, PackagedPicturesAreReadFromTheImagePackage) {
    Album.AlbumName = "album";
    std::string picture = BlackBmp();
    ScramblePictureHead(picture);
    // The four-byte prefix comes first, so the picture starts at offset 4; ImagePath points
    // nowhere, so black at (10, 10) can only come from the package.
    WriteFileBytes(Album.PackagePath(), "MXIF" + picture);

    TAlbumObject& o = AddShape(okRectangle, 1, 1, 5, 5, 0, clWhite, clBlue);
    o.ImagePath = "/nowhere/stamp.bmp";
    o.PackageOffset = 4;
    o.PackageLength = static_cast<int>(picture.size());
    o.Layout();
    auto buffer = Buffer();
    Draw(o, *buffer, Map);
    EXPECT_EQ(buffer->Pixel(10, 10), clBlack);

    // A reference beyond the package drops it; the placeholder shows.
    Album.PageObjects.clear();
    TAlbumObject& broken = AddShape(okRectangle, 1, 1, 5, 5, 0, clWhite, clBlue);
    broken.ImagePath = "/nowhere/stamp.bmp";
    // Offset 4000 lies past the end of the package. Layout drops the reference, which the check on
    // PackageOffset below shows, and the mount then draws as the missing file does.
    broken.PackageOffset = 4000;
    broken.PackageLength = 10;
    broken.Layout();
    const QImage shown = Drawn(broken);
    EXPECT_EQ(broken.PackageOffset, 0);
    Album.PageObjects.clear();
    EXPECT_EQ(shown, Drawn(Mount(okRectangle, work.file("gone.bmp"))));
}

TEST_F(PictureTest, APackagedCopyThatIsNoCompleteBitmapShowsThePlaceholder) {
    // The copy lies inside the package, but its bytes end before the
    // bitmap does, or are no bitmap at all.
    Album.AlbumName = "album";
    const std::string whole = BlackBmp();
    // The package holds the first half of the bitmap followed by a bitmap-sized run of 'x' bytes;
    // copies[] names each in turn.
    std::string cut = whole.substr(0, whole.size() / 2), noise(whole.size(), 'x');
    ScramblePictureHead(cut);
    ScramblePictureHead(noise);
    WriteFileBytes(Album.PackagePath(), "MXIF" + cut + noise);
    const QImage placeholder = Drawn(Mount(okRectangle, work.file("gone.bmp")));
    struct {
        size_t offset, length;
    } copies[] = {{4, cut.size()}, {4 + cut.size(), noise.size()}};
    for (const auto& copy : copies) {
        Album.PageObjects.clear();
        TAlbumObject& o = AddShape(okRectangle, 1, 1, 5, 5, 0, clWhite, clBlue);
        o.ImagePath = "/nowhere/stamp.bmp";
        o.PackageOffset = static_cast<int>(copy.offset);
        o.PackageLength = static_cast<int>(copy.length);
        o.Layout();
        EXPECT_EQ(Drawn(o), placeholder) << copy.offset;
    }
}

TEST_F(PictureTest, ANewPictureInTheSameFileShowsAtOnceAtEverySize) {
    // Pictures are kept decoded and stretched between paints; what is kept
    // must follow the picture's bytes and the mount's size.
    TAlbumObject& o = Mount(okRectangle, work.file("black.bmp"));
    auto buffer = Buffer();
    Draw(o, *buffer, Map);
    EXPECT_EQ(buffer->Pixel(35, 35), clBlack);

    // The same path, now red: SetImagePath must reread the bytes rather than reuse the decoded
    // black.
    WriteFileBytes(work.file("black.bmp"), PlainBmp(16, 16, Qt::red));
    o.SetImagePath(work.file("black.bmp"));
    Draw(o, *buffer, Map);
    EXPECT_EQ(buffer->Pixel(35, 35), clRed);

    // A 10 mm wide frame is 100 pixels, so the ink spans 10 to 110; red at x 105 shows the picture
    // was stretched again for the new width.
    o.SetFrameWidth(10);
    auto wider = Buffer();
    Draw(o, *wider, Map);
    EXPECT_EQ(InkBox(*wider, PixelRectOf(o, Map)), (platform::Rect{10, 10, 110, 60}));
    EXPECT_EQ(wider->Pixel(105, 35), clRed);
}

TEST_F(PictureTest, APictureUnderEightPixelsIsNotDrawn) {
    TAlbumObject& o = Mount(okRectangle, work.file("black.bmp"));
    // View changes the mapping; the assertion confirms the 5 mm side now rounds up to fewer than 8
    // pixels.
    View(254, 0.12, 400, 300);
    const int side = RoundUp(5 * Map.PixelsPerMM);
    ASSERT_LT(side, 8);
    auto buffer = Buffer();
    Draw(o, *buffer, Map);
    EXPECT_EQ(o.ImageRect, (platform::Rect{0, 0, side, side}));
    // ImageRect is still laid out, but the picture is not painted, so the white fill shows.
    EXPECT_EQ(buffer->Pixel(4, 4), clWhite);
}

TEST_F(PictureTest, ALargePictureIsDrawnFromItsFileAndOneItCannotShowIsTold) {
    std::vector<std::string> told;
    SetPictureNotice([&](const std::string& text) { told.push_back(text); });
    // Larger than the bytes a mount keeps in memory.
    const int side = 2500;
    const std::string large = PlainBmp(side, side, Qt::black);
    ASSERT_GT(static_cast<long long>(large.size()), LargePictureBytes);
    WriteFileBytes(work.file("large.bmp"), large);
    // The cut copy drops its last side * 4 bytes.
    WriteFileBytes(work.file("cut-large.bmp"), large.substr(0, large.size() - side * 4));
    const QImage black = Drawn(Mount(okRectangle, work.file("black.bmp")));
    const QImage placeholder = Drawn(Mount(okRectangle, work.file("gone.bmp")));

    for (int mount = 0; mount < 3; ++mount) {
        TAlbumObject& o = Mount(okRectangle, work.file("large.bmp"));
        EXPECT_TRUE(o.ImageData.empty() && HoldsLargePicture(o));
        EXPECT_EQ(Drawn(o), black);
    }
    EXPECT_TRUE(told.empty());

    // The cut picture is drawn twice, yet the notice below appears exactly once.
    for (int repaint = 0; repaint < 2; ++repaint)
        EXPECT_EQ(Drawn(Mount(okRectangle, work.file("cut-large.bmp"))), placeholder);
    EXPECT_EQ(told, std::vector<std::string>{
                        "The picture " + work.file("cut-large.bmp") +
                        " is too large or cannot be read - it is shown as missing."});
    SetPictureNotice(nullptr);
}

} // namespace
