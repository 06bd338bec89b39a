/*
 * Tests ResizeObjects, ResizeTextObject and AspectRateClick, with the first object added acting as
 * the reference size. Text objects come from AddText, which fits the box to the text, so they are
 * resized through the font size. Lines keep their thickness and follow the reference only along
 * their own direction.
 */
#include "editing/Sizing.h"

#include "ArrangeFixture.h"
#include "core/DeviceMapping.h"

#include <filesystem>

namespace {

class SizingTest : public ArrangeTest {
protected:
    TAlbumObject& AddText(double left, double top, int orient, int size = 12,
                          bool selected = true) {
        // Starts as a 10 mm square; FitTextObjectBox then sizes the box to the text.
        TAlbumObject& t = Add(left, top, 10, 10, selected, -1, okTextObject);
        str_textblob blob = t.TextBlob;
        blob.Name = "Arial";
        blob.Size = size;
        blob.Text = "<Hello stamps>\t";
        blob.Orient = orient;
        t.SetTextBlob(blob);
        FitTextObjectBox(t);
        return t;
    }
    TAlbumObject& AddLine(double left, double top, bool vertical) {
        TAlbumObject& line = vertical ? Add(left, top, 5, 30, true, -1, okLine)
                                      : Add(left, top, 30, 5, true, -1, okLine);
        line.SubKind = vertical ? lsVertical : lsHorizontal;
        return line;
    }
};

TEST_F(SizingTest, SameWidthTakesTheReferenceWidthAlongEachObjectsOwnDirection) {
    Add(30, 30, 40, 20); // the reference
    TAlbumObject& shape = Add(30, 60, 15, 15);
    TAlbumObject& across = AddLine(30, 90, false);
    TAlbumObject& upright = AddLine(100, 90, true);
    TAlbumObject& sideways = AddText(30, 150, 90);
    const double sidewaysWidth = sideways.OuterWidth, sidewaysSize = sideways.TextBlob.Size;
    TAlbumObject& tooWide = Add(170, 200, 10, 10); // 40 mm would cross 190

    // For same width, the square and the horizontal line take 40, and the vertical line keeps its
    // 5 mm. The sideways text keeps both width and size, and the square at 170 is left alone.
    ResizeObjects(true);
    EXPECT_DOUBLE_EQ(shape.OuterWidth, 40);
    EXPECT_DOUBLE_EQ(shape.OuterHeight, 15);
    EXPECT_DOUBLE_EQ(across.OuterWidth, 40);
    EXPECT_DOUBLE_EQ(across.OuterHeight, 5);
    EXPECT_DOUBLE_EQ(upright.OuterWidth, 5);
    EXPECT_DOUBLE_EQ(sideways.OuterWidth, sidewaysWidth);
    EXPECT_EQ(sideways.TextBlob.Size, sidewaysSize);
    EXPECT_DOUBLE_EQ(tooWide.OuterWidth, 10);
    EXPECT_TRUE(CurrentHistory().CanUndo());

    // For same height (20), the square and the vertical line follow, while the horizontal line
    // keeps 5.
    ResizeObjects(false);
    EXPECT_DOUBLE_EQ(shape.OuterHeight, 20);
    EXPECT_DOUBLE_EQ(upright.OuterHeight, 20);
    EXPECT_DOUBLE_EQ(across.OuterHeight, 5);
}

TEST_F(SizingTest, TextTakesTheFontSizeThatFillsTheTargetAlongItsDirection) {
    TAlbumObject& ref = Add(30, 30, 60, 10);
    TAlbumObject& text = AddText(30, 60, 0, 10);
    const double before = text.OuterWidth;
    // The text must start narrower than the 60 mm reference so that its growth can be seen.
    ASSERT_LT(before, 60);
    ResizeObjects(true);
    EXPECT_GT(text.TextBlob.Size, 10);
    EXPECT_GT(text.OuterWidth, before);
    EXPECT_LE(text.OuterWidth, ref.OuterWidth);

    // Sideways text follows the height.
    TAlbumObject& up = AddText(120, 60, 90, 10);
    text.SetSelected(false);
    // Half of up's height, so same height must shrink the sideways text's size, but not below 4.
    ref.SetOuterHeight(up.OuterHeight / 2);
    ResizeObjects(false);
    EXPECT_LT(up.TextBlob.Size, 10);
    EXPECT_GE(up.TextBlob.Size, 4);
}

TEST_F(SizingTest, ResizeTextObjectRefusesWhatCannotBeMet) {
    TAlbumObject& text = AddText(30, 30, 0, 8);
    const RealRect same{30, 30, 30 + text.OuterWidth, 50};
    const RealRect tiny{30, 30, 31, 40};
    const RealRect beyond{30, 30, 300, 40};
    // ResizeTextObject returns the new size, or 0 for no change or a refused size: the same width,
    // a 1 mm box, or a box out to 300.
    EXPECT_EQ(ResizeTextObject(text, same), 0);
    EXPECT_EQ(ResizeTextObject(text, tiny), 0);   // below 4 points
    EXPECT_EQ(ResizeTextObject(text, beyond), 0); // the grown box leaves the page
    // Half the width gives a size between 4 and 8.
    const int smaller = ResizeTextObject(text, {30, 30, 30 + text.OuterWidth / 2, 40});
    EXPECT_GE(smaller, 4);
    EXPECT_LT(smaller, 8);
    EXPECT_EQ(text.TextBlob.Size, 8);                            // the object itself is not changed
    EXPECT_EQ(ResizeTextObject(*Album.PageObjects[0], tiny), 0); // not a text object

    // An empty text grows no extent; the search still ends.
    str_textblob blob = text.TextBlob;
    blob.Text.clear();
    text.SetTextBlob(blob);
    EXPECT_EQ(ResizeTextObject(text, {30, 30, 100, 40}), 0);
}

TEST_F(SizingTest, AspectFollowsThePicture) {
    // 127 x 64 pixels.
    const std::string picture = MOUNTRIX_FIXTURES_DIR "/bmpsuite/g/rgb24.bmp";
    ASSERT_TRUE(std::filesystem::exists(picture));
    TAlbumObject& shape = Add(30, 30, 40, 40);
    shape.SetImagePath(picture);
    AspectRateClick(asMakeTaller);
    // 40 × 64 / 127 ≈ 20.157, rounded to two places.
    EXPECT_DOUBLE_EQ(shape.OuterHeight, Round2(40.0 * 64 / 127));
    shape.SetOuterHeight(40);
    AspectRateClick(asMakeWider);
    // 127 × 40 / 64 = 79.375 before rounding.
    EXPECT_DOUBLE_EQ(shape.OuterWidth, Round2(127 * 40.0 / 64));
    view.Mapping().SetScreenDPI(127 * 25.4 / 50); // 50 mm for 127 pixels
    AspectRateClick(asActualSize);
    // At that screen resolution, actual size is 50 mm wide and 50 × 64 / 127 ≈ 25.2 mm high.
    EXPECT_NEAR(shape.FrameWidth, 50, 0.01);
    EXPECT_NEAR(shape.FrameHeight, 50.0 * 64 / 127, 0.01);
    EXPECT_TRUE(port.messages.empty());

    // A picture path that does not exist must produce one message naming the file.
    Add(100, 100, 20, 20).SetImagePath(work.path() + "/nothing.bmp");
    AspectRateClick(asMakeWider);
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_NE(port.messages[0].find("nothing.bmp"), std::string::npos);
}

} // namespace
