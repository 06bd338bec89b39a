/*
 * Tests the Album menu's tools in the main window: creating and removing the image package, the
 * search dialog's Go To, and link adjustment. Actions are fetched by object name and triggered,
 * and dialogs are scripted with WhenShown before the action opens them. StartWithPictures builds a
 * saved three-page album with three picture objects, and StoredReferences counts the stored
 * objects that point into a package, so tests compare that count after each tool. EscWithTheAnswer
 * replaces the recording port to answer Yes and press Esc at the same moment, which tests
 * cancelling the package build.
 */
#include "MainWindowFixture.h"
#include "app/StatusPanels.h"
#include "core/ReplacingFile.h"
#include "core/TextFile.h"
#include "dialogs/LinksDialog.h"
#include "dialogs/ModalScript.h"
#include "dialogs/SearchDialog.h"
#include "document/AlbumDisk.h"
#include "document/AlbumFile.h"
#include "document/ImagePackage.h"
#include "document/PagesFixture.h"
#include "editing/EditingState.h"
#include "render/PageView.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

// The Album menu's tools in the main window.

namespace {

// Answers Yes and, while saying it, presses Esc: the key waits among the
// window's events until the walk handles them between two pages.
class EscWithTheAnswer final : public UserPort {
public:
    // The constructor installs this object as the user port and the destructor removes it, so it
    // must outlive every action it answers.
    explicit EscWithTheAnswer(QWidget* window) : window(window) { SetUserPort(this); }
    ~EscWithTheAnswer() override { SetUserPort(nullptr); }
    void InfoMessage(const std::string& text) override { messages.push_back(text); }
    bool ConfirmYesNo(const std::string&) override {
        // Records status panel 5 at the moment of the question, capturing the progress text shown
        // at that point.
        statusAtQuestion = window->findChild<TStatusPanels*>()->Panel(5).toStdString();
        // QCoreApplication::postEvent takes ownership of the new event, so it is not deleted here.
        QCoreApplication::postEvent(
            window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        return true;
    }
    // Every three-way question is answered Yes, and TerminateApplication does nothing, so a
    // request to end cannot stop the test.
    YesNoCancel ConfirmYesNoCancel(const std::string&) override { return YesNoCancel::Yes; }
    bool CtrlDown() override { return false; }
    bool ShiftDown() override { return false; }
    void TerminateApplication() override {}

    std::vector<std::string> messages;
    std::string statusAtQuestion;

private:
    QWidget* window;
};

class ToolCommandsTest : public MainWindowTest {
protected:
    // findChild returns nullptr when no action carries the name.
    QAction* Action(const char* name) { return window->findChild<QAction*>(name); }

    // Three pages with pictures on the first and the last, saved as an
    // album file; page 2 shown.
    TMountrix& StartWithPictures() {
        // Page 1 holds a.bmp and b.bmp (the latter as a circle), page 2 a text object and page 3
        // a.bmp again. That gives three picture objects, matching the count of 3 after packaging.
        TMountrix& w = Start();
        std::filesystem::create_directories(work.file("albums"));
        for (const char* name : {"a.bmp", "b.bmp"})
            WriteFileBytes(work.file(name), std::string("BM picture ") + name);
        WritePages(
            Objects(PictureShape(work.file("a.bmp")), PictureShape(work.file("b.bmp"), okCircle)),
            Objects(TAlbumObject::Create(okTextObject)), Objects(PictureShape(work.file("a.bmp"))));
        SetAlbumPath(work.file("albums/stamps.mxa"));
        EXPECT_TRUE(SaveAlbumFile());
        // SwitchToPage takes a zero-based index, so 1 shows page 2, which the title check "Page 2
        // of 3" relies on.
        w.SwitchToPage(1);
        return w;
    }

    // The objects whose stored files place their picture in the package.
    int StoredReferences() {
        int references = 0;
        for (int page = 0; page < Album.PageCount; ++page)
            for (const auto& o : StoredPage(page))
                references += o->PackageOffset != 0 || o->PackageLength != 0;
        return references;
    }
};

// sample.mxa comes with a package, so both items are visible. Answering No leaves the album
// unmodified, and a new album has no package, which hides Remove.
TEST_F(ToolCommandsTest, DeletePackageIsOfferedExactlyWhileTheAlbumHasAPackage) {
    Start({DataPath("sample.mxa")});
    ASSERT_TRUE(FileExists(Album.PackagePath()));
    EXPECT_TRUE(Action("mmRemoveI")->isVisible());
    EXPECT_TRUE(Action("mmCreateI")->isVisible());

    Action("mmRemoveI")->trigger(); // answered No
    EXPECT_EQ(port.questions,
              (std::vector<std::string>{"This will remove all references to the album image "
                                        "package file Are you sure you want to do this ?"}));
    EXPECT_FALSE(Album.AlbumModified);

    window->Menus().mmNew->trigger();
    EXPECT_FALSE(Action("mmRemoveI")->isVisible());
}

// Creating with Yes reports once, stores 3 references, keeps page index 1 and resumes painting.
// Removing then stores 0 references but leaves the package file, and the title still shows page 2
// of 3.
TEST_F(ToolCommandsTest, CreatingShowsProgressAndDeletingRemovesTheReferences) {
    TMountrix& w = StartWithPictures();
    port.answers = {YesNoCancel::Yes};
    Action("mmCreateI")->trigger();
    EXPECT_EQ(port.messages, (std::vector<std::string>{"Image package created."}));
    EXPECT_EQ(StoredReferences(), 3);
    EXPECT_TRUE(Action("mmRemoveI")->isVisible());
    EXPECT_EQ(Album.CurrentPage, 1);
    EXPECT_FALSE(PaintSuspended);

    port.answers = {YesNoCancel::Yes};
    Action("mmRemoveI")->trigger();
    EXPECT_EQ(
        port.messages.back(),
        "All references to the package file have been removed - You must save the album file to "
        "make the "
        "changes permanent. You are also responsible for the removal of the .mxi package file.");
    EXPECT_EQ(StoredReferences(), 0);
    EXPECT_TRUE(FileExists(PicturePackagePath())); // the package made stays
    EXPECT_EQ(Album.CurrentPage, 1);
    EXPECT_TRUE(w.windowTitle().endsWith("Page 2 of 3]"));
}

TEST_F(ToolCommandsTest, EscDuringTheBuildLeavesNoReferenceAndNoPackage) {
    TMountrix& w = StartWithPictures();
    // Clearing the modified flag first means the AlbumModified check below proves the cancelled
    // build changed nothing.
    w.SetAMod(false);
    const std::string helpBefore = w.findChild<TStatusPanels*>()->Panel(5).toStdString();
    EscWithTheAnswer user(&w);
    Action("mmCreateI")->trigger();

    // The question comes while page 3 is being checked. The Esc posted with it is handled
    // afterwards, and must leave no message, no references, neither the package nor its temporary
    // file, and the earlier help text.
    EXPECT_EQ(user.statusAtQuestion, "Checking page 3 - Press Esc to cancel...");
    EXPECT_TRUE(user.messages.empty());
    EXPECT_EQ(StoredReferences(), 0);
    EXPECT_FALSE(FileExists(Album.PackagePath()));
    EXPECT_FALSE(FileExists(ReplacingFile::TemporaryPath(Album.PackagePath())));
    EXPECT_FALSE(Album.AlbumModified);
    EXPECT_FALSE(Action("mmRemoveI")->isVisible());
    EXPECT_EQ(Album.CurrentPage, 1);
    EXPECT_FALSE(PaintSuspended);
    EXPECT_EQ(w.findChild<TStatusPanels*>()->Panel(5).toStdString(), helpBefore);
}

// Searching for "b.bmp" finds the circle, the second object on the first page. Go To shows page
// index 0 with object index 1 as the only selection and as the editing reference.
TEST_F(ToolCommandsTest, GoToPageFromTheSearchShowsThePageWithItsMatchesSelected) {
    TMountrix& w = StartWithPictures();
    WhenShown<TSearcher>([](TSearcher& d) {
        Named<QLineEdit>(d, "ebSearch")->setText("b.bmp");
        Named<QPushButton>(d, "btFind")->click();
        Named<QTreeWidget>(d, "LV1")->setCurrentItem(Named<QTreeWidget>(d, "LV1")->topLevelItem(0));
        Named<QPushButton>(d, "btGoto")->click();
    });
    Action("mmSearch")->trigger();
    EXPECT_EQ(Album.CurrentPage, 0);
    EXPECT_TRUE(w.windowTitle().endsWith("Page 1 of 3]"));
    EXPECT_EQ(Album.SelectedCount, 1);
    EXPECT_TRUE(Album.PageObjects[1]->Selected);
    EXPECT_EQ(w.Session()->Editing.ReferenceObject, Album.PageObjects[1].get());
}

// Replaces a.bmp with c.bmp in all links and adjusts them. The first object of page index 2 must
// then be stored with c.bmp, and the current page must stay at index 1.
TEST_F(ToolCommandsTest, AdjustedLinksShowOnThePageAfterTheDialog) {
    StartWithPictures();
    WhenShown<TLinks>([](TLinks& d) {
        Named<QLineEdit>(d, "ebSer")->setText("a.bmp");
        Named<QLineEdit>(d, "ebRep")->setText("c.bmp");
        Named<QPushButton>(d, "btLinks")->click();
        Named<QPushButton>(d, "btAll")->click();
        Named<QPushButton>(d, "btAdjust")->click();
        Named<QPushButton>(d, "btCancel")->click();
    });
    port.answers = {YesNoCancel::Yes};
    Action("mmLinks")->trigger();
    EXPECT_EQ(port.messages, (std::vector<std::string>{
                                 "Links adjusted - click on Show Links to see the changes."}));
    EXPECT_EQ(StoredPage(2)[0]->ImagePath, work.file("c.bmp"));
    EXPECT_EQ(Album.CurrentPage, 1);
}

} // namespace
