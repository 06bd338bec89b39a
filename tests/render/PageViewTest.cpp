#include "RenderFixture.h"
#include "platform/QtCanvas.h"
#include "render/ObjectDrawing.h"

// The page view: painting the page area, keeping PageBuffer, and redrawing
// what an edit touched.

namespace {

class RecordingSink : public PageViewSink {
public:
    void ShowBuffer(const platform::Rect& r) override { shown.push_back(r); }
    void SetBusy(bool busy) override { busyCalls.push_back(busy); }
    std::vector<platform::Rect> shown;
    std::vector<bool> busyCalls;
};

class PageViewTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Settings.BackDrop = clBlue;
        Settings.AnchorColor = clRed;
        // A 40 x 30 page window centred in a 60 x 50 page area, 10 px/mm.
        View(254, 1, 40, 30);
        Map.PageAreaWidth = 60;
        Map.PageAreaHeight = 50;
        Map.PageOffsetX = Map.PageOffsetY = 10;
        view.Mapping() = Map;
        view.ResizeBuffer(40, 30);
    }

    std::unique_ptr<platform::Canvas> Target() { return platform::Canvas::CreateBitmap(60, 50); }
    void PaintAll(platform::Canvas& target, bool handles = true) {
        view.FormPaint(target, {0, 0, 60, 50}, handles);
    }

    RecordingSink sink;
    TPageView view{&sink};
};

TEST_F(PageViewTest, BackdropBandsAndEdgeLinesFrameThePage) {
    auto target = Target();
    PaintAll(*target);
    const std::string band(9, 'b');
    EXPECT_EQ(Row(*target, 25, 0, 60), band + "#" + std::string(40, '.') + "#" + band);
    EXPECT_EQ(Column(*target, 30, 0, 50), band + "#" + std::string(30, '.') + "#" + band);
    EXPECT_EQ(Row(*target, 9, 8, 52), "b" + std::string(42, '#') + "b");
    EXPECT_EQ(Row(*target, 40, 8, 52), "b" + std::string(42, '#') + "b");
    EXPECT_EQ(Row(*target, 3, 0, 60), std::string(60, 'b'));
    EXPECT_TRUE(sink.shown.empty());
}

TEST_F(PageViewTest, OnlyObjectsMeetingTheClipBoxAreDrawnButTheWholeBufferIsShown) {
    TAlbumObject& left = AddBox(okLine, 0.5, 1, 1, 1);  // buffer pixels 5 to 14
    TAlbumObject& right = AddBox(okLine, 2.5, 1, 1, 1); // 25 to 34
    auto target = Target();
    view.FormPaint(*target, {0, 0, 30, 50}); // up to buffer pixel 19
    EXPECT_EQ(target->Pixel(10 + 7, 20), clBlack);
    EXPECT_EQ(target->Pixel(10 + 27, 20), clWhite);
    EXPECT_TRUE(left.Visible);
    EXPECT_FALSE(right.Visible);
}

TEST_F(PageViewTest, HandlesOfSelectedObjectsOnlyWhenAsked) {
    TAlbumObject& o = AddBox(okLine, 1, 1, 2, 1.5);
    o.SetSelected(true);
    auto plain = Target(), edited = Target();
    PaintAll(*plain, false);
    EXPECT_EQ(plain->Pixel(10 + 10 + 2, 10 + 10 + 2), clWhite);
    view.SpoilBackDrop();
    PaintAll(*edited, true);
    EXPECT_EQ(edited->Pixel(10 + 10, 10 + 10), clRed);
}

TEST_F(PageViewTest, NothingIsPaintedWhilePaintingIsNotAllowed) {
    AddBox(okLine, 1, 1, 2, 1);
    for (bool* flag : {&PaintSuspended, &Album.FatalError, &DeviceRendering}) {
        *flag = true;
        auto target = Target();
        PaintAll(*target);
        EXPECT_TRUE(InkBox(*target, {0, 0, 60, 50}).IsEmpty());
        *flag = false;
    }
}

TEST_F(PageViewTest, PageBufferIsWhitenedOnlyWhenTheViewGeometryChanges) {
    auto target = Target();
    PaintAll(*target);
    view.PageBuffer().SetBrushColor(clRed);
    view.PageBuffer().FillRect({0, 0, 1, 1}); // left over from earlier drawing
    PaintAll(*target);
    EXPECT_EQ(target->Pixel(10, 10), clRed);
    view.Mapping().ViewOriginX = 0.5;
    PaintAll(*target);
    EXPECT_EQ(target->Pixel(10, 10), clWhite);
    view.PageBuffer().FillRect({0, 0, 1, 1});
    view.SpoilBackDrop();
    PaintAll(*target);
    EXPECT_EQ(target->Pixel(10, 10), clWhite);
}

TEST_F(PageViewTest, PicturesShowTheBusyCursorForThePaint) {
    TAlbumObject& o = AddShape(okRectangle, 0.5, 0.5, 2, 2);
    o.ImagePath = work.file("none.bmp");
    auto target = Target();
    PaintAll(*target);
    EXPECT_EQ(sink.busyCalls, (std::vector<bool>{true, false}));
}

class RedrawTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        view.Mapping() = Map;
    }

    RecordingSink sink;
    TPageView view{&sink};
};

// A redraw paints its areas as a full paint paints them, what lies over
// and under the changed object included, and touches nothing else: a
// circle under the moved square, a diamond over it, and a selected
// rectangle whose handles reach into the square's old place.
TEST_F(RedrawTest, MarkedAreasComeOutAsAFullPaintAndNothingElseIsTouched) {
    view.ResizeBuffer(400, 300);
    AddShape(okRectangle, 1, 1, 6, 6, 0, clRed, clRed); // meets neither place
    AddShape(okCircle, 5, 5, 6, 6, 0, clBlue, clBlue);
    TAlbumObject& moved = AddShape(okRectangle, 9, 9, 6, 6, 0, clBlack, clRed);
    AddShape(okDiamond, 14, 8, 6, 6, 0, clRed, clBlue);
    AddShape(okRectangle, 13.5, 14, 6, 6, 0, clBlue, clBlack).SetSelected(true);
    moved.SetSelected(true);
    auto target = platform::Canvas::CreateBitmap(400, 300);
    view.FormPaint(*target, {0, 0, 400, 300});
    platform::Canvas& buffer = view.PageBuffer();
    buffer.SetBrushColor(clBlue);
    buffer.FillRect({0, 0, 1, 1}); // out of every area: stays

    const platform::Rect was = PixelRectOf(moved, Map);
    moved.SetOuterLeft(moved.OuterLeft + 2);
    moved.SetOuterTop(moved.OuterTop - 1);
    view.ClearRDL();
    view.RedrawArea(was);
    view.SetRedrawFlag(moved.ListIndex);
    view.RedrawList(true);
    EXPECT_EQ(buffer.Pixel(0, 0), clBlue);
    const platform::Rect both = was.United(PixelRectOf(moved, Map));
    EXPECT_EQ(sink.shown, (std::vector<platform::Rect>{
                              {both.Left, both.Top, both.Right + 1, both.Bottom + 1}}));

    buffer.SetBrushColor(clWhite);
    buffer.FillRect({0, 0, 1, 1});
    TPageView whole;
    whole.Mapping() = Map;
    whole.ResizeBuffer(400, 300);
    whole.FormPaint(*target, {0, 0, 400, 300});
    EXPECT_TRUE(platform::CanvasImage(buffer) == platform::CanvasImage(whole.PageBuffer()));
}

// A rectangle's fill hides what lies wholly under it, and the page under
// the fill needs no whitening: the area still comes out as a full paint,
// whatever the buffer held there: for a mount alone, one with a band with
// a blank stripe round its fill and one with a text above it, a circle
// wholly under the fill, a diamond reaching out from under it and a square
// over it.
TEST_F(RedrawTest, AnAreaAMountFillsComesOutAsAFullPaint) {
    const struct {
        int style;
        std::string above;
    } mounts[] = {{0, ""}, {1, ""}, {0, "Above"}};
    ObjectStyle(1, "S01B01S01", "101");
    for (const auto& [style, above] : mounts) {
        SCOPED_TRACE(style);
        SCOPED_TRACE(above);
        Album.PageObjects.clear();
        AddShape(okCircle, 12, 12, 3, 3, 0, RGB(255, 0, 0), RGB(0, 0, 255));
        AddShape(okDiamond, 8, 14, 5, 4, 0, RGB(0, 0, 255), clBlack);
        TAlbumObject& mount =
            AddShape(okRectangle, 10, 10, 12, 10, style, RGB(255, 255, 0), clBlack);
        mount.TextBlocks[0].Text = above;
        mount.TextBlocks[0].Size = 10;
        mount.Layout();
        AddShape(okRectangle, 15, 15, 2, 2, 0, RGB(255, 0, 0), RGB(0, 128, 0));
        auto target = platform::Canvas::CreateBitmap(400, 300);
        TPageView whole;
        whole.Mapping() = Map;
        whole.ResizeBuffer(400, 300);
        whole.FormPaint(*target, {0, 0, 400, 300});

        TPageView edited;
        edited.Mapping() = Map;
        edited.ResizeBuffer(400, 300);
        edited.FormPaint(*target, {0, 0, 400, 300});
        platform::Canvas& buffer = edited.PageBuffer();
        buffer.SetBrushColor(RGB(0, 255, 255)); // stale pixels all over the area
        buffer.FillRect(PixelRectOf(mount, Map));
        edited.ClearRDL();
        edited.SetRedrawFlag(mount.ListIndex);
        edited.RedrawList(true);
        EXPECT_TRUE(platform::CanvasImage(buffer) == platform::CanvasImage(whole.PageBuffer()));
    }
}

// A flag set past the object count of the last ClearRDL still counts.
TEST_F(RedrawTest, SelectedObjectsGetTheirHandlesAndFlagsFollowTheObjectCount) {
    view.ResizeBuffer(400, 300);
    Settings.AnchorColor = clRed;
    for (int i = 0; i < 1099; ++i)
        AddBox(okLine, 1 + (i % 30), 1 + (i / 30) * 0.75, 0.5, 0.5);
    view.ClearRDL();
    TAlbumObject& last = AddBox(okLine, 1 + (1099 % 30), 1 + (1099 / 30) * 0.75, 0.5, 0.5);
    view.SetRedrawFlag(last.ListIndex);
    last.SetSelected(true);
    view.RedrawList(true);
    const platform::Rect r = PixelRectOf(last, Map);
    EXPECT_EQ(view.PageBuffer().Pixel(r.Left, r.Top), clRed);
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].Left, r.Left);
}

TEST_F(RedrawTest, OnlyWhatTouchesTheVisibleWindowIsShown) {
    View(254, 1, 100, 100, 5, 5); // page pixels 50 to 149
    view.Mapping() = Map;
    view.ResizeBuffer(100, 100);
    view.BeginDrawing();
    view.AddDrawing({0, 0, 40, 40});
    view.EndDrawing();
    EXPECT_TRUE(sink.shown.empty());
    view.AddDrawing({140, 40, 170, 60}); // reaches past the window: clipped to the buffer
    view.AddDrawing({60, 60, 70, 70});
    view.EndDrawing();
    EXPECT_EQ(sink.shown, (std::vector<platform::Rect>{{10, 0, 100, 21}}));
}

} // namespace
