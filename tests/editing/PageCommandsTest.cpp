/*
 * Tests the page-list commands: insert, delete, truncate, go to, reorganise, page copy and paste,
 * erase, and the menu states that follow them. The fixture builds an album of random pages and
 * keeps each page's snapshot as written. It also maps every page name to its starting index, so
 * Order can tell where each page has moved. Several tests undo a command, then check that the
 * list, the current page and the files on disk come back. Other tests check that edits made in
 * between survive. The fixture registers a CountingWindow as the editor window for each test and
 * removes it afterwards.
 */
#include "editing/PageCommands.h"

#include "AlbumTestSupport.h"
#include "SessionWindow.h"
#include "document/PageList.h"
#include "document/PageStore.h"
#include "editing/ClipboardCommands.h"
#include "editing/EditingState.h"
#include "editing/EditorWindow.h"
#include "editing/MenuState.h"
#include "editing/PageCopy.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Counts ShowNewPage and DeselectAll calls, and writes the modified flag straight into
// Album.AlbumModified so the tests can read it there.
struct CountingWindow : SessionWindow {
    int shown = 0;
    int deselected = 0;
    void ShowNewPage() override { ++shown; }
    void SetAMod(bool modified) override { Album.AlbumModified = modified; }
    void DeselectAll() override { ++deselected; }
};

// An album of `pages` random pages, each remembered as written, so that a
// page can be recognised wherever the commands move it.
class PageCommandsTest : public AlbumTest {
protected:
    void SetUp() override {
        AlbumTest::SetUp();
        SetEditorWindow(&window);
    }
    void TearDown() override {
        // The window is cleared before the base teardown so that the registered pointer does not
        // outlive this fixture's window member.
        SetEditorWindow(nullptr);
        AlbumTest::TearDown();
    }

    // The name map is rebuilt from the new list, the chosen page is loaded, and the modified flag
    // is reset, so a test sees only the change its own command makes.
    void MakeAlbum(int pages, int current) {
        written = RandomPages(11).MakeAlbum(pages, 3);
        for (int i = 0; i < pages; ++i)
            original[Album.PageNames[static_cast<size_t>(i)]] = i;
        Album.CurrentPage = current;
        ASSERT_TRUE(LoadPage());
        Album.AlbumModified = false;
    }
    // The original (0-based) page numbers in album order.
    std::vector<int> Order() const {
        std::vector<int> order;
        // A name absent from the map is a page created after MakeAlbum and comes out as -1, the
        // marker the insert cases use for the new page.
        for (const auto& name : Album.PageNames)
            order.push_back(original.count(name) ? original.at(name) : -1);
        return order;
    }
    // Whether the menu states enable `item` now.
    static bool Enabled(const std::string& item) {
        // Takes the first state listed for the item, and an item with no state fails the test and
        // counts as disabled.
        for (const MenuItemState& s : MenuStates("CCP", CurrentMenuInputs()))
            if (s.Item == item) return s.On;
        ADD_FAILURE() << item << " has no state";
        return false;
    }
    // The page in memory is the one the list names as current.
    void ExpectCurrentPageLoaded() const {
        // A -1 here means the current page is one no snapshot was taken of, so the comparison
        // could not be made.
        const int page = Order()[static_cast<size_t>(Album.CurrentPage)];
        ASSERT_GE(page, 0);
        EXPECT_EQ(SnapshotCurrentPage(), written[static_cast<size_t>(page)]);
    }
    bool FilesOf(const std::string& name) const {
        // A page counts as present only when both its .PAG and its .OBJ file exist.
        return fs::exists(DataFile(name + ".PAG")) && fs::exists(DataFile(name + ".OBJ"));
    }

    CountingWindow window;
    std::vector<PageSnapshot> written;
    std::map<std::string, int> original;
};

TEST_F(PageCommandsTest, InsertPutsAnEmptyPageWithTheCurrentDescriptorInPlace) {
    struct Case {
        const char* what;
        int pages, current, place;
        std::vector<int> order; // -1 the new page
        int newCurrent;
    } cases[] = {
        {"before, page 1 of 1", 1, 0, ipBeforeCurrent, {-1, 0}, 0},
        {"after, page 1 of 1", 1, 0, ipAfterCurrent, {0, -1}, 1},
        {"at end from page 2 of 3", 3, 1, ipAtEnd, {0, 1, 2, -1}, 3},
        {"after the last page", 3, 2, ipAfterCurrent, {0, 1, 2, -1}, 3},
        {"before page 2 of 3", 3, 1, ipBeforeCurrent, {0, -1, 1, 2}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case builds a fresh album, so names left from the previous case must not give the
        // new page an index instead of -1.
        original.clear();
        MakeAlbum(c.pages, c.current);
        const str_pagedesc desc = Album.PageDesc;
        mmInsBeforeClick(c.place);
        EXPECT_EQ(Order(), c.order);
        EXPECT_EQ(Album.PageCount, c.pages + 1);
        EXPECT_EQ(Album.CurrentPage, c.newCurrent);
        EXPECT_EQ(Album.PageDesc, desc);
        EXPECT_TRUE(Album.PageObjects.empty());
        EXPECT_EQ(Album.ObjectCount, 0);
        EXPECT_TRUE(Album.AlbumModified);
        // The new page is on disk as shown: leaving it and coming back
        // finds the same descriptor and no objects.
        const auto shownPage = SnapshotCurrentPage();
        const int here = Album.CurrentPage;
        // Every case has at least two pages after the insert, so the other page always exists, and
        // coming back rereads the new page from disk.
        SwitchToPage(here == 0 ? 1 : 0);
        SwitchToPage(here);
        EXPECT_EQ(SnapshotCurrentPage(), shownPage);
    }
}

TEST_F(PageCommandsTest, NewPagesTakeTheLowestFreeNumber) {
    MakeAlbum(3, 0);
    // Overwriting the list leaves a gap at number 1, which the first insert fills, and the next
    // one takes 3.
    Album.PageNames = {"T0000000", "T0000002"};
    Album.PageCount = 2;
    mmInsBeforeClick(ipAtEnd);
    EXPECT_EQ(Album.PageNames.back(), "T0000001");
    mmInsBeforeClick(ipAtEnd);
    EXPECT_EQ(Album.PageNames.back(), "T0000003");
}

// From 3 pages, deleting index 2 shows index 1, while deleting index 1 shows the page that moves
// into index 1 (originally 2), and deleting index 0 shows the new index 0.
TEST_F(PageCommandsTest, DeleteShowsTheFollowingPageOrThePreviousOneAtTheEnd) {
    struct Case {
        const char* what;
        int pages, current;
        std::vector<int> order;
        int newCurrent;
    } cases[] = {
        {"the last of three", 3, 2, {0, 1}, 1},
        {"the middle of three", 3, 1, {0, 2}, 1},
        {"the first of three", 3, 0, {1, 2}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        original.clear();
        MakeAlbum(c.pages, c.current);
        mmDeletePageClick();
        EXPECT_EQ(Order(), c.order);
        EXPECT_EQ(Album.PageCount, c.pages - 1);
        EXPECT_EQ(Album.CurrentPage, c.newCurrent);
        EXPECT_TRUE(Album.AlbumModified);
        ExpectCurrentPageLoaded();
    }
}

TEST_F(PageCommandsTest, DeletingTheOnlyPageErasesIt) {
    MakeAlbum(1, 0);
    ASSERT_FALSE(Album.PageObjects.empty());
    const str_pagedesc desc = Album.PageDesc;
    mmDeletePageClick();
    // The page keeps its name and descriptor and loses only its objects.
    EXPECT_EQ(Album.PageNames, std::vector<std::string>{"T0000000"});
    EXPECT_TRUE(Album.PageObjects.empty());
    EXPECT_EQ(Album.PageDesc, desc);
    EXPECT_TRUE(Album.AlbumModified);
    // Undo brings the objects back.
    mmUndoClick();
    EXPECT_EQ(SnapshotCurrentPage(), written[0]);
}

TEST_F(PageCommandsTest, UndoOfAPageListCommandBringsTheListBackAfterChangingPages) {
    MakeAlbum(4, 1);
    const auto names = Album.PageNames;
    // Deleting index 1 leaves originals {0, 2, 3} with 2 shown, and moving next shows original 3
    // at index 2.
    mmDeletePageClick();
    tbNextPageClick();
    Album.PageObjects.clear(); // an edit on that page, written when leaving it
    Album.ObjectCount = 0;
    const auto edited = SnapshotCurrentPage();
    const std::string editedName = Album.PageNames[static_cast<size_t>(Album.CurrentPage)];

    // Undo runs while a different page is shown than the delete left, and the list and current
    // index 1 must still come back.
    mmUndoClick();
    EXPECT_EQ(Album.PageNames, names);
    EXPECT_EQ(Album.CurrentPage, 1);
    ExpectCurrentPageLoaded();
    // The edit made after the delete was not lost.
    SwitchToPage(
        static_cast<int>(std::find(names.begin(), names.end(), editedName) - names.begin()));
    EXPECT_EQ(SnapshotCurrentPage(), edited);
}

TEST_F(PageCommandsTest, TruncateAsksForTheFirstPageAndNamesTheBound) {
    MakeAlbum(5, 0);
    // With 5 pages the first page to cut must lie between 2 and 5, so 1, 6 and 0 are each refused
    // with a message and no confirmation question.
    for (const char* bad : {"1", "6", "0"}) {
        port.inputs = {std::string(bad)};
        mmTruncClick();
    }
    EXPECT_EQ(port.messages, std::vector<std::string>(3, "You must enter a page between 2 and 5."));
    EXPECT_TRUE(port.questions.empty());
    EXPECT_EQ(Album.PageCount, 5);

    port.inputs = {std::string("3")};
    // Answering No leaves all five pages.
    port.answers = {YesNoCancel::No};
    mmTruncClick();
    EXPECT_EQ(port.questions.back(), "Ready to delete page(s) 3 to 5 - Are you sure?");
    EXPECT_EQ(Album.PageCount, 5);

    // Unsaved changes of page 1 are written before the pages go.
    Album.PageObjects.clear();
    Album.ObjectCount = 0;
    const auto firstPage = SnapshotCurrentPage();
    port.inputs = {std::string("3")};
    port.answers = {YesNoCancel::Yes};
    // Truncating at 3 keeps originals 0 and 1 and shows the last kept page, index 1, and page 1's
    // cleared objects were written first, so going back finds them gone. The five prompts are
    // three refused entries, the No and the Yes.
    mmTruncClick();
    EXPECT_EQ(Order(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Album.CurrentPage, 1);
    ExpectCurrentPageLoaded();
    SwitchToPage(0);
    EXPECT_EQ(SnapshotCurrentPage(), firstPage);
    EXPECT_EQ(port.prompts, std::vector<std::string>(5, "Truncate Album"));
}

TEST_F(PageCommandsTest, GoToMovesOnlyToAnotherPageOfTheAlbum) {
    MakeAlbum(5, 1);
    struct Case {
        std::optional<std::string> typed;
        int current;
    } cases[] = {
        {std::string("4"), 3}, {std::string("4"), 3}, {std::string("0"), 3},
        {std::string("6"), 3}, {std::nullopt, 3},     {std::string("1"), 0},
    };
    for (const auto& c : cases) {
        port.inputs = {c.typed};
        mmGotoClick();
        EXPECT_EQ(Album.CurrentPage, c.current) << c.typed.value_or("(cancelled)");
        ExpectCurrentPageLoaded();
    }
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(port.prompts.front(), "Go to a page");
}

TEST_F(PageCommandsTest, ReorganiseAppliesTheOrderAndShowsTheFirstPage) {
    MakeAlbum(4, 2);
    ASSERT_TRUE(BeginReorganize());
    // The reversed order becomes the list and the first page is shown, and undo restores the old
    // order together with current index 2.
    ApplyPageOrder({3, 2, 1, 0});
    EXPECT_EQ(Order(), (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(Album.CurrentPage, 0);
    EXPECT_TRUE(Album.AlbumModified);
    ExpectCurrentPageLoaded();
    mmUndoClick();
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Album.CurrentPage, 2);
}

TEST_F(PageCommandsTest, PastingAPageTwiceGivesFreshCopiesEachTime) {
    MakeAlbum(3, 0);
    TPageCopy& copy = window.session.PageCopy;
    mmPageCopyClick(copy);
    EXPECT_TRUE(copy.PageCopyHeld);
    SwitchToPage(1);
    mmPagePasteClick(copy);
    EXPECT_EQ(SnapshotCurrentPage(), written[0]);
    std::vector<const TAlbumObject*> first;
    for (const auto& o : Album.PageObjects)
        first.push_back(o.get());
    // A second paste must build new objects again, distinct from those of the first paste and from
    // the copy's own, with list indexes renumbered from 0.
    mmPagePasteClick(copy);
    EXPECT_EQ(SnapshotCurrentPage(), written[0]);
    for (size_t i = 0; i < Album.PageObjects.size(); ++i) {
        EXPECT_NE(Album.PageObjects[i].get(), first[i]);
        EXPECT_NE(Album.PageObjects[i].get(), copy.Objects[i].get());
        EXPECT_EQ(Album.PageObjects[i]->ListIndex, static_cast<int>(i));
    }
    EXPECT_EQ(Album.ObjectCount, static_cast<int>(copy.Objects.size()));

    // Titles only: the rest of page 3 stays.
    SwitchToPage(2);
    // mmPPasteClick carries only the titles, so page 3 afterwards has the titles of the copied
    // page 1.
    mmPPasteClick(copy);
    SwitchToPage(0);
    const auto titles = Album.PageDesc.Titles;
    SwitchToPage(2);
    EXPECT_EQ(Album.PageDesc.Titles, titles);
}

TEST_F(PageCommandsTest, EraseEmptiesThePageAndKeepsItsDescriptor) {
    MakeAlbum(2, 0);
    const str_pagedesc desc = Album.PageDesc;
    mmPageClearClick();
    EXPECT_TRUE(Album.PageObjects.empty());
    EXPECT_EQ(Album.PageDesc, desc);
    EXPECT_TRUE(Album.AlbumModified);
    // With the page empty, the menu no longer offers erase.
    EXPECT_FALSE(Enabled("mmPageClear"));
}

TEST_F(PageCommandsTest, PageFilesLiveExactlyAsLongAsTheListOrTheHistoryNamesThem) {
    MakeAlbum(3, 1);
    const std::string deleted = Album.PageNames[1];
    mmDeletePageClick();
    // The history holds the deleted page's files, and reorganising does not drop them.
    EXPECT_TRUE(FilesOf(deleted)); // Undo may still bring it back
    ASSERT_TRUE(BeginReorganize());
    ApplyPageOrder({1, 0});
    EXPECT_TRUE(FilesOf(deleted));

    mmInsBeforeClick(ipAtEnd);
    const std::string inserted = Album.PageNames.back();
    // The lowest free number would be the deleted page's, but the history still names it, so the
    // insert takes another.
    EXPECT_NE(inserted, deleted); // the history still names it
    EXPECT_TRUE(FilesOf(inserted));
    mmUndoClick(); // takes the insert back; Redo may bring it again
    EXPECT_TRUE(FilesOf(inserted));
    // A new step discards the redo of the insert, and with it the inserted page's files.
    mmPageClearClick(); // a new step: the insert cannot come back
    EXPECT_FALSE(FilesOf(inserted));

    // Clearing the history frees the deleted page's files, leaving exactly one .PAG and one .OBJ
    // per listed page in DATA.
    CurrentHistory().Clear(); // another album
    EXPECT_FALSE(FilesOf(deleted));
    for (const auto& name : Album.PageNames)
        EXPECT_TRUE(FilesOf(name)) << name;
    EXPECT_EQ(
        std::distance(fs::directory_iterator(work.path() + "/DATA"), fs::directory_iterator()),
        2 * Album.PageCount);
}

TEST_F(PageCommandsTest, ANewPageThatCannotBeWrittenLeavesTheAlbumAsItWas) {
    MakeAlbum(2, 0);
    // With T0000000 and T0000001 in use, T0000002 is the name the insert would pick, and a
    // directory there makes writing it fail.
    fs::create_directory(DataFile("T0000002.PAG")); // where the new page would go
    const auto before = SnapshotCurrentPage();
    mmInsBeforeClick(ipAfterCurrent);
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_NE(port.messages[0].find("the album is unchanged"), std::string::npos);
    EXPECT_EQ(Order(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Album.CurrentPage, 0);
    EXPECT_EQ(SnapshotCurrentPage(), before);
    // The failure is reported once and rolls everything back: the order, the current page, its
    // contents and the modified flag. No .OBJ file is left behind, and the album is not marked as
    // fatally failed.
    EXPECT_FALSE(Album.AlbumModified);
    EXPECT_FALSE(fs::exists(DataFile("T0000002.OBJ")));
    EXPECT_FALSE(Album.FatalError);
}

TEST_F(PageCommandsTest, MenuStatesFollowThePageListAndThePageCopy) {
    using States = std::vector<bool>;
    const std::vector<std::string> items = {"mmNext",      "mmLast",      "mmPrevious",
                                            "mmFirst",     "mmChangePos", "mmTrunc",
                                            "mmPagePaste", "mmPPaste",    "mmPageClear"};
    auto states = [&] {
        States out;
        for (const std::string& item : items)
            out.push_back(Enabled(item));
        return out;
    };
    MakeAlbum(3, 0);
    // On page 1 of 3 the backward moves are off and the forward ones on, and both pastes are off
    // while no page copy is held.
    EXPECT_EQ(states(), (States{true, true, false, false, true, true, false, false, true}));
    mmLastClick();
    mmPageCopyClick(window.session.PageCopy);
    EXPECT_EQ(states(), (States{false, false, true, true, true, true, true, true, true}));
    port.inputs = {std::string("2")};
    port.answers = {YesNoCancel::Yes};
    // Truncating at 2 leaves one page, and deleting that page only empties it, so PageCount stays
    // 1 and moving or truncating is disabled.
    mmTruncClick();
    mmDeletePageClick();
    EXPECT_EQ(Album.PageCount, 1);
    EXPECT_FALSE(Enabled("mmChangePos"));
    EXPECT_FALSE(Enabled("mmTrunc"));
}

} // namespace
