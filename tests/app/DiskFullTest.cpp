// A full disk: every command that writes reports the file it could not
// write, keeps the album file as it was and the edits in memory.

#include "app/AlbumFileCommands.h"
#include "app/Lifecycle.h"
#include "core/TextFile.h"
#include "document/AlbumFile.h"
#include "document/ImagePackage.h"
#include "document/PagesFixture.h"
#include "editing/PageCommands.h"

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace {

class DiskFullTest : public AlbumTest {
protected:
    void SetUp() override {
        AlbumTest::SetUp();
        fs::create_directories(work.file("albums"));
        fs::create_directories(work.file("pictures"));
        picture = work.file("pictures/a.bmp");
        WriteFileBytes(picture, *ReadFileBytes(FixturePath("bmpsuite/g/pal8.bmp")));
    }

    std::vector<std::string> TemporaryFiles() {
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(work.path()))
            if (entry.path().extension() == ".tmp") found.push_back(entry.path().string());
        return found;
    }

    std::string picture;
};

TEST_F(DiskFullTest, EveryWriteReportsItsFileAndKeepsTheAlbumAndTheEdits) {
    const std::string path = work.file("albums/full.mxa");
    const std::string pageFile = work.file("DATA/T0000000.OBJ");
    const std::string pageFailure =
        "Unable to write the page file " + pageFile +
        " - the page stays as it is on screen and the album is unchanged. "
        "Please make room on the disk and try again.";
    auto albumFailure = [](const std::string& file) {
        return "Unable to save the album file " + file + " - the last saved copy is unchanged.";
    };
    auto createPackage = [&] {
        PageWalkFeedback quiet;
        port.answers = {YesNoCancel::Yes};
        return CreateImagePackage(quiet);
    };
    const std::string packageFailure = "Unable to write the image package file " +
                                       work.file("albums/full.mxi") + " - Operation cancelled.";
    struct Case {
        const char* what;
        std::function<bool()> command;
        bool roomForPages; // else not even a page file fits
        std::string message;
        // When set, the picture grows to this many bytes first, so that a
        // package fills more than one write and fails half way through.
        size_t pictureBytes = 0;
    } cases[] = {
        {"Save", [] { return SaveCommand(); }, true, albumFailure(path)},
        {"Save As",
         [&] {
             port.saveFiles = {work.file("albums/other.mxa")};
             return SaveAsCommand();
         },
         true, albumFailure(work.file("albums/other.mxa"))},
        {"Save with no room for the page", [] { return SaveCommand(); }, false, pageFailure},
        {"next page",
         [] {
             tbNextPageClick();
             return Album.CurrentPage == 1;
         },
         false, pageFailure},
        {"image package", createPackage, true, packageFailure},
        {"image package larger than one write", createPackage, true, packageFailure, 3 << 20},
    };
    const std::string pictureBytes = *ReadFileBytes(picture);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string grown = pictureBytes;
        grown.resize(std::max(grown.size(), c.pictureBytes), '\0');
        ASSERT_TRUE(WriteFileBytes(picture, grown));
        ResetAlbumState(work.path());
        SetAlbumPath(path);
        WritePages(Objects(PictureShape(picture)), Objects(TAlbumObject::Create(okTextObject)));
        ASSERT_TRUE(SaveAlbumFile());
        const std::string old = *ReadFileBytes(path);
        const std::string objectFile = work.file("DATA/T0000000.OBJ");
        const std::string unedited = *ReadFileBytes(objectFile);
        // Edits in memory, more than the page files held.
        for (int i = 0; i < 5; ++i)
            Album.PageObjects.push_back(PictureShape(picture, okDiamond));
        Album.AlbumModified = true;
        const PageSnapshot edited = SnapshotCurrentPage();
        // Room for the largest page file with the edits, not for the album.
        ASSERT_TRUE(SavePage());
        size_t largestPage = 0;
        for (const auto& entry : fs::directory_iterator(work.file("DATA")))
            largestPage = std::max<size_t>(largestPage, entry.file_size());
        // The page files go back to before the edits, which every command then has to write.
        ASSERT_TRUE(WriteFileBytes(objectFile, unedited));
        port.messages.clear();
        bool done;
        {
            FileSizeLimit limit(c.roomForPages ? largestPage + 1 : 100);
            done = c.command();
        }
        EXPECT_FALSE(done);
        EXPECT_EQ(port.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(*ReadFileBytes(path), old);
        EXPECT_FALSE(fs::exists(work.file("albums/other.mxa")));
        EXPECT_EQ(AlbumFilePath(), path);
        EXPECT_EQ(Album.CurrentPage, 0);
        EXPECT_EQ(SnapshotCurrentPage(), edited);
        EXPECT_TRUE(Album.AlbumModified);
        EXPECT_FALSE(Album.FatalError);
        EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{});
        // With room again, the edits are saved.
        EXPECT_TRUE(SaveAlbumFile());
        ASSERT_TRUE(LoadAlbumFile());
        EXPECT_EQ(SnapshotCurrentPage(), edited);
    }
}

TEST_F(DiskFullTest, AnUnchangedPageNeedsNoRoom) {
    WritePages(Objects(PictureShape(picture)), Objects(TAlbumObject::Create(okTextObject)));
    FileSizeLimit limit(1);
    EXPECT_TRUE(SavePage());
    EXPECT_TRUE(port.messages.empty());
    Album.PageObjects.push_back(TAlbumObject::Create(okCircle));
    EXPECT_FALSE(SavePage());
}

TEST_F(DiskFullTest, SettingsThatCannotBeWrittenAreReportedAndTheOldFileStays) {
    const std::string path = work.file(SettingsFileName);
    AlbumSettings album;
    album.AlbumAuthor = "Before";
    WriteSettingsAtExit(work.path(), album);
    const std::string old = *ReadFileBytes(path);
    ASSERT_GT(old.size(), 1000u);
    // Settings left as they were need no room at all.
    {
        FileSizeLimit limit(100);
        WriteSettingsAtExit(work.path(), album);
    }
    EXPECT_TRUE(port.messages.empty());
    // Changed ones meet a disk that fills up half way through the file.
    album.AlbumAuthor = "After";
    {
        FileSizeLimit limit(old.size() / 2);
        WriteSettingsAtExit(work.path(), album);
    }
    EXPECT_EQ(port.messages,
              std::vector<std::string>{"Unable to save the settings file " + path +
                                       " - the settings of this run are lost; the settings file "
                                       "keeps those saved before."});
    EXPECT_EQ(*ReadFileBytes(path), old);
    EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{});
    // With room again the new settings are written whole.
    WriteSettingsAtExit(work.path(), album);
    AlbumSettings read;
    str_ini settings;
    ASSERT_TRUE(ReadSettingsFile(path, {}, settings, read));
    EXPECT_EQ(read.AlbumAuthor, "After");
}

} // namespace
