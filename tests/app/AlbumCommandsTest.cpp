/*
 * Tests the album New, Open and recent-file commands through the main window. A scripted user port
 * hands its queued answers and chosen files to each question and file dialog in order, and records
 * the questions, folders and messages the tests check. NewAndOpenTest builds saved albums with
 * MakeAlbum and reads the caption and the visible recent-file items. RecentFileListTest checks
 * AddToFileList on its own.
 */
#include "app/AlbumCommands.h"

#include "MainWindowFixture.h"
#include "app/AlbumFileCommands.h"
#include "app/Lifecycle.h"
#include "app/MainMenus.h"
#include "core/TextFile.h"
#include "document/AlbumFile.h"
#include "document/AlbumReader.h"
#include "document/PageList.h"
#include "editing/EditorSession.h"
#include "editing/PageCommands.h"

#include <QAction>
#include <QMenu>

namespace {

namespace fs = std::filesystem;

// The question New and Open ask while the album named Europe has unsaved changes.
const std::string SaveFirstQuestion = "Save changes to Europe?";

// The main window with albums of a few pages made through the commands.
class NewAndOpenTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        fs::create_directories(work.file("albums"));
        Start();
    }

    // A saved album of `pages` empty pages, left open and unmodified.
    std::string MakeAlbum(const std::string& name, int pages) {
        // A new album starts with one page, so pages - 1 inserts at the end give `pages` pages;
        // three pages take two inserts.
        mmNewClick();
        for (int i = 1; i < pages; ++i)
            mmInsBeforeClick(ipAtEnd);
        const std::string path = work.file("albums/" + name + ".mxa");
        // The Save As dialog takes this path, and SaveAsCommand clears the modified flag, so the
        // album stays open and unmodified.
        port.saveFiles = {path};
        EXPECT_TRUE(SaveAsCommand());
        return path;
    }
    QString Caption() const { return window->windowTitle(); }
    const std::array<std::string, 4>& Recent() const { return window->AlbumDefaults().LastFile; }
    // Hidden MRU actions are skipped, so the result lists only the entries the menu shows.
    std::vector<QString> RecentItems() const {
        std::vector<QString> items;
        for (QAction* item : window->Menus().MRU)
            if (item->isVisible()) items.push_back(item->text());
        return items;
    }
};

TEST_F(NewAndOpenTest, NewWithUnsavedChangesAsksFirstAndCancelKeepsEverything) {
    MakeAlbum("Europe", 3);
    // Deleting a page leaves the album modified and undoable, which is what New must ask about.
    mmDeletePageClick();
    const auto names = Album.PageNames;
    const QString caption = Caption();

    // Cancel must leave the album, its pages, the history and the caption untouched.
    port.answers = {YesNoCancel::Cancel};
    mmNewClick();
    EXPECT_EQ(port.questions, std::vector<std::string>{SaveFirstQuestion});
    EXPECT_EQ(Album.AlbumName, "Europe");
    EXPECT_EQ(Album.PageNames, names);
    EXPECT_TRUE(Album.AlbumModified);
    EXPECT_TRUE(window->Session()->History.CanUndo());
    EXPECT_EQ(Caption(), caption);

    // No discards the changes and starts the new album without saving.
    port.answers = {YesNoCancel::No};
    mmNewClick();
    EXPECT_EQ(Album.AlbumName, "Untitled");
    EXPECT_EQ(Album.PageNames, std::vector<std::string>{"T0000000"});
    EXPECT_FALSE(Album.AlbumModified);
    EXPECT_FALSE(window->Session()->History.CanUndo()); // nothing of the old album to go back to
    EXPECT_EQ(Caption(), "Mountrix - [Untitled:Page 1 of 1]");
    // The file kept its three pages: the deletion was not saved.
    AlbumSource source(work.file("albums/Europe.mxa"));
    AlbumLayout layout;
    // A false result means the layout was read; the file still holds three pages.
    ASSERT_FALSE(ReadAlbumLayout(source, layout));
    EXPECT_EQ(layout.PageCount, 3);
}

TEST_F(NewAndOpenTest, YesSavesFirstUnderTheNameOrThroughSaveAs) {
    const std::string europe = MakeAlbum("Europe", 2);
    // The inserted page is unsaved, so Yes must save Europe with three pages before the new album
    // starts.
    mmInsBeforeClick(ipAtEnd);
    port.answers = {YesNoCancel::Yes};
    mmNewClick();
    AlbumSource source(europe);
    AlbumLayout layout;
    ASSERT_FALSE(ReadAlbumLayout(source, layout));
    EXPECT_EQ(layout.PageCount, 3);
    EXPECT_EQ(Album.AlbumName, "Untitled");

    // An album without a file goes through Save As; a cancelled dialog
    // stops the command.
    mmInsBeforeClick(ipAtEnd);
    port.answers = {YesNoCancel::Yes};
    // Untitled has no file, so Yes leads to Save As; the nullopt answer cancels that dialog, and
    // the Open stops with it.
    port.saveFiles = {std::nullopt};
    port.openFiles = {europe};
    mmOpenClick();
    EXPECT_EQ(Album.AlbumName, "Untitled");
    EXPECT_EQ(Album.PageCount, 2);
    // The queued open file was never taken, so the Open dialog never appeared.
    EXPECT_EQ(port.openFiles.size(), 1u); // never asked
}

TEST_F(NewAndOpenTest, OpenStartsInTheLoadPathAndRemembersTheFolder) {
    const std::string europe = MakeAlbum("Europe", 4);
    mmNewClick();
    // The Open dialog must start in LoadPath. After the open, LoadPath becomes the album's folder
    // without a trailing separator, while AlbumFolder keeps one.
    Settings.LoadPath = work.path();
    port.openFiles = {europe};
    mmOpenClick();
    EXPECT_EQ(port.openFolders, std::vector<std::string>{work.path()});
    EXPECT_EQ(Settings.LoadPath, work.file("albums"));
    EXPECT_EQ(Album.AlbumFolder, work.file("albums/"));
    EXPECT_EQ(Album.AlbumName, "Europe");
    EXPECT_EQ(Album.PageCount, 4);
    EXPECT_EQ(Caption(), "Mountrix - [Europe:Page 4 of 4]"); // the page it was saved on
    EXPECT_TRUE(port.messages.empty());
}

TEST_F(NewAndOpenTest, ADamagedAlbumLeavesTheOpenAlbumAsItWas) {
    const std::string europe = MakeAlbum("Europe", 3);
    SwitchToPage(1);
    const std::string damaged = work.file("albums/Damaged.mxa");
    std::string bytes = *ReadFileBytes(europe);
    bytes.resize(bytes.size() - 40); // cut short in the trailer
    ASSERT_TRUE(WriteFileBytes(damaged, bytes));
    const std::string unreadable = work.file("albums/Folder.mxa");
    // A directory named like an album exists but cannot be read as a file.
    fs::create_directory(unreadable);
    const auto names = Album.PageNames;

    // Three ways an open can fail: a cut-short copy of Europe, a directory, and a path that does
    // not exist. Each must give exactly one message and leave Europe open on its second page
    // (CurrentPage 1 shows as Page 2 of 3).
    for (const std::string& file : {damaged, unreadable, work.file("albums/Missing.mxa")}) {
        SCOPED_TRACE(file);
        port.messages.clear();
        port.openFiles = {file};
        mmOpenClick();
        EXPECT_EQ(port.messages.size(), 1u);
        EXPECT_EQ(Album.AlbumName, "Europe");
        EXPECT_EQ(Album.AlbumFolder, work.file("albums/"));
        EXPECT_EQ(Album.PageNames, names);
        EXPECT_EQ(Album.CurrentPage, 1);
        EXPECT_EQ(Caption(), "Mountrix - [Europe:Page 2 of 3]");
    }
    // The damaged file is in the recent files all the same.
    EXPECT_EQ(Recent()[0], damaged);
}

TEST_F(NewAndOpenTest, RecentFilesAreShownInOrderAndOpenFromTheMenu) {
    EXPECT_FALSE(window->Menus().RecentFiles1->menuAction()->isVisible());
    // Each save puts its album at the top of the recent files, so C, saved last, is listed first;
    // the &n prefixes are menu accelerators.
    const std::string a = MakeAlbum("A", 1), b = MakeAlbum("B", 2), c = MakeAlbum("C", 3);
    EXPECT_EQ(RecentItems(), (std::vector<QString>{"&1 " + QString::fromStdString(c),
                                                   "&2 " + QString::fromStdString(b),
                                                   "&3 " + QString::fromStdString(a)}));
    EXPECT_TRUE(window->Menus().RecentFiles1->menuAction()->isVisible());

    // The third moves to the top; the others keep their order.
    window->Menus().MRU[2]->trigger();
    // MRU[2] held A; opening it moves A to the top, and the unused fourth slot stays an empty
    // string.
    EXPECT_EQ(Album.AlbumName, "A");
    EXPECT_EQ(Recent(), (std::array<std::string, 4>{a, c, b, ""}));

    // A file that has gone is reported and stays in the list.
    fs::remove(b);
    // MRU[2] now holds B, whose file was removed above.
    window->Menus().MRU[2]->trigger();
    EXPECT_EQ(port.messages, std::vector<std::string>{"Sorry, but that file can't be found."});
    EXPECT_EQ(Album.AlbumName, "A");
    EXPECT_EQ(Recent(), (std::array<std::string, 4>{a, c, b, ""}));
}

TEST_F(NewAndOpenTest, AnAmpersandInAPathIsShownAndOpenedAsItIs) {
    const std::string path = MakeAlbum("Stamps & Covers", 2);
    mmNewClick();
    EXPECT_EQ(window->Menus().MRU[0]->text(),
              "&1 " + QString::fromStdString(path).replace("&", "&&"));
    window->Menus().MRU[0]->trigger();
    EXPECT_EQ(Album.AlbumName, "Stamps & Covers");
}

TEST(RecentFileListTest, APathGoesToTheTopComparedWithoutLetterCase) {
    using List = std::array<std::string, 4>;
    // Each case gives the list before, the path added, the list expected and whether AddToFileList
    // reports a change. Paths match ignoring letter case. A path already first keeps its old
    // spelling and reports no change. A path found lower moves to the top in its new spelling, and
    // the entries above it shift down.
    struct Case {
        const char* what;
        List before;
        std::string path;
        List after;
        bool changed;
    } cases[] = {
        {"new, full list", {"a", "b", "c", "d"}, "e", {"e", "a", "b", "c"}, true},
        {"new, empty list", {"", "", "", ""}, "e", {"e", "", "", ""}, true},
        {"already first", {"a", "b", "", ""}, "A", {"a", "b", "", ""}, false},
        {"third", {"a", "b", "c", "d"}, "C", {"C", "a", "b", "d"}, true},
        {"last", {"a", "b", "c", "d"}, "d", {"d", "a", "b", "c"}, true},
    };
    for (const auto& c : cases) {
        List files = c.before;
        EXPECT_EQ(AddToFileList(files, c.path), c.changed) << c.what;
        EXPECT_EQ(files, c.after) << c.what;
    }
}

} // namespace
