#include "render/PrintDrawing.h"

#include "RenderFixture.h"

#include <algorithm>

// Objects drawn for the printer: every length at the printer's own
// resolution, bands from the band codes at 1/300-inch dots.

namespace {

class PrintDrawing : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Printer(600);
    }
    void Printer(int dpi) {
        printer.SetResolution(dpi, dpi);
        sheet = platform::Canvas::CreateBitmap(dpi * 2, dpi * 2, dpi); // two inches square
    }
    // The object's PrintRect row through its middle, from its left edge.
    std::string MiddleRow(const TAlbumObject& o, int length) {
        const platform::Rect& r = o.PrintRect;
        return Row(*sheet, (r.Top + r.Bottom) / 2, r.Left, r.Left + length);
    }

    PrinterMapping printer;
    std::unique_ptr<platform::Canvas> sheet;
};

TEST_F(PrintDrawing, HairlineOutlineGrowsWithTheResolutionAndTheSetting) {
    struct Case {
        int dpi, hairline, width;
    } cases[] = {{600, 1, 4}, {600, 0, 2}, {360, 0, 1}, {1200, 0, 4}};
    for (const Case& c : cases) {
        Printer(c.dpi);
        Settings.Hairline = c.hairline;
        TAlbumObject& o = AddShape(okRectangle, 5, 5, 20, 20);
        Print(o, *sheet, printer);
        // One run of ink across the frame's left edge pixel.
        const int y = (o.PrintRect.Top + o.PrintRect.Bottom) / 2;
        const std::string around = Row(*sheet, y, o.PrintRect.Left - 4, o.PrintRect.Left + 5);
        const size_t first = around.find('#');
        ASSERT_NE(first, std::string::npos) << c.dpi << " dpi";
        EXPECT_EQ(around.find('.', first) - first, static_cast<size_t>(c.width));
        EXPECT_EQ(std::count(around.begin(), around.end(), '#'), c.width)
            << c.dpi << " dpi, hairline " << c.hairline << ": " << around;
        Album.PageObjects.clear();
    }
}

// However wide the hairline, every figure's line and fill lie inside its
// frame: the ink covers the frame's pixels and not one more, so the mount
// measures its size outside its line.
TEST_F(PrintDrawing, OutlinesAndFillsKeepInsideTheFrame) {
    // 40 x 30 mm is 472.44 x 354.33 pixels at 300 dpi and 944.88 x 708.66
    // at 600; the slanted shapes take odd extents.
    struct Size {
        int dpi, w, h, slantedW, slantedH;
    } sizes[] = {{300, 472, 354, 473, 355}, {600, 945, 709, 945, 709}};
    Settings.Hairline = 1;
    for (const Size& size : sizes)
        for (int kind : {okRectangle, okDiamond, okTriangle, okInvertedTriangle, okCircle})
            for (ColorRef fill : {clWhite, clBlue}) {
                Printer(size.dpi);
                Album.PageObjects.clear();
                TAlbumObject& o = AddShape(kind, 5, 5, 40, 30, 0, fill);
                Print(o, *sheet, printer);
                const bool slanted = kind != okRectangle && kind != okCircle;
                const platform::Rect ink = InkBox(*sheet, {0, 0, sheet->Width(), sheet->Height()});
                const platform::Rect frame{o.PrintRect.Left, o.PrintRect.Top,
                                           o.PrintRect.Left + (slanted ? size.slantedW : size.w),
                                           o.PrintRect.Top + (slanted ? size.slantedH : size.h)};
                EXPECT_EQ(ink, frame) << "kind " << kind << " at " << size.dpi << " dpi, fill "
                                      << (fill == clWhite ? "none" : "blue");
            }
    // The rectangle's line is the whole hairline wide, inward from the edge.
    Printer(600);
    Album.PageObjects.clear();
    TAlbumObject& mount = AddShape(okRectangle, 5, 5, 40, 30);
    Print(mount, *sheet, printer);
    EXPECT_EQ(MiddleRow(mount, 6), "####..");
}

TEST_F(PrintDrawing, BandsAreTheStyleGroupsInDotsOfThePrinter) {
    ObjectStyle(1, "S02B01S01", "1");
    TAlbumObject& mount = AddShape(okRectangle, 5, 5, 20, 20, 1);
    Print(mount, *sheet, printer);
    EXPECT_EQ(MiddleRow(mount, 9), "####..##.");

    // A page border band counts every dot (Weight + 2) times.
    Settings.PageBorderStyles[2].Edge = "S02B01S01";
    Settings.PageBorderStyles[2].Corner = "R";
    Settings.PageBorderCount = 3;
    Album.PageDesc.Border.Style = 2;
    Album.PageDesc.Border.Color = clBlack;
    Album.PageDesc.Weight = 1;
    TAlbumObject& left = AddBox(okPageBorderEdge, 30, 5, 5, 20);
    left.SubKind = 4;
    Print(left, *sheet, printer);
    EXPECT_EQ(MiddleRow(left, 25),
              std::string(12, '#') + std::string(6, '.') + std::string(6, '#') + ".");
}

TEST_F(PrintDrawing, SlantedShapesGetAnApexPixel) {
    Printer(300); // one-pixel hairline
    // 17.02 x 8.47 mm is 201 x 100 pixels at 300 dpi: the even height
    // becomes 101 so that the side corners lie on a pixel row.
    TAlbumObject& diamond = AddShape(okDiamond, 10, 10, 17.02, 8.47, 0, clRed);
    Print(diamond, *sheet, printer);
    const platform::Rect ink = InkBox(*sheet, {0, 0, sheet->Width(), sheet->Height()});
    EXPECT_EQ(ink.Width(), 201);
    EXPECT_EQ(ink.Height(), 101);
    EXPECT_EQ(ink.Left, diamond.PrintRect.Left);
}

TEST_F(PrintDrawing, FillPrintsInsideTheFigureOnly) {
    Printer(300);
    TAlbumObject& circle = AddShape(okCircle, 10, 10, 20, 20, 0, clBlue);
    Print(circle, *sheet, printer);
    const platform::Rect& r = circle.PrintRect;
    EXPECT_EQ(sheet->Pixel(r.Left + 1, r.Top + 1), clWhite); // the box's corner
    EXPECT_EQ(sheet->Pixel((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2), clBlue);
}

TEST_F(PrintDrawing, LinesPrintInTheDefaultLineColour) {
    Settings.LineStyles[1].Edge = "S01B01S01";
    Settings.LineStyleCount = 2;
    Settings.LineColor = clBlue;
    TAlbumObject& line = AddBox(okLine, 5, 5, 30, 2);
    line.BorderRec.Color = clRed;
    line.BorderRec.Style = 1;
    line.SubKind = lsHorizontal;
    Print(line, *sheet, printer);
    const platform::Rect& r = line.PrintRect;
    // Dots of 1/300 inch are two pixels at 600 dpi.
    EXPECT_EQ(Column(*sheet, (r.Left + r.Right) / 2, r.Top, r.Top + 7), "bb..bb.");
}

TEST_F(PrintDrawing, FarEdgesAreRoundedFromPositionPlusSize) {
    printer.PhysicalOffsetX = 50;
    printer.PhysicalOffsetY = 40;
    TAlbumObject& o = AddBox(okRectangle, 10.02, 10.02, 10.02, 10.02);
    const platform::Rect r = PrintRectOf(o, printer);
    // 10.02 mm is 236.69 pixels at 600 dpi, 20.04 mm 473.39.
    EXPECT_EQ(r.Left, 237 - 50);
    EXPECT_EQ(r.Right, 473 - 50);
    EXPECT_EQ(r.Top, 237 - 40);
    EXPECT_EQ(r.Bottom, 473 - 40);
    EXPECT_FALSE(DeviceRendering);
}

} // namespace
