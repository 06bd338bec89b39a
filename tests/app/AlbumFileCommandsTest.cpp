#include "app/AlbumFileCommands.h"

#include "core/TextFile.h"
#include "document/AlbumFile.h"
#include "document/AlbumHooks.h"
#include "document/DocumentFixture.h"
#include "document/PageStore.h"
#include "support/ScriptedUserPort.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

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
        std::string extension = ".mxa";
    } cases[] = {
        {"albums/Europe", "Europe"},
        {"albums/Asia.mxa", "Asia"},
        {"albums/Old.MXA", "Old", ".MXA"}, // the extension as the user typed it
        {"albums/v1.2", "v1.2"},
    };
    for (const auto& c : cases) {
        port.saveFiles = {work.file(c.chosen)};
        Album.AlbumModified = true;
        EXPECT_TRUE(SaveAsCommand()) << c.chosen;
        EXPECT_EQ(Album.AlbumFolder, work.file("albums/"));
        EXPECT_EQ(Album.AlbumName, c.name);
        EXPECT_TRUE(FileExists(work.file("albums/" + c.name + c.extension)));
        EXPECT_FALSE(Album.AlbumModified);
    }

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
    EXPECT_TRUE(port.saveFiles.empty());

    port.saveFiles = {work.file("albums/Other")};
    Album.PageObjects.push_back(TAlbumObject::Create(okCircle));
    EXPECT_TRUE(SaveCommand());
    EXPECT_EQ(Album.AlbumName, "First");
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Album.PageObjects.clear();
        ResetAlbumState(work.path());
        fs::remove_all(work.file("albums"));
        fs::create_directories(work.file("albums"));
        SetAlbumPath(work.file("albums/Revert.mxa"));
        Album.PageObjects.push_back(TAlbumObject::Create(okRectangle));
        if (c.saved) {
            ASSERT_TRUE(SaveAlbumFile());
        }
        if (c.fileBytes) WriteFileBytes(AlbumFilePath(), c.fileBytes);
        Album.PageObjects.push_back(TAlbumObject::Create(okCircle)); // the change to undo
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

} // namespace
