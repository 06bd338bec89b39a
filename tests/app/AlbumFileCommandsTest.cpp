/*
 * Tests the album Save, Save As and Revert commands on the document alone, with no main window. A
 * scripted user port supplies dialog answers and chosen files and records the questions and
 * messages. NewAlbumWatch counts the window-hook calls that start a new album. Each test starts
 * from DocumentTest's state in a work folder with DATA and albums subfolders.
 */
#include "app/AlbumFileCommands.h"

#include "core/ReplacingFile.h"
#include "core/TextFile.h"
#include "document/AlbumFile.h"
#include "document/AlbumHooks.h"
#include "document/DocumentFixture.h"
#include "document/PageStore.h"
#include "support/ScriptedUserPort.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Registers itself as the album window hooks for its lifetime and unregisters on destruction, so
// the hooks do not outlive it.
class NewAlbumWatch : public AlbumWindowHooks {
public:
    NewAlbumWatch() { SetAlbumWindowHooks(this); }
    ~NewAlbumWatch() override { SetAlbumWindowHooks(nullptr); }
    void StartNewAlbum() override { ++newAlbums; }
    int newAlbums = 0;
};

class AlbumCommandsTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        // DATA takes the page files that saving writes alongside the album.
        fs::create_directories(work.file("DATA"));
        fs::create_directories(work.file("albums"));
    }
    ScriptedUserPort port;
    NewAlbumWatch window;
};

TEST_F(AlbumCommandsTest, SaveAsTakesTheNameFromTheChosenFile) {
    struct Case {
        std::string chosen;
        std::string name;
        // Defaults to .mxa for the cases where Save As adds the extension. A typed .MXA keeps its
        // case, and v1.2 keeps .2 as part of its name, so .mxa is appended.
        std::string extension = ".mxa";
    } cases[] = {
        {"albums/Europe", "Europe"},
        {"albums/Asia.mxa", "Asia"},
        {"albums/Old.MXA", "Old", ".MXA"}, // the extension as the user typed it
        {"albums/v1.2", "v1.2"},
    };
    for (const auto& c : cases) {
        port.saveFiles = {work.file(c.chosen)};
        // Each round marks the album modified so the save can be seen to clear the flag.
        Album.AlbumModified = true;
        EXPECT_TRUE(SaveAsCommand()) << c.chosen;
        EXPECT_EQ(Album.AlbumFolder, work.file("albums/"));
        EXPECT_EQ(Album.AlbumName, c.name);
        EXPECT_TRUE(FileExists(work.file("albums/" + c.name + c.extension)));
        EXPECT_FALSE(Album.AlbumModified);
    }

    // A nullopt answer cancels the dialog: Save As returns false, and the last saved name and the
    // modified flag stay.
    port.saveFiles = {std::nullopt};
    Album.AlbumModified = true;
    EXPECT_FALSE(SaveAsCommand());
    EXPECT_EQ(Album.AlbumName, "v1.2");
    EXPECT_TRUE(Album.AlbumModified);
}

TEST_F(AlbumCommandsTest, SaveAsksForAFileOnlyWhenThereIsNone) {
    port.saveFiles = {work.file("albums/First")};
    EXPECT_TRUE(SaveCommand()); // "Untitled" has no file yet
    EXPECT_EQ(Album.AlbumName, "First");
    // The queued file was taken, so Save asked for one.
    EXPECT_TRUE(port.saveFiles.empty());

    port.saveFiles = {work.file("albums/Other")};
    Album.PageObjects.push_back(TAlbumObject::Create(okCircle));
    EXPECT_TRUE(SaveCommand());
    EXPECT_EQ(Album.AlbumName, "First");
    // Once a file is chosen, Save leaves the queued answer unused and writes nothing named Other.
    EXPECT_EQ(port.saveFiles.size(), 1u);
    EXPECT_FALSE(FileExists(work.file("albums/Other.mxa")));
}

TEST_F(AlbumCommandsTest, RevertGoesBackToTheSavedCopyAfterAsking) {
    const std::string question = "Are you sure you want to revert to last saved copy of this file";
    struct Case {
        const char* what;
        bool saved;
        const char* fileBytes; // replaces the saved file when set
        bool yes;
        int objects; // on the page afterwards
        int newAlbums;
        bool modified;
        size_t questions;
    } cases[] = {
        {"no file yet", false, nullptr, true, 2, 0, true, 0},
        {"answered no", true, nullptr, false, 2, 0, true, 1},
        {"answered yes", true, nullptr, true, 1, 0, false, 1},
        {"a damaged copy", true, "junk", true, 2, 1, false, 1},
    };
    // Without a file there is nothing to revert to and nothing is asked. No keeps both objects.
    // Yes reloads the saved single rectangle and clears the flag. A damaged copy fails to load, so
    // the hooks start a new album once, and the album is left unmodified with two objects still in
    // the page list.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Album.PageObjects.clear();
        ResetAlbumState(work.path());
        fs::remove_all(work.file("albums"));
        fs::create_directories(work.file("albums"));
        // The path is set before any save, so AlbumFilePath names Revert.mxa in every case.
        SetAlbumPath(work.file("albums/Revert.mxa"));
        Album.PageObjects.push_back(TAlbumObject::Create(okRectangle));
        if (c.saved) {
            ASSERT_TRUE(SaveAlbumFile());
        }
        // Overwrites the saved copy with bytes that cannot be read as an album.
        if (c.fileBytes) WriteFileBytes(AlbumFilePath(), c.fileBytes);
        Album.PageObjects.push_back(TAlbumObject::Create(okCircle)); // the change to undo
        // ObjectCount is kept in step with the two objects now on the page.
        Album.ObjectCount = 2;
        Album.AlbumModified = true;
        port.questions.clear();
        port.answers = {c.yes ? YesNoCancel::Yes : YesNoCancel::No};
        window.newAlbums = 0;

        Revert1Click();
        EXPECT_EQ(port.questions, std::vector<std::string>(c.questions, question));
        EXPECT_EQ(static_cast<int>(Album.PageObjects.size()), c.objects);
        EXPECT_EQ(window.newAlbums, c.newAlbums);
        EXPECT_EQ(Album.AlbumModified, c.modified);
    }
}

TEST_F(AlbumCommandsTest, ANewAlbumNeverReplacesAFileWithoutAsking) {
    const std::string existing = work.file("Untitled.mxa");
    ASSERT_TRUE(WriteFileBytes(existing, "another album"));
    const std::string question = existing + " already exists. Do you want to replace it?";
    // Ctrl+S of the new album asks for a file; the existing one is kept on No.
    port.saveFiles = {existing};
    // Choosing an existing file asks before replacing it; No makes Save return false and keeps
    // both the file and the modified flag.
    port.answers = {YesNoCancel::No};
    Album.AlbumModified = true;
    EXPECT_FALSE(SaveCommand());
    EXPECT_EQ(port.questions, std::vector<std::string>{question});
    EXPECT_EQ(*ReadFileBytes(existing), "another album");
    EXPECT_TRUE(Album.AlbumModified);

    port.questions.clear();
    port.saveFiles = {existing};
    port.answers = {YesNoCancel::Yes};
    EXPECT_TRUE(SaveCommand());
    EXPECT_EQ(port.questions, std::vector<std::string>{question});
    EXPECT_NE(*ReadFileBytes(existing), "another album");

    // The second Ctrl+S saves to the file the first one chose, asking nothing.
    port.questions.clear();
    // A fresh change gives the second Save something to write.
    Album.PageObjects.push_back(TAlbumObject::Create(okCircle));
    Album.AlbumModified = true;
    EXPECT_TRUE(SaveCommand());
    EXPECT_TRUE(port.questions.empty());
    EXPECT_FALSE(Album.AlbumModified);
}

TEST_F(AlbumCommandsTest, SaveAsksBeforeReplacingAnAlbumChangedByAnotherProgram) {
    const std::string path = work.file("albums/Shared.mxa");
    port.saveFiles = {path};
    ASSERT_TRUE(SaveCommand());
    const std::string question =
        "Shared was changed by another program since you opened it: replace it?";
    // Unchanged on disk: saved without a question.
    Album.AlbumModified = true;
    ASSERT_TRUE(SaveCommand());
    EXPECT_TRUE(port.questions.empty());

    // Another instance saves the album in between.
    const std::string theirs = *ReadFileBytes(path) + "theirs";
    // Writing a .new copy and renaming it over the album replaces the file whole, as another
    // program's save would, so the next Save finds it changed.
    ASSERT_TRUE(WriteFileBytes(path + ".new", theirs));
    fs::rename(path + ".new", path);
    Album.PageObjects.push_back(TAlbumObject::Create(okCircle));
    port.answers = {YesNoCancel::No};
    EXPECT_FALSE(SaveCommand());
    EXPECT_EQ(port.questions, std::vector<std::string>{question});
    EXPECT_EQ(*ReadFileBytes(path), theirs);

    port.questions.clear();
    port.answers = {YesNoCancel::Yes};
    // After No, the next Save asks again; Yes then overwrites the other copy.
    EXPECT_TRUE(SaveCommand());
    EXPECT_EQ(port.questions, std::vector<std::string>{question});
    EXPECT_NE(*ReadFileBytes(path), theirs);
}

TEST_F(AlbumCommandsTest, SaveWritesTheFileALinkPointsToAndTakesTheLongestNames) {
    // Through a link: the link stays and the album it points to is saved.
    const std::string real = work.file("albums/Real.mxa"), link = work.file("Link.mxa");
    port.saveFiles = {real};
    ASSERT_TRUE(SaveCommand());
    // The link is made after Real.mxa exists, and the album is then loaded through it.
    fs::create_symlink(real, link);
    SetAlbumPath(link);
    ASSERT_TRUE(LoadAlbumFile());
    Album.PageObjects.push_back(TAlbumObject::Create(okCircle));
    ASSERT_TRUE(SaveCommand());
    EXPECT_TRUE(fs::is_symlink(link));
    SetAlbumPath(real);
    ASSERT_TRUE(LoadAlbumFile());
    EXPECT_EQ(Album.PageObjects.size(), 1u);

    // A name as long as the file system allows (255 bytes with ".mxa").
    const std::string longest = work.file("albums/" + std::string(251, 'n') + ".mxa");
    port.saveFiles = {longest};
    EXPECT_TRUE(SaveAsCommand());
    EXPECT_TRUE(port.messages.empty());
    EXPECT_TRUE(FileExists(longest));
    EXPECT_FALSE(FileExists(ReplacingFile::TemporaryPath(longest)));
}

} // namespace
