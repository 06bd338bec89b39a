#include "render/KindTable.h"

#include "RenderFixture.h"
#include "render/ObjectDrawing.h"
#include "render/PrintDrawing.h"

// What each kind is comes from its table entries, never from the order of
// the codes: every kind the document knows is drawn and printed, and a code
// no kind has (a damaged file) is no shape, never placed, drawn or found.

namespace {

using KindTable = RenderTest;

TEST_F(KindTable, EveryKindIsDrawnAndPrintedAndSelectableKindsAreFound) {
    for (const KindTraits& kind : ObjectKinds) {
        EXPECT_EQ(&KindTraitsOf(kind.Code), &kind) << "one entry per code: " << kind.Code;
        const KindRendering* drawing = RenderingOf(kind.Code);
        ASSERT_NE(drawing, nullptr) << kind.Code;
        EXPECT_TRUE(drawing->Draw && drawing->Print) << kind.Code;
        EXPECT_EQ(drawing->Hit != nullptr, !kind.Decoration) << kind.Code;
    }
}

TEST_F(KindTable, ACodeNoKindHasIsNeitherShapeNorDrawn) {
    for (int code : {-1, 7, 99, 103}) {
        EXPECT_FALSE(IsShape(code)) << code;
        EXPECT_FALSE(IsDecoration(code)) << code;
        EXPECT_EQ(KindTraitsOf(code).Placement, PlacementRule::None) << code;
        EXPECT_EQ(RenderingOf(code), nullptr) << code;

        TAlbumObject& o = AddBox(code, 1, 1, 2, 2);
        auto buffer = Buffer();
        Draw(o, *buffer, Map);
        EXPECT_TRUE(InkBox(*buffer, {0, 0, 400, 300}).IsEmpty()) << code;
        EXPECT_FALSE(HitTest(o, {15, 15}, PixelRectOf(o, Map))) << code;
        auto sheet = platform::Canvas::CreateBitmap(100, 100, 300);
        Print(o, *sheet, PrinterMapping{});
        EXPECT_TRUE(InkBox(*sheet, {0, 0, 100, 100}).IsEmpty()) << code;
    }
}

} // namespace
