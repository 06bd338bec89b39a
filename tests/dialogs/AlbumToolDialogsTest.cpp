/*
 * Drives the image-links and text-search dialogs against a three-page album that each test class
 * writes, clicking buttons and editing fields found by object name. Both dialogs walk the pages to
 * build their lists, so the tests also check that the shown page in Album.CurrentPage is restored
 * and that closing the dialog loads it again. Link changes are checked in the stored pages and
 * search results in the rows of the result list. Go to Page is checked through the album's
 * selection and the editing session of the installed SessionWindow.
 */
#include "ModalScript.h"
#include "PagesFixture.h"
#include "SessionWindow.h"
#include "core/LineList.h"
#include "core/TextFile.h"
#include "dialogs/LinksDialog.h"
#include "dialogs/SearchDialog.h"
#include "render/PageView.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// The visible columns of every row of a result list.
std::vector<std::vector<std::string>> Rows(const QTreeWidget* list) {
    // Only visible columns are taken, so hidden columns such as the links list's Ref do not appear
    // in the expected tables.
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        std::vector<std::string> row;
        for (int c = 0; c < list->columnCount(); ++c)
            if (!list->isColumnHidden(c))
                row.push_back(list->topLevelItem(i)->text(c).toStdString());
        rows.push_back(row);
    }
    return rows;
}

using Table = std::vector<std::vector<std::string>>;

class LinksDialogTest : public AlbumTest {
protected:
    void SetUp() override {
        AlbumTest::SetUp();
        // This is the only image file on disk, so it is the one link listed as present.
        WriteFileBytes(work.file("Penny Black.bmp"), "BM");
        // Page 1: a picture that is there and one that moved; page 2 none;
        // page 3 another that moved. Page 2 is shown.
        WritePages(Objects(PictureShape(work.file("Penny Black.bmp")),
                           TAlbumObject::Create(okTextObject), PictureShape("/Old/Pics/Stamp.bmp")),
                   Objects(PictureShape("")), Objects(PictureShape("/OLD/Pics/Two.bmp", okCircle)));
        Album.CurrentPage = 1;
        LoadPage();
    }

    // Reads the path from the stored page rather than from Album, so it shows what an adjustment
    // actually saved; page and ref are zero-based.
    std::string StoredLink(int page, size_t ref) { return StoredPage(page)[ref]->ImagePath; }
};

TEST_F(LinksDialogTest, ThePageRangeIsKeptInsideTheAlbumAndShownAsVisited) {
    TLinks dialog;
    EXPECT_EQ(dialog.windowTitle(), "Adjust Image Links");
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebFrom")->text(), "1");
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebTo")->text(), "3");
    // Each row gives the typed range, the range shown after listing, and the row count. A start
    // past the end is clamped to the last page, empty edits become the whole album, an end past
    // the album becomes 3 and page 0 becomes 1. The counts show that a picture with an empty path
    // is never listed.
    struct {
        const char* from;
        const char* to;
        const char* shownFrom;
        const char* shownTo;
        size_t rows;
    } cases[] = {{"5", "3", "3", "3", 1},
                 {"", "", "1", "3", 3},
                 {"2", "9999", "2", "3", 1},
                 {"0", "1", "1", "1", 2}};
    for (const auto& c : cases) {
        Named<QLineEdit>(dialog, "ebFrom")->setText(c.from);
        Named<QLineEdit>(dialog, "ebTo")->setText(c.to);
        Named<QPushButton>(dialog, "btLinks")->click();
        EXPECT_EQ(Named<QLineEdit>(dialog, "ebFrom")->text(), c.shownFrom)
            << c.from << ".." << c.to;
        EXPECT_EQ(Named<QLineEdit>(dialog, "ebTo")->text(), c.shownTo) << c.from << ".." << c.to;
        EXPECT_EQ(static_cast<size_t>(Named<QTreeWidget>(dialog, "LV1")->topLevelItemCount()),
                  c.rows)
            << c.from << ".." << c.to;
    }
    // Only digits go into the page edits.
    Named<QLineEdit>(dialog, "ebTo")->clear();
    // The minus and the letter are swallowed, and the text stops after four digits.
    QTest::keyClicks(Named<QLineEdit>(dialog, "ebTo"), "-1x23456");
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebTo")->text(), "1234");
}

TEST_F(LinksDialogTest, ListsAllOrBrokenLinksAndComesBackToTheShownPage) {
    TLinks dialog;
    Named<QPushButton>(dialog, "btLinks")->click();
    // Rows hold the page number, the path, and Y for an existing file or a space otherwise, in
    // page order; the hidden fourth column holds the object's index on its page.
    EXPECT_EQ(Rows(Named<QTreeWidget>(dialog, "LV1")),
              (Table{{"1", work.file("Penny Black.bmp"), "Y"},
                     {"1", "/Old/Pics/Stamp.bmp", " "},
                     {"3", "/OLD/Pics/Two.bmp", " "}}));
    EXPECT_EQ(Named<QTreeWidget>(dialog, "LV1")->topLevelItem(1)->text(3), "2"); // the hidden Ref
    EXPECT_EQ(Named<QLabel>(dialog, "lblLinks")->text(), "3");
    // Listing walks the pages but leaves the album on the page that was shown.
    EXPECT_EQ(Album.CurrentPage, 1);

    Named<QPushButton>(dialog, "btMissing")->click();
    EXPECT_EQ(Rows(Named<QTreeWidget>(dialog, "LV1")),
              (Table{{"1", "/Old/Pics/Stamp.bmp", " "}, {"3", "/OLD/Pics/Two.bmp", " "}}));
    EXPECT_EQ(Named<QLabel>(dialog, "lblLinks")->text(), "2");

    Named<QPushButton>(dialog, "btAll")->click();
    // btAll selects every listed row, two here because the list still shows only the missing
    // links.
    EXPECT_EQ(Named<QTreeWidget>(dialog, "LV1")->selectedItems().size(), 2);
}

TEST_F(LinksDialogTest, AdjustsTheSelectedLinksWithTheLoweredSearchString) {
    TLinks dialog;
    Named<QLineEdit>(dialog, "ebSer")->setFocus();
    // Keys typed into the search edit are lowered as they arrive; the leading spaces stay until
    // the adjustment trims them.
    QTest::keyClicks(Named<QLineEdit>(dialog, "ebSer"), "  /OLD/pics");
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebSer")->text(), "  /old/pics");
    QTest::keyClicks(Named<QLineEdit>(dialog, "ebRep"), "/home/Me/Stamps ");

    // With nothing listed, Adjust only shows a message and asks no question.
    Named<QPushButton>(dialog, "btAdjust")->click(); // nothing listed yet
    EXPECT_EQ(port.messages,
              (std::vector<std::string>{"Please click on the Show Missing or Show Links buttons "
                                        "to show and select image file links."}));
    EXPECT_TRUE(port.questions.empty());

    Named<QPushButton>(dialog, "btMissing")->click();
    Named<QTreeWidget>(dialog, "LV1")->topLevelItem(1)->setSelected(true); // page 3 only
    // The first Adjust gets No and changes nothing; the second gets Yes and rewrites the link.
    port.answers = {YesNoCancel::No, YesNoCancel::Yes};
    Named<QPushButton>(dialog, "btAdjust")->click();
    EXPECT_EQ(StoredLink(2, 0), "/OLD/Pics/Two.bmp") << "answered No";
    EXPECT_EQ(port.messages.size(), 1u);
    Named<QPushButton>(dialog, "btAdjust")->click();
    EXPECT_EQ(port.questions,
              (std::vector<std::string>(2, "Ready to adjust all selected links - continue ?")));
    EXPECT_EQ(port.messages.back(), "Links adjusted - click on Show Links to see the changes.");
    // Both edits are trimmed when the adjustment runs.
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebSer")->text(), "/old/pics");
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebRep")->text(), "/home/Me/Stamps");
    // The search matches the stored path regardless of case, so the upper-case prefix is replaced
    // by the trimmed replacement and the file name is kept.
    EXPECT_EQ(StoredLink(2, 0), "/home/Me/Stamps/Two.bmp");
    // This link is left as it was even though it also matches the search.
    EXPECT_EQ(StoredLink(0, 2), "/Old/Pics/Stamp.bmp"); // not selected
    // The list stays as it was until shown again.
    EXPECT_EQ(Named<QTreeWidget>(dialog, "LV1")->topLevelItem(1)->text(1), "/OLD/Pics/Two.bmp");
    EXPECT_EQ(Album.CurrentPage, 1);

    // Answered No: nothing changes.
    Named<QPushButton>(dialog, "btAll")->click();
    // With no scripted answers left, the question is not confirmed, so the selected link on page 1
    // keeps its old path.
    Named<QPushButton>(dialog, "btAdjust")->click();
    EXPECT_EQ(StoredLink(0, 2), "/Old/Pics/Stamp.bmp");
}

// Moving the album to another page while the dialog is open and then cancelling must reload the
// page the dialog started from: page 2, whose only object has an empty path.
TEST_F(LinksDialogTest, ClosingLoadsTheShownPageAgain) {
    TLinks dialog;
    Album.CurrentPage = 2; // as a walk stopped half way would leave it
    LoadPage();
    Named<QPushButton>(dialog, "btCancel")->click();
    EXPECT_EQ(Album.CurrentPage, 1);
    EXPECT_EQ(Album.PageObjects.size(), 1u);
    EXPECT_TRUE(Album.PageObjects[0]->ImagePath.empty());
}

class SearchDialogTest : public AlbumTest {
protected:
    // A picture with no path whose text block at the given index holds one line in line-list form;
    // index 1 is reported as Below Text and index 2 as Inside Text.
    static std::unique_ptr<TAlbumObject> Captioned(size_t block, const std::string& line) {
        auto shape = PictureShape("");
        shape->TextBlocks[block] = Block(JoinLineList({line}));
        return shape;
    }

    void SetUp() override {
        AlbumTest::SetUp();
        // Installs the window whose editing session Go to Page updates; TearDown removes it before
        // the member window is destroyed.
        SetEditorWindow(&window);
        Album.PageDesc.Titles[0].Title = Block("Mounted mint");
        auto title = TAlbumObject::Create(okPageTitle);
        title->SubKind = 0;
        auto text = TAlbumObject::Create(okTextObject);
        text->TextBlob.Text = JoinLineList({"Hinge or mount"});
        auto marked = PictureShape("/pics/a.bmp");
        // The bookmark matches the search, and the picture's path is what the image search later
        // looks for.
        marked->Bookmark = "Mount";
        auto grouped = Captioned(1, "Mounts");
        // The shared GroupId 7 ties partner to grouped, so Go to Page selects both.
        grouped->GroupId = 7;
        auto partner = PictureShape("");
        partner->GroupId = 7;
        // Page 1: a title, a text and a bookmark; page 2: a grouped below
        // text with its partner and an inside text; page 3 nothing. Page 3
        // is shown.
        WritePages(Objects(std::move(title), std::move(text), std::move(marked)),
                   Objects(std::move(grouped), std::move(partner), Captioned(2, "MOUNT")),
                   Objects(Captioned(0, "Stamps")));
        Album.CurrentPage = 2;
        LoadPage();
    }
    void TearDown() override {
        SetEditorWindow(nullptr);
        AlbumTest::TearDown();
    }

    SessionWindow window;
};

TEST_F(SearchDialogTest, FindsInTheCheckedLocationsOfTheRangeAndComesBack) {
    TSearcher dialog;
    EXPECT_EQ(dialog.windowTitle(), "Album Text Search");
    EXPECT_TRUE(Named<QCheckBox>(dialog, "cbSelect")->isChecked());
    Named<QLineEdit>(dialog, "ebSearch")->setText("  MOUNT ");
    Named<QPushButton>(dialog, "btFind")->click();
    // The search text is trimmed and lowered before searching, and matches ignore case, so MOUNT,
    // Mounts and Mounted all count; page 3 holds no match.
    EXPECT_EQ(Named<QLineEdit>(dialog, "ebSearch")->text(), "mount");
    EXPECT_EQ(Rows(Named<QTreeWidget>(dialog, "LV1")), (Table{{"1", "Title Text"},
                                                              {"1", "Text Object"},
                                                              {"1", "Bookmark"},
                                                              {"2", "Below Text"},
                                                              {"2", "Inside Text"}}));
    EXPECT_EQ(Named<QLabel>(dialog, "lblMatches")->text(), "5");
    EXPECT_EQ(Album.CurrentPage, 2);
    // Painting must not stay suspended after the search.
    EXPECT_FALSE(PaintSuspended);

    // Each box stands for its own location.
    const std::pair<QCheckBox*, const char*> boxes[] = {
        {Named<QCheckBox>(dialog, "cbText"), "Text Object"},
        {Named<QCheckBox>(dialog, "cbTitle"), "Title Text"},
        {Named<QCheckBox>(dialog, "cbBook"), "Bookmark"},
        {Named<QCheckBox>(dialog, "cbBelow"), "Below Text"},
        {Named<QCheckBox>(dialog, "cbInside"), "Inside Text"}};
    // Checking one box at a time, with exactly one match each, shows that every box searches only
    // its own location.
    for (const auto& [box, label] : boxes) {
        for (QCheckBox* other :
             {Named<QCheckBox>(dialog, "cbText"), Named<QCheckBox>(dialog, "cbImage"),
              Named<QCheckBox>(dialog, "cbTitle"), Named<QCheckBox>(dialog, "cbBook"),
              Named<QCheckBox>(dialog, "cbAbove"), Named<QCheckBox>(dialog, "cbBelow"),
              Named<QCheckBox>(dialog, "cbInside"), Named<QCheckBox>(dialog, "cbOntop")})
            other->setChecked(other == box);
        Named<QPushButton>(dialog, "btFind")->click();
        ASSERT_EQ(Named<QTreeWidget>(dialog, "LV1")->topLevelItemCount(), 1) << label;
        EXPECT_EQ(Named<QTreeWidget>(dialog, "LV1")->topLevelItem(0)->text(1), label);
    }
    Named<QCheckBox>(dialog, "cbImage")->setChecked(true);
    Named<QLineEdit>(dialog, "ebSearch")->setText("pics");
    Named<QLineEdit>(dialog, "ebFrom")->setText("2");
    Named<QPushButton>(dialog, "btFind")->click();
    // The range now starts at page 2, and the only path containing "pics" is on page 1.
    EXPECT_EQ(Named<QLabel>(dialog, "lblMatches")->text(), "0"); // the picture is on page 1

    Named<QLineEdit>(dialog, "ebSearch")->setText("   ");
    Named<QPushButton>(dialog, "btFind")->click();
    // A search text of spaces trims to empty and finds nothing.
    EXPECT_EQ(Named<QLabel>(dialog, "lblMatches")->text(), "0");
}

TEST_F(SearchDialogTest, GoToPageShowsThePageWithEveryMatchSelected) {
    TSearcher dialog;
    Named<QLineEdit>(dialog, "ebSearch")->setText("mount");
    Named<QPushButton>(dialog, "btFind")->click();
    // Go to Page without a current row only warns and leaves the dialog open and not accepted.
    Named<QPushButton>(dialog, "btGoto")->click();
    EXPECT_EQ(port.messages,
              (std::vector<std::string>{
                  "You must select an entry for the page you want in the search results window."}));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    Named<QTreeWidget>(dialog, "LV1")
        ->setCurrentItem(Named<QTreeWidget>(dialog, "LV1")->topLevelItem(3)); // page 2
    Named<QPushButton>(dialog, "btGoto")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Row 3 is a match on page 2, so the album moves to zero-based page 1.
    EXPECT_EQ(Album.CurrentPage, 1);
    // Both matches, the grouped one with its partner.
    EXPECT_EQ(Album.SelectedCount, 3);
    // The editing session's reference object is the page's third object, the one holding the
    // Inside Text match.
    EXPECT_EQ(window.session.Editing.ReferenceObject, Album.PageObjects[2].get());
}

TEST_F(SearchDialogTest, PageTitlesAreNeverSelectedAndOnlyCheckedSelectionSelects) {
    {
        TSearcher dialog;
        Named<QLineEdit>(dialog, "ebSearch")->setText("mount");
        Named<QPushButton>(dialog, "btFind")->click();
        Named<QTreeWidget>(dialog, "LV1")
            ->setCurrentItem(Named<QTreeWidget>(dialog, "LV1")->topLevelItem(0));
        Named<QPushButton>(dialog, "btGoto")->click();
        // Row 0 is the title match on page 1, so the album moves to zero-based page 0.
        EXPECT_EQ(Album.CurrentPage, 0);
        EXPECT_FALSE(Album.PageObjects[0]->Selected); // the title
        // The text object and the bookmarked picture are selected, but not the title object,
        // although it matched.
        EXPECT_EQ(Album.SelectedCount, 2);
        EXPECT_EQ(window.session.Editing.ReferenceObject, Album.PageObjects[2].get());
    }
    // Clears the selection left by the first dialog, so the run with selection unchecked starts
    // from none.
    Album.PageObjects[1]->SetSelected(false);
    Album.PageObjects[2]->SetSelected(false);
    TSearcher dialog;
    // With selection unchecked, Go to Page still moves to the row's page (row 4 is on page 2) but
    // selects nothing.
    Named<QCheckBox>(dialog, "cbSelect")->setChecked(false);
    Named<QLineEdit>(dialog, "ebSearch")->setText("mount");
    Named<QPushButton>(dialog, "btFind")->click();
    Named<QTreeWidget>(dialog, "LV1")
        ->setCurrentItem(Named<QTreeWidget>(dialog, "LV1")->topLevelItem(4));
    Named<QPushButton>(dialog, "btGoto")->click();
    EXPECT_EQ(Album.CurrentPage, 1);
    EXPECT_EQ(Album.SelectedCount, 0);
}

// The page walked to while the dialog is open is dropped on exit, and the album returns to page 3
// with its single object.
TEST_F(SearchDialogTest, ExitComesBackToTheShownPage) {
    TSearcher dialog;
    Album.CurrentPage = 0;
    LoadPage();
    Named<QPushButton>(dialog, "btCancel")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(Album.CurrentPage, 2);
    EXPECT_EQ(Album.PageObjects.size(), 1u);
}

} // namespace
