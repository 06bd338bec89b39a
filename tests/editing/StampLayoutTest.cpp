/*
 * Checks how a stamp list becomes laid-out album pages, and how the row arranger and the list
 * import act on the open album. LayOut reads a list text with ReadStampList and hands it to
 * LayOutStampList over the current content box. The first tests compare frame positions, mount
 * shapes, row groups and summaries with positions worked out by hand. The later tests drive
 * ArrangeInRows and ImportStampList through the fixture's port: queued answers reply to the
 * questions asked, and the messages and questions it records are checked. mmUndoClick then shows
 * what one undo step takes back.
 */
#include "ArrangeFixture.h"
#include "MountShape.h"
#include "core/TextFile.h"
#include "document/PageStore.h"
#include "editing/ClipboardCommands.h"
#include "editing/RowArrange.h"
#include "editing/StampListImport.h"
#include "support/PlainBmp.h"

#include <set>

namespace {

// A picture probe that answers no for every path, so no reading in this file depends on files on
// disk.
const auto NoPictures = [](const std::string&) { return false; };

struct Frame {
    double left, top;
};

// Frame positions of the mounts of every page, in page order.
using Pages = std::vector<std::vector<Frame>>;

// Keeps only objects whose kind IsShape accepts, in the order each page holds them. A page with
// none still gets an empty entry, so page indices stay aligned with laid.Pages.
Pages FramesOf(const LaidOutList& laid) {
    Pages pages;
    for (const ObjectList& page : laid.Pages) {
        pages.emplace_back();
        for (const auto& object : page)
            if (IsShape(object->Kind))
                pages.back().push_back({object->FrameLeft, object->FrameTop});
    }
    return pages;
}

// The content area of the fixture: (20, 20) to (190, 270) mm, the mounts
// plain rectangles whose outer box is their frame unless a band is asked for.
class StampLayoutTest : public ArrangeTest {
protected:
    void SetUp() override {
        ArrangeTest::SetUp();
        Settings.DefaultBorderStyle[0] = 0;
        // Every worked position below uses this 5 mm gap. For example, three 30 mm stamps take
        // 3·30 + 2·5 = 100 mm, so the row starts at 20 + (170 − 100)/2 = 55 and the stamps sit at
        // 55, 90 and 125.
        Settings.OS_Horizontal = Settings.OS_Vertical = 5;
    }
    // Reads the text with 25 × 30 mm for stamps that give no size, no base folder and no pictures.
    // It then lays the list out with every text placed nowhere ('N'), no picture and 5 mm gaps
    // both ways. Reading problems come back in the result's Problems.
    LaidOutList LayOut(const std::string& text) {
        const StampList list = ReadStampList(text, 25, 30, {}, NoPictures);
        return LayOutStampList(list, CurrentContentBox(), MountChoices{{'N', 'N', 'N'}, false}, 5,
                               5);
    }
};

} // namespace

// The balancing case: a row holds at most four 35 mm stamps (4·35 + 3·5 = 155). Split 4 + 1, the
// first row is 100 mm high (tops of the 10 mm stamps at 110, bottom-aligned), the second starts at
// 125, and stamp 6 (130 high) starts at 140 and ends exactly at 270. Split 3 + 2, both rows would
// be 100 high, so stamp 6 would start at 230 and overflow.
TEST_F(StampLayoutTest, ListsBecomePagesOfCentredBalancedRows) {
    struct Case {
        const char* name;
        const char* list;
        int band; // border style of the mounts
        Pages frames;
        std::vector<StampListProblem> problems = {};
    };
    // Seven 28 mm stamps: a row takes at most five (5·28 + 4·5 = 160; six would need 193).
    // Balanced 4 + 3, the row of four is 127 wide and starts at 41.5, the row of three is 94 wide
    // and starts at 58, and the second row's top is 20 + 30 + 5 = 55. Two consecutive "---" make
    // one break, not a blank page. For the 120 mm rows, the second spans 145 to 265, and the third
    // would end at 390.
    const Case cases[] = {
        {"one row centred",
         "catalog,width,height\n1,30,40\n2,30,40\n3,30,40\n",
         0,
         {{{55, 20}, {90, 20}, {125, 20}}}},
        {"seven that need two rows go 4 + 3, not 5 + 2",
         "catalog,width,height\n1,28,30\n2,28,30\n3,28,30\n4,28,30\n5,28,30\n6,28,30\n7,28,30\n",
         0,
         {{{41.5, 20}, {74.5, 20}, {107.5, 20}, {140.5, 20}, {58, 55}, {91, 55}, {124, 55}}}},
        {"a page break",
         "catalog,width,height\n1,30,40\n---\n---\n2,30,40\n",
         0,
         {{{90, 20}}, {{90, 20}}}},
        {"a row that does not fit starts a page",
         "catalog,width,height\n1,30,120\n\n2,30,120\n\n3,30,120\n",
         0,
         {{{90, 20}, {90, 145}}, {{90, 20}}}},
        {"mixed sizes share the bottom edge of their frames",
         "catalog,width,height\n1,30,40\n2,25,20\n",
         1,
         {{{74.41, 20.59}, {110.59, 40.59}}}},
        {"balancing never costs a page: 4 + 1, where 3 + 2 would push the last row over",
         "catalog,width,height\n1,35,100\n2,35,10\n3,35,10\n4,35,100\n5,35,10\n\n6,30,130\n",
         0,
         {{{27.5, 20}, {67.5, 110}, {107.5, 110}, {147.5, 20}, {87.5, 125}, {90, 140}}}},
        {"a stamp wider than the content area",
         "catalog,width,height\n1,30,40\n2,175,30\n",
         0,
         {},
         {{3,
           "the stamp \"2\" is 175 mm wide with its mount, more than the content area's 170 mm"}}},
        {"a bad line",
         "catalog,width,height\n1,30,40\n2,3O,30\n",
         0,
         {},
         {{3, "the width \"3O\" is not a number"}}},
    };
    for (const Case& c : cases) {
        // With band 1 the outer box is the frame plus 0.59 on each side. In the mixed case the
        // outer widths are 31.18 and 26.18, so the row starts at 20 + (170 − 62.36)/2 = 73.82 and
        // the frames begin at 74.41 and 110.59. Both frames end at 60.59, so the 20 mm frame
        // starts at 40.59.
        Settings.DefaultBorderStyle[0] = c.band;
        const LaidOutList laid = LayOut(c.list);
        EXPECT_EQ(laid.Problems, c.problems) << c.name;
        const Pages frames = FramesOf(laid);
        // An ASSERT inside the loop ends the whole test at the first case whose page or mount
        // count differs, so later cases go unchecked until it passes.
        ASSERT_EQ(frames.size(), c.frames.size()) << c.name;
        for (std::size_t p = 0; p < frames.size(); ++p) {
            ASSERT_EQ(frames[p].size(), c.frames[p].size()) << c.name << " page " << p + 1;
            for (std::size_t i = 0; i < frames[p].size(); ++i) {
                // A tolerance of half a hundredth, because laid-out positions such as 70.72 come
                // out in hundredths of a millimetre.
                EXPECT_NEAR(frames[p][i].left, c.frames[p][i].left, 0.005)
                    << c.name << " mount " << i + 1;
                EXPECT_NEAR(frames[p][i].top, c.frames[p][i].top, 0.005)
                    << c.name << " mount " << i + 1;
            }
        }
    }
}

TEST_F(StampLayoutTest, EveryMountIsLaidOutWithItsTextsAndPictureInItsRow) {
    Settings.DefaultBorderStyle[0] = 1; // a 0.59 mm band
    // The picture sits 4 mm inside the band. For the 30 × 40 frame its box is 22 × 32 (30 − 8, 40
    // − 8), offset 4.59 across (0.59 + 4) and 8.38 down (4.59 plus the 3.79 text line above).
    Settings.ND_Inside = 4;
    const std::string picture = work.file("stamp.bmp");
    ASSERT_TRUE(WriteFileBytes(picture, PlainBmp(12, 8, Qt::red)));
    // Mount 3's 0.006 mm is stored as 0.01, and mount 4's 20.005 as 20, as the expected frames
    // show. The blank line ends the first row, so mount 4 starts a row of its own.
    const std::string text = "catalog;denomination;width;height;picture;alt\n"
                             "1;5c;30;40;" +
                             picture +
                             ";1a\n"
                             "2;10 cents violet and carmine;;;;2a\n" // the default size
                             "3;1$;0.006;20;;\n"                     // the narrowest width kept
                             "\n"
                             "4;;20.005;24.5;" +
                             picture + ";\n";
    const StampList list = ReadStampList(text, 25, 30, {}, NoPictures);
    // Catalogue above ('A'), denomination below ('B'), alternate 'O', and pictures on; only mounts
    // 1 and 4 name a picture, so only they get a picture box (12 × 16.5 for the 20 × 24.5 frame).
    const LaidOutList laid =
        LayOutStampList(list, CurrentContentBox(), MountChoices{{'A', 'B', 'O'}, true}, 5, 5);
    ASSERT_TRUE(laid.Problems.empty()) << DescribeProblems(laid.Problems);
    std::vector<MountShape> shapes;
    for (const ObjectList& page : laid.Pages)
        for (const auto& object : page)
            shapes.push_back(ShapeOf(*object));
    // Mount 1's outer box is 31.18 × 48.76: frame 30 × 40, 0.59 band each side, and a 3.79 text
    // line above and below. The row is 31.18 + 26.18 + 1.19 + 2·5 = 68.55 wide, so it starts near
    // 20 + (170 − 68.55)/2 = 70.72. The outer bottoms meet at 68.76, so the second row starts at
    // 73.76. Mount 4 has no denomination, so its height is 24.5 + 1.18 + 3.79 = 29.47.
    const std::vector<MountShape> expected = {
        {{70.72, 20, 31.18, 48.76},
         {71.31, 24.38, 30, 40},
         {0.59, 0.59, 0.59, 0.59},
         {4, 4, 4},
         {3.79, 3.79, 0, 2.79},
         {4.59, 8.38, 22, 32},
         {"<1>\t", "<5c>\t", "", "<1a>\t"},
         false},
        {{106.9, 30, 26.18, 38.76},
         {107.49000000000001, 34.38, 25, 30},
         {0.59, 0.59, 0.59, 0.59},
         {4, 4, 4},
         {3.79, 3.79, 0, 2.79},
         {0, 0, 0, 0},
         {"<2>\t", "<10 cents violet and carmine>\t", "", "<2a>\t"},
         true},
        {{138.08, 40, 1.19, 28.76},
         {138.67000000000002, 44.38, 0.01, 20},
         {0.59, 0.59, 0.59, 0.59},
         {4, 4, 4},
         {3.79, 3.79, 0, 0},
         {0, 0, 0, 0},
         {"<3>\t", "<1$>\t", "", ""},
         true},
        {{94.41, 73.76, 21.18, 29.47},
         {95, 78.14000000000001, 20, 24.5},
         {0.59, 0.59, 0.59, 0.59},
         {4, 4, 4},
         {3.79, 0, 0, 0},
         {4.59, 8.38, 12, 16.5},
         {"<4>\t", "", "", ""},
         false},
    };
    // Every object is turned into a shape; this list has no headings, so the four mounts are all
    // there is.
    ASSERT_EQ(shapes.size(), expected.size());
    for (std::size_t i = 0; i < shapes.size(); ++i)
        EXPECT_EQ(shapes[i], expected[i]) << "mount " << i + 1;
}

TEST_F(StampLayoutTest, EachRowIsAGroupAndTheSummaryCountsStampsRowsAndPages) {
    const LaidOutList laid =
        LayOut("catalog,width,height\n1,28,30\n2,28,30\n3,28,30\n4,28,30\n5,28,30\n6,28,30\n"
               "7,28,30\n---\n8,28,30\n");
    ASSERT_EQ(laid.Pages.size(), 2u);
    std::vector<int> groups;
    for (const auto& mount : laid.Pages[0])
        groups.push_back(mount->GroupId);
    // GroupId numbers the rows of a page in order (four stamps in row 0, three in row 1) and
    // starts again from 0 on the next page.
    EXPECT_EQ(groups, (std::vector<int>{0, 0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(laid.Pages[1].front()->GroupId, 0);
    // Rows are counted across pages: 4 + 3 on the first page and 1 on the second make 3.
    EXPECT_EQ(LayoutSummary(laid), "8 stamps, 3 rows, 2 pages");
    // Counts of one take the singular, and a list with only a catalogue column still lays out one
    // stamp at the default size.
    EXPECT_EQ(LayoutSummary(LayOut("catalog\n1\n")), "1 stamp, 1 row, 1 page");
}

TEST_F(StampLayoutTest, AHeadingGoesToTheNextPageWithItsFirstRow) {
    // Without the heading the second row would fit under the first.
    const LaidOutList laid = LayOut("catalog,width,height\n1,30,125\n# Airmail\n2,30,115\n");
    ASSERT_TRUE(laid.Problems.empty()) << DescribeProblems(laid.Problems);
    ASSERT_EQ(laid.Pages.size(), 2u);
    EXPECT_EQ(laid.Pages[0].size(), 1u);
    ASSERT_EQ(laid.Pages[1].size(), 2u);
    const TAlbumObject& heading = *laid.Pages[1][0];
    const TAlbumObject& mount = *laid.Pages[1][1];
    EXPECT_EQ(heading.Kind, okTextObject);
    EXPECT_GT(heading.OuterHeight, 0);
    EXPECT_DOUBLE_EQ(heading.OuterTop, 20);
    // The heading is centred on the content area, (20 + 190)/2 = 105.
    EXPECT_NEAR(heading.OuterLeft + heading.OuterWidth / 2, 105, 0.01);
    // Band 0, so the frame is the outer box: the row starts 5 mm under the heading, at 20 + height
    // + 5.
    EXPECT_NEAR(mount.FrameTop, heading.OuterHeight + 25, 0.005);
}

TEST_F(StampLayoutTest, ArrangeInRowsRebalancesAfterAStampIsAddedToAFullRow) {
    Settings.OS_Horizontal = Settings.OS_Vertical = 5;
    for (const double left : {27.5, 67.5, 107.5, 147.5})
        Add(left, 40, 35, 30);
    Add(60, 100, 35, 30); // the stamp added under the full row
    ArrangeInRows();
    // Five 35 mm stamps are rebalanced from 4 + 1 to 3 + 2. A row of three is 115 wide and starts
    // at 20 + (170 − 115)/2 = 47.5. A row of two is 75 wide and starts at 67.5.
    EXPECT_EQ(Lefts(), (std::vector<double>{47.5, 87.5, 127.5, 67.5, 107.5}));
    std::vector<double> tops;
    std::set<int> firstRow, secondRow;
    for (std::size_t i = 0; i < Album.PageObjects.size(); ++i) {
        tops.push_back(Album.PageObjects[i]->OuterTop);
        (i < 3 ? firstRow : secondRow).insert(Album.PageObjects[i]->GroupId);
    }
    // The first row keeps the original row's top of 40 rather than the content top of 20; the
    // second starts at 40 + 30 + 5.
    EXPECT_EQ(tops, (std::vector<double>{40, 40, 40, 75, 75}));
    ASSERT_EQ(firstRow.size(), 1u);
    ASSERT_EQ(secondRow.size(), 1u);
    // Each row forms its own group, and a row's GroupId is not negative.
    EXPECT_NE(*firstRow.begin(), *secondRow.begin());
    EXPECT_GE(*firstRow.begin(), 0);

    // One undo brings back every left, including the 60 of the added stamp.
    mmUndoClick();
    EXPECT_EQ(Lefts(), (std::vector<double>{27.5, 67.5, 107.5, 147.5, 60}));
}

TEST_F(StampLayoutTest, ArrangeInRowsMovesNothingWhenTheRowsDoNotFitUnlessANewPageIsAllowed) {
    ArrangeInRows();
    // With no mounts on the page, the command only shows SelectMountsMessage.
    EXPECT_EQ(port.messages, std::vector<std::string>{SelectMountsMessage});

    // Five 35 × 120 stamps starting at top 100 balance 3 + 2, and two rows need 100 + 120 + 5 +
    // 120 = 345, past the content bottom at 270.
    for (const double left : {20.0, 60.0, 100.0, 140.0, 20.0})
        Add(left, 100, 35, 120);
    const std::vector<double> before = Lefts();
    ArrangeInRows(); // answered No
    EXPECT_EQ(port.questions.size(), 1u);
    EXPECT_EQ(Lefts(), before);
    EXPECT_EQ(Album.PageCount, 1);

    // A queued Yes lets the command add a page for the row that does not fit.
    port.answers.push_back(YesNoCancel::Yes);
    ArrangeInRows();
    ASSERT_EQ(Album.PageCount, 2);
    EXPECT_EQ(Album.CurrentPage, 0);
    // The row of three stays on page 0; the row of two moves to the stored page 1, starting at the
    // content top.
    EXPECT_EQ(Album.PageObjects.size(), 3u); // 3 + 2: the second row went
    str_pagedesc desc;
    ObjectList second;
    ASSERT_TRUE(ReadStoredPage(1, desc, second));
    ASSERT_EQ(second.size(), 2u);
    EXPECT_DOUBLE_EQ(second[0]->OuterTop, 20);
}

TEST_F(StampLayoutTest, AnImportFillsTheEmptyPageInsertsTheRestAndIsUndoneAsOneStep) {
    // With these margins the content area is 170 × 250 from (20, 20), the same box the layout
    // tests assume.
    Album.PageDesc.Width = 210;
    Album.PageDesc.Height = 297;
    Album.PageDesc.Orientation = "P";
    Album.PageDesc.LeftMargin = Album.PageDesc.TopMargin = Album.PageDesc.RightMargin = 20;
    Album.PageDesc.BottomMargin = 27;
    Album.PageDesc.Border.Width = 0;
    Album.UpdatePageMetrics();
    ASSERT_TRUE(SavePage());
    const std::string list = work.file("list.csv");
    ASSERT_TRUE(
        WriteFileBytes(list, "catalog,width,height\n1,30,40\n---\n2,30,40\n---\n3,30,40\n"));
    const std::string bad = work.file("bad.csv");
    ASSERT_TRUE(WriteFileBytes(bad, "catalog,width,height\n1,wide,40\n2,30,\"40\n"));

    // All problems of a bad list come in one message and nothing is imported.
    ImportStampList(bad);
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_NE(port.messages[0].find("line 2: the width \"wide\" is not a number"),
              std::string::npos);
    EXPECT_NE(port.messages[0].find("line 3: a quoted field is not closed properly"),
              std::string::npos);
    EXPECT_EQ(Album.PageCount, 1);

    // Each "---" starts a page, so three stamps make three rows on three pages.
    ImportStampList(list); // the summary answered No
    ASSERT_EQ(port.questions.size(), 1u);
    EXPECT_EQ(port.questions[0],
              "3 stamps, 3 rows, 3 pages. Fill this page and insert the rest after it?");
    EXPECT_EQ(Album.PageCount, 1);

    port.answers.push_back(YesNoCancel::Yes);
    // The empty page takes the first stamp, and two pages are inserted after it; the view stays on
    // page 0.
    ImportStampList(list);
    EXPECT_EQ(Album.PageCount, 3);
    EXPECT_EQ(Album.CurrentPage, 0);
    EXPECT_EQ(Album.PageObjects.size(), 1u);

    // One undo removes the inserted pages and empties page 0 again.
    mmUndoClick();
    EXPECT_EQ(Album.PageCount, 1);
    EXPECT_TRUE(Album.PageObjects.empty());

    // A page holding objects stays as it is; the pages follow it.
    Add(30, 30);
    port.answers.push_back(YesNoCancel::Yes);
    ImportStampList(list);
    EXPECT_EQ(port.questions.back(), "3 stamps, 3 rows, 3 pages. Insert the pages after this one?");
    EXPECT_EQ(Album.PageCount, 4);
    // Three pages are inserted after the occupied one, and the view moves to the first of them.
    EXPECT_EQ(Album.CurrentPage, 1);
}

TEST_F(StampLayoutTest, ASelectedTextObjectIsTheHeadingOfTheRowsAfterIt) {
    Add(20, 20, 35, 30);
    Add(50, 60, 60, 8, true, -1, okTextObject);
    Add(100, 80, 35, 30);
    Add(140, 80, 35, 30);
    ArrangeInRows();
    // The first mount alone, then the heading centred over the other two.
    EXPECT_EQ(Lefts(), (std::vector<double>{87.5, 75, 67.5, 107.5}));
    std::vector<double> tops;
    for (const auto& o : Album.PageObjects)
        tops.push_back(o->OuterTop);
    // Each step down is the previous height plus 5: 20 + 30 + 5 = 55 for the heading, then 55 + 8
    // + 5 = 68 for the row under it.
    EXPECT_EQ(tops, (std::vector<double>{20, 55, 68, 68}));
}
