#include "PrintAlbum.h"
#include "render/PreviewDrawing.h"
#include "render/PreviewGrid.h"

// The previews' cells, their page stepping and captions, and whole pages
// fitted into cells.

namespace {

TEST(PreviewGrid, CellsFillTheAreaFourPixelsIn) {
    // 808 x 608: cells of 400 x 300 pitch; the page preview's are 4 smaller.
    const PreviewGrid tiled = PreviewGrid::Make(2, 2, 808, 608, true);
    EXPECT_EQ(tiled.Cell(0), (platform::Rect{4, 4, 400, 300}));
    EXPECT_EQ(tiled.Cell(3), (platform::Rect{404, 304, 800, 600}));
    const PreviewGrid single = PreviewGrid::Make(1, 1, 808, 608, false);
    EXPECT_EQ(single.Cell(0), (platform::Rect{4, 4, 804, 604}));

    struct Hit {
        int x, y, cell;
    } hits[] = {{4, 4, 0},     {403, 4, 0},  {404, 4, 1},  {401, 302, 0}, // a gap counts before
                {700, 500, 3}, {3, 100, -1}, {805, 4, -1}, {4, 605, -1}};
    for (const Hit& h : hits)
        EXPECT_EQ(tiled.CellAt(h.x, h.y), h.cell) << h.x << "," << h.y;
}

TEST(PreviewPages, StepsAndCaptions) {
    // Tiled 3 x 2 on eight pages.
    PreviewPages pages{0, 8, 6};
    EXPECT_FALSE(pages.CanPrevSet());
    EXPECT_TRUE(pages.NextSet());
    EXPECT_EQ(pages.FirstPage, 6);
    EXPECT_EQ(PreviewCaption(2, pages), "Pages: 7 to 8 of 8");
    EXPECT_FALSE(pages.CanNextSet());
    EXPECT_TRUE(pages.NextPage());
    EXPECT_FALSE(pages.NextPage()); // at the last page
    EXPECT_TRUE(pages.PrevSet());
    EXPECT_EQ(pages.FirstPage, 1);
    EXPECT_TRUE(pages.PrevSet());
    EXPECT_EQ(pages.FirstPage, 0);
    EXPECT_TRUE(pages.End());
    EXPECT_EQ(pages.FirstPage, 7);
    EXPECT_TRUE(pages.Home());
    EXPECT_FALSE(pages.PrevPage());

    PreviewPages one{2, 8, 1};
    EXPECT_EQ(PreviewCaption(0, one), "Page 3 of 8");
    PreviewPages two{6, 8, 2};
    EXPECT_EQ(PreviewCaption(1, two), "Pages: 7 to 8 of 8");
}

TEST(PreviewPages, TypedNumbersOutsideTheAlbumChangeNothing) {
    struct Case {
        std::string text;
        bool changed;
        int first;
    } cases[] = {{"5", true, 4}, {"0", false, 2}, {"9", false, 2},
                 {"", false, 2}, {"3", false, 2}, {"8", true, 7}};
    for (const Case& c : cases) {
        PreviewPages pages{2, 8, 1};
        EXPECT_EQ(pages.Typed(c.text), c.changed) << c.text;
        EXPECT_EQ(pages.FirstPage, c.first) << c.text;
    }
}

TEST(PreviewFit, ThePageFillsTheCellWidthOrHeight) {
    // A landscape page in a portrait cell: full width, centred vertically.
    const PreviewFit landscape = FitPage(297, 210, 300, 500, 96);
    EXPECT_EQ(landscape.x, 0);
    EXPECT_EQ(landscape.y, (500 - 212) / 2); // 300 x 210 / 297 = 212.1
    EXPECT_NEAR(landscape.zoom * 96 / 25.4 * 297, 300, 1);
    // A portrait page in a wide cell: full height, centred across.
    const PreviewFit portrait = FitPage(210, 297, 600, 297, 96);
    EXPECT_EQ(portrait.y, 0);
    EXPECT_EQ(portrait.x, (600 - 210) / 2);
}

class PreviewCells : public RenderTest {
protected:
    ScriptedUserPort port;
};

TEST_F(PreviewCells, PagesAreLoadedIntoTheirCellsAndEmptyCellsStayBare) {
    MakePrintAlbum(work.path(), {"P", "L", "P"});
    const PreviewGrid grid = PreviewGrid::Make(2, 2, 408, 408, true);
    auto canvas = platform::Canvas::CreateBitmap(408, 408, 96);
    constexpr ColorRef face = RGB(212, 208, 200);
    ScreenMapping preview;
    DrawPreviewCells(*canvas, grid, 1, face, preview);
    // Pages 2 and 3 in the first two cells, each on a white sheet with its
    // mount at 10 n mm; the other cells bare.
    for (int cell = 0; cell < 2; ++cell) {
        const platform::Rect c = grid.Cell(cell);
        EXPECT_EQ(canvas->Pixel(c.Left + 10, c.Top + 10), clWhite);
        const int mountX = c.Left + static_cast<int>((cell + 2) * 10 * 200 / 100.0) + 2;
        EXPECT_EQ(canvas->Pixel(mountX, c.Top + 85), clBlack) << cell;
    }
    EXPECT_EQ(canvas->Pixel(grid.Cell(2).Left + 50, grid.Cell(2).Top + 50), face);
    EXPECT_EQ(Album.CurrentPage, 2);
}

} // namespace
