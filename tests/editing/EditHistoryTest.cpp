/*
 * Tests that every editing command becomes one undo step that restores the album exactly. Each
 * album state is compared as it sits in the page files. MakeAlbum rebuilds a fresh three-page
 * album and clears the history, so every case starts from the same files. Shot writes the page in
 * memory, reads back every stored page and flattens its fields into strings. Other tests cover
 * steps made on other pages, dropped redo steps and the files of their pages, the saved-step flag,
 * nudge merging and scopes that change nothing or are abandoned. A separate test checks how the
 * history trims its oldest steps against a step count and a byte bound.
 */
#include "editing/EditHistory.h"

#include "AlbumTestSupport.h"
#include "SessionWindow.h"
#include "config/Settings.h"
#include "document/PageList.h"
#include "document/PageStore.h"
#include "editing/Alignment.h"
#include "editing/ChangedFields.h"
#include "editing/ClipboardCommands.h"
#include "editing/EditScope.h"
#include "editing/EditingState.h"
#include "editing/EditorSession.h"
#include "editing/EditorWindow.h"
#include "editing/Nudge.h"
#include "editing/PageCommands.h"
#include "editing/PageCopy.h"
#include "editing/PageSetupEdit.h"
#include "editing/PageSnapshot.h"
#include "editing/PropertyEdit.h"
#include "editing/RowArrange.h"
#include "editing/SelectionCommands.h"
#include "editing/Sizing.h"

#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;

struct ModifyingWindow : SessionWindow {
    // Routes the modified flag into Album.AlbumModified, so tests can read what commands and undo
    // set it to.
    void SetAMod(bool modified) override { Album.AlbumModified = modified; }
};

// Every page of the album as its files hold it (the page in memory written
// first), field by field, with the page list.
struct AlbumShot {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> pages;
    // Two shots are equal only when the page names and every stored field of every page match.
    bool operator==(const AlbumShot&) const = default;
};

// An album of three pages of 210 x 297 mm (content 10..200 x 10..287):
// page k holds k + 2 mounts in a row and a text object under them.
class EditHistoryTest : public AlbumTest {
protected:
    void SetUp() override {
        AlbumTest::SetUp();
        SetEditorWindow(&window);
        Settings.NudgeAmount = 1;
        MakeAlbum();
    }
    void TearDown() override {
        SetEditorWindow(nullptr);
        AlbumTest::TearDown();
    }

    void MakeAlbum() {
        // The history is cleared first, so the pages saved while building the album are not steps
        // that undo could take back.
        History().Clear();
        Album.PageDesc.Width = 210;
        Album.PageDesc.Height = 297;
        Album.PageDesc.Orientation = "P";
        Album.PageDesc.LeftMargin = Album.PageDesc.TopMargin = 10;
        Album.PageDesc.RightMargin = Album.PageDesc.BottomMargin = 10;
        Album.PageDesc.Header = Album.PageDesc.Footer = 0;
        Album.PageDesc.Border.Width = 0;
        Album.UpdatePageMetrics();
        Album.PageNames = {"T0000000", "T0000001", "T0000002"};
        Album.PageCount = 3;
        for (int page = 0; page < 3; ++page) {
            Album.CurrentPage = page;
            FreePageObjects();
            for (int k = 0; k < page + 2; ++k)
                Add(okRectangle, 20 + 40 * k, 30);
            TAlbumObject& text = Add(okTextObject, 20, 100);
            text.SetBlobText("<Page " + std::to_string(page + 1) + ">\t");
            ASSERT_TRUE(SavePage());
        }
        Album.CurrentPage = 0;
        ASSERT_TRUE(LoadPage());
        // The flag is cleared after setup, so the tests can see whether a command sets it.
        Album.AlbumModified = false;
    }

    TAlbumObject& Add(int kind, double left, double top) {
        auto object = TAlbumObject::Create(kind);
        object->SetFrameLeft(left);
        object->SetFrameTop(top);
        object->SetFrameWidth(30);
        object->SetFrameHeight(20);
        Album.PageObjects.push_back(std::move(object));
        // Renumbering after each push keeps every ListIndex equal to the object's position, and
        // ObjectCount follows the list size.
        Album.RenumberObjects();
        Album.ObjectCount = static_cast<int>(Album.PageObjects.size());
        return *Album.PageObjects.back();
    }

    static void Select(std::initializer_list<int> indexes) {
        for (auto& object : Album.PageObjects)
            object->SetSelected(false);
        // The first index listed becomes the reference, so Select({1, 0}) makes object 1 the
        // reference.
        SetReferenceObject(nullptr);
        for (int i : indexes) {
            TAlbumObject& object = *Album.PageObjects[static_cast<std::size_t>(i)];
            object.SetSelected(true);
            if (!ReferenceObject()) SetReferenceObject(&object);
        }
    }

    static AlbumShot Shot() {
        // The page in memory is saved first; otherwise its latest changes would be missing from
        // the files read below.
        EXPECT_TRUE(SavePage());
        AlbumShot shot{Album.PageNames, {}};
        for (int page = 0; page < Album.PageCount; ++page) {
            str_pagedesc desc;
            ObjectList objects;
            EXPECT_TRUE(ReadStoredPage(page, desc, objects));
            std::vector<std::string> fields = StoredFields(desc);
            for (const auto& object : objects) {
                const auto more = StoredFields(*object);
                fields.insert(fields.end(), more.begin(), more.end());
            }
            shot.pages.push_back(std::move(fields));
        }
        return shot;
    }

    bool FilesOf(const std::string& name) const {
        // A page counts as present on disk only when both its .PAG and .OBJ files exist.
        return fs::exists(DataFile(name + ".PAG")) && fs::exists(DataFile(name + ".OBJ"));
    }

    TEditHistory& History() { return CurrentHistory(); }

    ModifyingWindow window;
};

struct Command {
    std::string name;
    // Runs before the "before" shot, so changes made here are part of the starting state and not
    // of the step.
    std::function<void()> prepare; // selection and the like, not an edit
    std::function<void()> run;
};

// Each command is one step: undone, the album is as before it, field by
// field on every page; redone, as after it.
TEST_F(EditHistoryTest, EveryCommandIsUndoneAndRedoneExactly) {
    const std::vector<Command> commands = {
        {"Delete", [] { Select({1}); }, [] { MP1DeleteClick(); }},
        {"Cut",
         [] {
             Select({0, 2});
         },
         [] { mmCopyClick(1); }},
        {"Bring to Front", [] { Select({0}); }, [] { BTOF4Click(); }},
        {"Send to Back", [] { Select({2}); }, [] { STOB4Click(); }},
        {"Group",
         [] {
             Select({0, 1});
         },
         [] { mmGroupClick(); }},
        {"Un-group All",
         [] {
             // The groups are set by hand here, outside any scope, so Un-group All has something
             // to take back.
             Album.PageObjects[0]->SetGroupId(3);
             Album.PageObjects[1]->SetGroupId(3);
         },
         [] { mmUngroupAllClick(); }},
        {"Selection Locks", [] { Select({1}); },
         [] {
             ApplySelectionLocks({"NNNNNNN", true, true});
         }},
        {"Nudge", [] { Select({1}); }, [] { Nud1Click(5); }},
        {"Align",
         [] {
             Select({1, 0});
         },
         [] { tbAlign2Click(atPageBottom); }},
        {"Same Height",
         [] {
             // Object 1, the reference, is made 40 mm tall, so resizing to the same height changes
             // object 0.
             Album.PageObjects[1]->SetFrameHeight(40);
             Select({1, 0});
         },
         [] { ResizeObjects(false); }},
        {"Properties", [] { Select({0}); },
         [] {
             TChangedFields changed;
             changed.Set(cfFillColor);
             // Copies object 0's properties into a scratch object and changes only the fill
             // colour. Only fields flagged in changed are expected to reach the selection.
             TAlbumObject scratch(okRectangle);
             Album.PageObjects[0]->AssignTo(scratch);
             scratch.SetFillColor(0x00FF00);
             ApplyProperties(scratch, changed);
         }},
        {"Arrange in Rows",
         [] {
             Select({0, 1});
         },
         [] { ArrangeInRows(); }},
        {"Page Setup", [] {},
         [] {
             str_pagedesc desc = Album.PageDesc;
             desc.LeftMargin = 15;
             ASSERT_TRUE(ApplyPageSetup(desc));
         }},
        {"Erase Page", [] {}, [] { mmPageClearClick(); }},
        {"Paste Page",
         [] {
             // Copies page 3 into the session's page copy and then returns to page 1, so the paste
             // replaces page 1.
             SwitchToPage(2);
             mmPageCopyClick(CurrentSession().PageCopy);
             SwitchToPage(0);
         },
         [] { mmPagePasteClick(CurrentSession().PageCopy); }},
        {"Insert Page", [] { SwitchToPage(1); }, [] { mmInsBeforeClick(ipAfterCurrent); }},
        {"Delete Page", [] { SwitchToPage(1); }, [] { mmDeletePageClick(); }},
        {"Reorganize Pages", [] {},
         [] {
             ApplyPageOrder({2, 0, 1});
         }},
        {"Album Properties", [] {},
         [] {
             // The title is not stored in the page files, so it is checked on its own, beside the
             // shots.
             TEditScope scope("Album Properties");
             Album.AlbumTitle = "Airmails";
         }},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.name);
        // A fresh album and an empty history for each command, so exactly one step is expected.
        MakeAlbum();
        command.prepare();
        const AlbumShot before = Shot();
        command.run();
        const AlbumShot after = Shot();
        const std::string title = Album.AlbumTitle;
        // Fails unless the command changed the page files or set the title; otherwise the undo
        // checks would prove nothing.
        ASSERT_NE(before == after && title.empty(), true);
        EXPECT_EQ(History().Steps(), 1u);
        EXPECT_EQ(History().UndoCaption(), "Undo " + command.name);
        EXPECT_TRUE(Album.AlbumModified);

        mmUndoClick();
        EXPECT_EQ(Shot(), before);
        EXPECT_TRUE(Album.AlbumTitle.empty());
        // The undo returns to the state the album was in when its flag was cleared, so the flag
        // clears again.
        EXPECT_FALSE(Album.AlbumModified);
        EXPECT_EQ(History().RedoCaption(), "Redo " + command.name);

        mmRedoClick();
        EXPECT_EQ(Shot(), after);
        EXPECT_EQ(Album.AlbumTitle, title);
        // A second undo after the redo shows that the step can be taken back and forth more than
        // once.
        mmUndoClick();
        EXPECT_EQ(Shot(), before);
        // MakeAlbum does not reset the title, so it is cleared here for the next command.
        Album.AlbumTitle.clear();
    }
}

// Undo of a step made on another page goes to that page first; redo goes
// back through the same pages.
TEST_F(EditHistoryTest, StepsOnSeveralPagesAreTakenBackWhereTheyWereMade) {
    std::vector<AlbumShot> shots{Shot()};
    Select({1});
    Nud1Click(8); // page 1
    shots.push_back(Shot());
    SwitchToPage(2);
    Select({0, 3});
    MP1DeleteClick(); // page 3
    shots.push_back(Shot());
    // Inserting after the current page makes a fourth page at index 3, which is where the redos
    // end.
    mmInsBeforeClick(ipAfterCurrent); // a fourth page after the third
    shots.push_back(Shot());
    SwitchToPage(0);

    // The first two undos (the inserted page, then the deletion) are taken back on page index 2,
    // and the last (the nudge) on page index 0.
    const int pageOfUndo[] = {2, 2, 0};
    for (int k = 3; k > 0; --k) {
        mmUndoClick();
        EXPECT_EQ(Album.CurrentPage, pageOfUndo[3 - k]) << k;
        EXPECT_EQ(Shot(), shots[static_cast<std::size_t>(k - 1)]) << k;
    }
    EXPECT_FALSE(History().CanUndo());
    for (int k = 1; k <= 3; ++k) {
        mmRedoClick();
        EXPECT_EQ(Shot(), shots[static_cast<std::size_t>(k)]) << k;
    }
    EXPECT_EQ(Album.CurrentPage, 3);
    EXPECT_FALSE(History().CanRedo());
}

TEST_F(EditHistoryTest, ANewCommandAfterUndoDropsTheRedoStepsAndTheirPages) {
    mmInsBeforeClick(ipAtEnd);
    const std::string inserted = Album.PageNames.back();
    mmUndoClick();
    // The undone page keeps its files while the redo step can still bring it back.
    EXPECT_TRUE(FilesOf(inserted)); // Redo brings it back
    EXPECT_EQ(History().RedoCaption(), "Redo Insert Page");

    Select({0});
    // The new command drops the redo step, and with it the inserted page's files.
    MP1DeleteClick();
    EXPECT_FALSE(History().CanRedo());
    EXPECT_EQ(History().Steps(), 1u);
    EXPECT_FALSE(FilesOf(inserted));
}

// A deleted page keeps its files while a step can bring it back; a new page
// never takes its name.
TEST_F(EditHistoryTest, ADeletedPageKeepsItsFilesAndItsNameWhileTheHistoryNamesIt) {
    SwitchToPage(1);
    const AlbumShot before = Shot();
    mmDeletePageClick();
    // The files of the deleted page stay, because the delete step can still restore the page.
    EXPECT_TRUE(FilesOf("T0000001"));
    mmInsBeforeClick(ipAtEnd);
    EXPECT_NE(Album.PageNames.back(), "T0000001");
    mmUndoClick();
    mmUndoClick();
    EXPECT_EQ(Shot(), before);
    EXPECT_EQ(Album.CurrentPage, 1);

    mmRedoClick();
    // After clearing, no step names the deleted page any longer, so its files are removed.
    History().Clear();
    EXPECT_FALSE(FilesOf("T0000001"));
}

TEST_F(EditHistoryTest, TheAlbumIsUnmodifiedExactlyAtTheSavedStep) {
    Select({0});
    Nud1Click(5);
    // Marks the nudge step as the saved one: the flag is expected to be off at that step only.
    History().MarkSaved(); // as saving does
    Album.AlbumModified = false;
    MP1DeleteClick();
    EXPECT_TRUE(Album.AlbumModified);
    mmUndoClick();
    EXPECT_FALSE(Album.AlbumModified);
    mmUndoClick();
    EXPECT_TRUE(Album.AlbumModified);
    mmRedoClick();
    EXPECT_FALSE(Album.AlbumModified);

    // A saved step dropped with the redo steps cannot be reached again.
    mmUndoClick();
    Select({1});
    MP1DeleteClick();
    // The new delete dropped the saved step, so returning to the first state still leaves the
    // album modified.
    mmUndoClick();
    EXPECT_TRUE(Album.AlbumModified);
}

TEST_F(EditHistoryTest, ARunOfNudgesOfOneSelectionIsOneStep) {
    const AlbumShot before = Shot();
    Select({0});
    // Four nudges of the same selection merge into one step; nudging a different selection starts
    // a new one.
    for (int k = 0; k < 4; ++k)
        Nud1Click(5);
    EXPECT_EQ(History().Steps(), 1u);
    Select({1});
    Nud1Click(7);
    EXPECT_EQ(History().Steps(), 2u);
    mmUndoClick();
    mmUndoClick();
    EXPECT_EQ(Shot(), before);
}

TEST_F(EditHistoryTest, AScopeThatChangesNothingRecordsNothing) {
    mmSelectAllClick();
    mmSelectNoneClick();
    // Selecting, deselecting and copying change no page content, and the scope closes with no
    // change, so the history stays empty.
    mmCopyClick(0);
    { TEditScope scope("Move"); }
    EXPECT_FALSE(History().CanUndo());
    EXPECT_FALSE(Album.AlbumModified);
}

// A command that fails inside another command's scope fails the whole of
// it: everything the outer scope changed is taken back too.
TEST_F(EditHistoryTest, AnAbandonedInnerScopeTakesBackTheWholeCommand) {
    const AlbumShot before = Shot();
    {
        TEditScope outer("Move");
        // The outer scope moves object 0 right by 5 mm. Abandoning the inner scope takes back this
        // move too, and nothing is recorded.
        outer.MoveBy(*Album.PageObjects[0], 5, 0);
        TEditScope inner("Move");
        inner.MoveBy(*Album.PageObjects[1], 0, 5);
        inner.Abandon();
    }
    EXPECT_EQ(Shot(), before);
    EXPECT_FALSE(History().CanUndo());
}

// A step of one moved object keeps that object only; the history drops its
// oldest steps to stay under its bounds.
TEST(EditHistoryBoundsTest, OldestStepsGoFirstToKeepUnderTheBounds) {
    TAlbumObject mount(okRectangle), moved(okRectangle);
    // The two states differ only in OuterLeft, so every step holds one small object change.
    moved.OuterLeft = mount.OuterLeft + 5;
    auto moveStep = [&](int n) {
        TEditStep step;
        step.Name = std::to_string(n);
        TContentChange change;
        change.Changes.push_back(ObjectChangeBetween(0, mount, false, moved, false));
        step.Content = std::move(change);
        return step;
    };
    // The size of one such step, used to set the byte bound below.
    const std::size_t oneStep = moveStep(0).Bytes();

    // One history is bounded by 150 steps with a byte bound of 1 GiB; the other by 1000 steps and
    // the bytes of 120 steps.
    TEditHistory counted({150, std::size_t{1} << 30});
    TEditHistory weighed({1000, 120 * oneStep});
    for (int n = 0; n < 2000; ++n) {
        counted.Record(moveStep(n));
        weighed.Record(moveStep(n));
    }
    EXPECT_EQ(counted.Steps(), 150u);
    // After 2000 records, the history bounded by count keeps the newest 150, so the next undo is
    // "1999".
    EXPECT_EQ(counted.NextUndo()->Name, "1999");
    EXPECT_LE(weighed.Bytes(), 120 * oneStep);
    EXPECT_GE(weighed.Steps(), 100u);
    // Stepping back Steps() - 1 times reaches the oldest step kept. With N steps kept that is
    // "2000 - N"; for example, 120 kept gives "1880".
    for (std::size_t k = 1; k < weighed.Steps(); ++k)
        weighed.StepBack();
    EXPECT_EQ(weighed.NextUndo()->Name, std::to_string(2000 - weighed.Steps()));
}

} // namespace
