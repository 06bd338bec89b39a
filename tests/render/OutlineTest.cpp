/*
 * Checks HitTest against each kind's figure in a fixed 10 x 10 pixel box. Also checks
 * DrawThumbnail, which draws shapes at a given pixels-per-millimetre scale and leaves lines and
 * too-thin shapes out.
 */
#include "RenderFixture.h"
#include "render/ObjectDrawing.h"

// The plain figure of a shape: hit testing and the page thumbnail.

namespace {

using Outline = RenderTest;

TEST_F(Outline, HitTestFollowsTheFigure) {
    struct Case {
        int kind;
        platform::Point p;
        bool inside;
    };
    // Right and bottom edges lie outside, since (10, 5) misses the rectangle while (9, 9) hits it.
    // The line and page title cases all miss.
    const platform::Rect box{0, 0, 10, 10};
    for (const Case& c : {
             Case{okRectangle, {0, 0}, true},        Case{okRectangle, {9, 9}, true},
             Case{okRectangle, {10, 5}, false},      Case{okTextObject, {9, 0}, true},
             Case{okLine, {5, 10}, false},           Case{okDiamond, {5, 5}, true},
             Case{okDiamond, {1, 1}, false},         Case{okDiamond, {8, 8}, false},
             Case{okDiamond, {5, 8}, true},          Case{okTriangle, {5, 2}, true},
             Case{okTriangle, {1, 1}, false},        Case{okTriangle, {1, 9}, true},
             Case{okInvertedTriangle, {1, 1}, true}, Case{okInvertedTriangle, {1, 9}, false},
             Case{okInvertedTriangle, {5, 8}, true}, Case{okCircle, {5, 5}, true},
             Case{okCircle, {0, 5}, true},           Case{okCircle, {0, 0}, false},
             Case{okCircle, {9, 9}, false},          Case{okPageTitle, {5, 5}, false},
         }) {
        // Each object is made on its own, outside the album, because HitTest is handed the box
        // directly.
        auto o = TAlbumObject::Create(c.kind);
        EXPECT_EQ(HitTest(*o, c.p, box), c.inside) << c.kind << " at " << c.p.x << "," << c.p.y;
    }
}

TEST_F(Outline, ThumbnailsDrawShapesOnlyAtTheThumbnailScale) {
    auto thumb = platform::Canvas::CreateBitmap(60, 40);
    TAlbumObject& rect = AddShape(okRectangle, 10, 10, 20, 10, 0, clRed, clBlack);
    // At 0.5 pixels per millimetre, 10 to 30 mm across becomes pixels 5 to 14 and 10 to 20 mm down
    // becomes rows 5 to 9, so row 10 is blank.
    DrawThumbnail(rect, *thumb, 0.5); // (5, 5) to (14, 9)
    EXPECT_EQ(Row(*thumb, 5, 4, 16), ".##########.");
    EXPECT_EQ(Row(*thumb, 7, 4, 16), ".#rrrrrrrr#.");
    EXPECT_EQ(Row(*thumb, 10, 4, 16), "............");

    TAlbumObject& line = AddBox(okLine, 40, 10, 20, 10);
    // At 0.5 the sliver is a quarter pixel wide; together with the line it must leave the canvas
    // untouched.
    TAlbumObject& sliver = AddShape(okRectangle, 40.5, 40, 0.5, 10, 0, clRed); // under a pixel wide
    auto other = platform::Canvas::CreateBitmap(60, 40);
    DrawThumbnail(line, *other, 0.5);
    DrawThumbnail(sliver, *other, 0.5);
    EXPECT_TRUE(InkBox(*other, {0, 0, 60, 40}).IsEmpty());
}

} // namespace
