/*
 * Exercises page ranges, the listing and rewriting of image links, and the album text search, all
 * on pages written through the fixture. The link tests list picture paths page by page and check
 * the AdjustedLink rewrite rule on its own. They then apply AdjustLinks to chosen rows and check
 * that the shown page changes in memory while other pages change in their files. The search tests
 * build pages of captions, text objects, bookmarks and titles, then check which locations match,
 * in what order and under which label. Several tests also check that the current page is left as
 * it was.
 */
#include "PagesFixture.h"
#include "core/LineList.h"
#include "core/TextFile.h"
#include "document/AlbumSearch.h"
#include "document/ImageLinks.h"

namespace {

using PageRangeTest = AlbumTest;

// With four pages, empty ends widen to the whole album and far numbers are pulled into 1..4. A
// start past the end shrinks onto the end page: "5".."3" gives {3, 3}, "7".."" gives {4, 4}, and
// "3".."0" gives {1, 1}. The pair "x".."-2" still yields the whole album.
TEST_F(PageRangeTest, EmptyEndsMeanTheWholeAlbumAndEveryPageStaysInside) {
    Album.PageCount = 4;
    struct {
        const char* from;
        const char* to;
        PageRange range;
    } cases[] = {
        {"1", "4", {1, 4}}, {"", "", {1, 4}},    {"5", "3", {3, 3}},
        {"2", "", {2, 4}},  {"", "3", {1, 3}},   {"0", "99", {1, 4}},
        {"7", "", {4, 4}},  {"x", "-2", {1, 4}}, {"3", "0", {1, 1}},
    };
    // Streaming both ends names the failing case in the report.
    for (const auto& c : cases)
        EXPECT_EQ(ReadPageRange(c.from, c.to), c.range) << c.from << ".." << c.to;
}

// Gives every link test a real file, so that one link counts as present, plus missing links on
// pages 1 and 3 and a picture with an empty path on page 2.
class LinksTest : public AlbumTest {
protected:
    void SetUp() override {
        AlbumTest::SetUp();
        // Two bytes are enough for the file to exist, which is all the present flag in the listing
        // depends on here.
        WriteFileBytes(work.file("Penny Black.bmp"), "BM");
        // Page 1: a present and a missing picture, a text object between.
        // Page 2: no pictures. Page 3: a missing one.
        WritePages(Objects(PictureShape(work.file("Penny Black.bmp")),
                           TAlbumObject::Create(okTextObject), PictureShape("C:\\Old\\Stamp.bmp")),
                   Objects(PictureShape("")), Objects(PictureShape("C:\\OLD\\Two.bmp", okCircle)));
    }
};

// Each row holds the 1-based page, the path, whether the file exists, and the object's index on
// its page. Passing true as the second argument drops links whose file exists.
TEST_F(LinksTest, ListsLinksPageByPageAndRestoresTheShownPage) {
    // A change not yet written must survive the walk.
    Album.CurrentPage = 1;
    ASSERT_TRUE(LoadPage());
    Album.PageObjects.push_back(PictureShape("/unsaved.bmp"));

    // The Stamp.bmp row has index 2 because the text object sits at 1. Page 2's empty-path picture
    // gives no row, while the unsaved picture pushed at index 1 does.
    const std::vector<LinkRow> all = {{1, work.file("Penny Black.bmp"), true, 0},
                                      {1, "C:\\Old\\Stamp.bmp", false, 2},
                                      {2, "/unsaved.bmp", false, 1},
                                      {3, "C:\\OLD\\Two.bmp", false, 0}};
    EXPECT_EQ(ListImageLinks(AllPages(), false), all);
    EXPECT_EQ(ListImageLinks(AllPages(), true), (std::vector<LinkRow>{all[1], all[2], all[3]}));
    // The range 2..3 keeps only the rows of those pages, in page order.
    EXPECT_EQ(ListImageLinks(ReadPageRange("2", "3"), true),
              (std::vector<LinkRow>{all[2], all[3]}));

    // Listing loads other pages, yet the shown page, its unwritten object and the silent port must
    // all be as before.
    EXPECT_EQ(Album.CurrentPage, 1);
    ASSERT_EQ(Album.PageObjects.size(), 2u);
    EXPECT_EQ(Album.PageObjects[1]->ImagePath, "/unsaved.bmp");
    EXPECT_TRUE(port.messages.empty());
}

// The search text is found without regard to case, including accented capitals. Only its first
// place is replaced, and the rest of the path is kept. When the text is absent or empty the result
// is nullopt, so such a link is left alone.
TEST_F(LinksTest, AdjustedLinksFindThePlaceInAnyCaseAndKeepTheRestOfThePath) {
    struct {
        const char* link;
        const char* search;
        const char* replace;
        std::optional<std::string> adjusted;
    } cases[] = {
        {"C:\\Old\\Stamp.bmp", "c:\\old", "", "\\Stamp.bmp"},
        {"C:\\Old\\Stamp.bmp", "c:\\old\\", "/home/Ann/Stamps/", "/home/Ann/Stamps/Stamp.bmp"},
        {"/a/x/a/x.bmp", "/a/", "/b/", "/b/x/a/x.bmp"}, // the first place only
        {"/pics/\u00C9T\u00C9.bmp", "\u00E9t\u00E9", "Summer", "/pics/Summer.bmp"},
        {"/pics/x.bmp", "/old/", "/new/", std::nullopt},
        {"/pics/x.bmp", "", "/new/", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AdjustedLink(c.link, c.search, c.replace), c.adjusted) << c.link;
}

// Padding around both texts is ignored, as the spaced arguments show, and "C:\\OLD" still matches
// "c:\\old\\". The album is marked modified, and AdjustLinks asks and tells nothing.
TEST_F(LinksTest, AdjustingRewritesTheSelectedLinksOfTheListedPages) {
    const auto rows = ListImageLinks(ReadPageRange("", ""), true);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(AdjustLinks(rows, {0, 1}, "  c:\\old\\ ", " /stamps/ "));
    EXPECT_TRUE(port.questions.empty() && port.messages.empty()) << "the dialog does the talking";
    EXPECT_TRUE(Album.AlbumModified);

    // The current page shows the change at once; the other page has it in its files.
    EXPECT_EQ(Album.CurrentPage, 0);
    // The present link holds no "c:\\old\\", so it keeps its path.
    EXPECT_EQ(Album.PageObjects[0]->ImagePath, work.file("Penny Black.bmp"));
    EXPECT_EQ(Album.PageObjects[2]->ImagePath, "/stamps/Stamp.bmp");
    EXPECT_EQ(StoredPage(2)[0]->ImagePath, "/stamps/Two.bmp");
}

// Selection indexes count rows, not objects. Row 2 is page 3's link, so page 1's matching
// Stamp.bmp is left untouched.
TEST_F(LinksTest, AdjustingOnlyTheSelectedRows) {
    const auto rows = ListImageLinks(AllPages(), false);
    EXPECT_TRUE(AdjustLinks(rows, {2}, "c:\\old\\", "/stamps/"));
    EXPECT_EQ(Album.PageObjects[2]->ImagePath, "C:\\Old\\Stamp.bmp");
    EXPECT_EQ(StoredPage(2)[0]->ImagePath, "/stamps/Two.bmp");
}

// An empty row list is reported before the search text is looked at. A search text of spaces
// counts as none. AdjustLinks refuses in both cases and changes no page and no modified flag.
TEST_F(LinksTest, NothingChangesWithoutAListOrASearchText) {
    const auto rows = ListImageLinks(AllPages(), false);
    const auto before = ListImageLinks(AllPages(), false);

    EXPECT_EQ(CheckLinkAdjustment({}, "c:\\"), LinkAdjustment::NothingListed);
    EXPECT_EQ(CheckLinkAdjustment(rows, "   "), LinkAdjustment::NoSearchText);
    EXPECT_EQ(CheckLinkAdjustment(rows, " c:\\"), LinkAdjustment::Ready);
    EXPECT_FALSE(AdjustLinks({}, {}, "c:\\", "d:\\"));
    EXPECT_FALSE(AdjustLinks(rows, {1, 2}, "   ", "d:\\"));

    EXPECT_EQ(ListImageLinks(AllPages(), false), before);
    EXPECT_FALSE(Album.AlbumModified);
}

class SearchTest : public AlbumTest {
protected:
    // A shape whose text block `block` holds the lines.
    static std::unique_ptr<TAlbumObject> Captioned(size_t block,
                                                   const std::vector<std::string>& lines) {
        // An empty image path keeps the picture from matching as an image link.
        auto shape = PictureShape("");
        shape->TextBlocks[block] = Block(JoinLineList(lines));
        return shape;
    }
    static std::unique_ptr<TAlbumObject> Text(const std::string& line) {
        auto text = TAlbumObject::Create(okTextObject);
        text->TextBlob.Text = JoinLineList({line});
        return text;
    }
    // SubKind picks which entry of PageDesc.Titles the title shows, as the search test below
    // relies on.
    static std::unique_ptr<TAlbumObject> Title(int slot) {
        auto title = TAlbumObject::Create(okPageTitle);
        title->SubKind = slot;
        return title;
    }

    // Defaults to every location over every page.
    std::vector<SearchMatch> Find(const std::string& text,
                                  SearchLocations where = EverySearchLocation,
                                  PageRange range = AllPages()) {
        return SearchAlbum(text, where, range);
    }
};

// The search text is trimmed and found inside words, as with "Amount". Each object yields at most
// one match: object 2 matches as an image link and as a bookmark but is listed once. Text blocks 0
// to 3 report as Above, Below, Inside and Image Text. The line's bookmark and the empty title slot
// give nothing.
TEST_F(SearchTest, EachLocationIsFoundWithItsLabelOnceAndInOrder) {
    auto both = PictureShape("/stamps/mount.bmp");
    both->Bookmark = "Mount page";
    auto marked = PictureShape("");
    marked->Bookmark = "Mount page";
    auto line = TAlbumObject::Create(okLine);
    line->Bookmark = "Mount"; // only shapes have bookmarks
    WritePages(Objects(Captioned(0, {"Mounts"}), Text("Hinge or MOUNT?"), std::move(both),
                       std::move(marked), Captioned(1, {"Mountings"}), Captioned(2, {"", "mount"}),
                       Captioned(3, {"Amount"}), std::move(line), Captioned(0, {"Stamps"})));
    // Title slot 4's subtitle holds the match, and object 9 refers to it.
    Album.PageDesc.Titles[4].SubTitle = Block(JoinLineList({"Mounted mint"}));
    Album.PageObjects.push_back(Title(4));
    Album.PageObjects.push_back(Title(2)); // an empty slot
    // The titles were added in memory after WritePages, so the page is saved before searching.
    SavePage();

    const auto matches = Find("  Mount ");
    std::vector<std::pair<int, std::string>> found;
    for (const auto& m : matches)
        found.emplace_back(m.Ref, FoundInLabel(m.FoundIn));
    EXPECT_EQ(found, (std::vector<std::pair<int, std::string>>{{0, "Above Text"},
                                                               {1, "Text Object"},
                                                               {2, "Image Link"},
                                                               {3, "Bookmark"},
                                                               {4, "Below Text"},
                                                               {5, "Inside Text"},
                                                               {6, "Image Text"},
                                                               {9, "Title Text"}}));
    // Pages in matches count from 1.
    for (const auto& m : matches)
        EXPECT_EQ(m.Page, 1);
}

// Locations form a set of flags, and an empty set finds nothing. With the text flags on, page 1's
// block 0 is skipped because only block 3 answers to slOnTop. Page 2's first object reports as an
// image link even though its bookmark also matches.
TEST_F(SearchTest, OnlyTheChosenLocationsAndPagesAreSearched) {
    auto both = PictureShape("/stamps/mount.bmp");
    both->Bookmark = "mount";
    WritePages(Objects(Captioned(0, {"Mount"})), Objects(std::move(both), Text("mount")),
               Objects(Captioned(3, {"mount"})));
    SearchLocations bookmarks{};
    bookmarks[slBookmark] = true;
    SearchLocations texts{};
    texts[slTextObject] = texts[slOnTop] = true;

    EXPECT_EQ(Find("mount", bookmarks), (std::vector<SearchMatch>{{2, slBookmark, 0}}));
    EXPECT_EQ(Find("mount", texts),
              (std::vector<SearchMatch>{{2, slTextObject, 1}, {3, slOnTop, 0}}));
    EXPECT_EQ(Find("mount", EverySearchLocation, ReadPageRange("2", "2")),
              (std::vector<SearchMatch>{{2, slImageLink, 0}, {2, slTextObject, 1}}));
    EXPECT_EQ(Find("mount", SearchLocations{}), std::vector<SearchMatch>{});
    // Searching other pages leaves the shown page at 0.
    EXPECT_EQ(Album.CurrentPage, 0);
}

// Matching runs on the stored text, so the line brackets in "<penny>" still match, but no match
// runs from one line into the next. The case of accented letters is ignored, and empty or blank
// searches find nothing.
TEST_F(SearchTest, TextsAreSearchedAsStoredNeverAcrossLines) {
    WritePages(Objects(Captioned(0, {"Penny", "Black"}), Text("\u00C9t\u00E9 1900")));
    struct {
        const char* text;
        size_t found;
    } cases[] = {{"penny", 1}, {"penny black", 0}, {"pennyblack", 0}, {"\u00E9T\u00C9", 1},
                 {"", 0},      {"   ", 0},         {"<penny>", 1},    {"T\u00E9 1900", 1},
                 {"1900", 1},  {"ACK", 1},         {"blacks", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Find(c.text).size(), c.found) << c.text;
}

} // namespace
