/*
 * Tests building and deleting the image package. CreateImagePackage first walks the pages to check
 * every picture link ("Checking page N"), then asks through the port whether to go on, then walks
 * again ("Building from page N"). The second walk appends each picture, with its head scrambled,
 * after an "MXIF" header into a pending package file, and records each object's offset and length.
 * Only SaveAlbumFile puts the pending package in place at Album.PackagePath. ScriptedFeedback
 * stands in for the walk's status display and Esc key, and PackageWindow records the window hooks.
 * The failure tests show that pages, any older package and album state stay untouched.
 */
#include "document/ImagePackage.h"

#include "PagesFixture.h"
#include "core/ReplacingFile.h"
#include "core/TextFile.h"
#include "document/AlbumDisk.h"
#include "document/AlbumFile.h"
#include "document/AlbumHooks.h"
#include "document/PicturePackage.h"

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace {

// Records what the walk shows and presses Esc when a status begins with
// `escAt`.
class ScriptedFeedback : public PageWalkFeedback {
public:
    void ShowStatus(const std::string& text) override {
        statuses.push_back(text);
        // An empty escAt is excluded because every status starts with the empty string, which
        // would cancel every walk.
        if (!escAt.empty() && text.starts_with(escAt)) escPending = true;
        if (onStatus) onStatus(text);
    }
    void ProcessMessages() override {
        // The Esc only takes effect at the next ProcessMessages, so the status that triggered it
        // is fully shown before CancelRequested turns true.
        if (escPending) cancelRequested = true;
        escPending = false;
    }
    bool CancelRequested() const override { return cancelRequested; }
    // Records the inverse of suspended, so a walk that suspends painting once and resumes it
    // appears as {false, true}.
    void SuspendPainting(bool suspended) override { painting.push_back(!suspended); }

    std::string escAt;
    std::function<void(const std::string&)> onStatus;
    std::vector<std::string> statuses;
    std::vector<bool> painting; // every change, true = painting again

private:
    bool escPending = false;
    bool cancelRequested = false;
};

class PackageWindow : public AlbumWindowHooks {
public:
    // Registers itself as the album's window hooks for its lifetime; the destructor unregisters it
    // so the hooks never point at a destroyed window.
    PackageWindow() { SetAlbumWindowHooks(this); }
    ~PackageWindow() override { SetAlbumWindowHooks(nullptr); }
    void ShowPackageCommand(bool visible) override { packageShown = visible; }
    void ShowNewPage() override { ++pagesShown; }
    bool packageShown = false;
    int pagesShown = 0;
};

// Every page file of the album, by name, as bytes.
std::map<std::string, std::string> PageFiles(const std::string& workDir) {
    // Keyed by file name, so comparing two snapshots shows whether any page file in DATA was
    // added, removed or changed.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(workDir + "/DATA"))
        files[entry.path().filename().string()] = *ReadFileBytes(entry.path().string());
    return files;
}

class ImagePackageTest : public AlbumTest {
protected:
    void SetUp() override {
        AlbumTest::SetUp();
        fs::create_directories(work.file("pictures"));
        fs::create_directories(work.file("albums"));
        // A real bitmap and one shorter than the scrambled head.
        big = *ReadFileBytes(FixturePath("bmpsuite/g/pal8.bmp"));
        small = "BM-a short picture";
        WriteFileBytes(Picture("big.bmp"), big);
        WriteFileBytes(Picture("small.bmp"), small);
        // The album sits in its own folder, apart from pictures, so a test can move the album or
        // delete the pictures independently.
        SetAlbumPath(work.file("albums/gb.mxa"));
    }

    std::string Picture(const std::string& name) const { return work.file("pictures/" + name); }

    // Page 1: the small picture twice around a text object; page 2 none;
    // page 3: the big picture. Saved as an album file; page 2 current.
    void MakeAlbum() {
        // Objects are stored page by page, giving five references in the order References returns:
        // small, text, small, text, big.
        WritePages(Objects(PictureShape(Picture("small.bmp")), TAlbumObject::Create(okTextObject),
                           PictureShape(Picture("small.bmp"), okDiamond)),
                   Objects(TAlbumObject::Create(okTextObject)),
                   Objects(PictureShape(Picture("big.bmp"), okCircle)));
        // Page 2 (index 1) is made current so the tests can check that the walk goes back to it.
        // The album file must be saved, because without one CreateImagePackage refuses to run.
        Album.CurrentPage = 1;
        ASSERT_TRUE(LoadPage());
        ASSERT_TRUE(SaveAlbumFile());
    }

    // The package and the stored references of every object.
    std::vector<std::pair<int, int>> References() {
        std::vector<std::pair<int, int>> refs;
        for (int page = 0; page < Album.PageCount; ++page)
            for (const auto& o : StoredPage(page))
                refs.emplace_back(o->PackageOffset, o->PackageLength);
        return refs;
    }

    // The pictures every object of the album file at `path` shows, read
    // back the way a new run reads them.
    std::vector<std::string> ShownPictures(const std::string& path) {
        // In-memory album state is reset first, so everything shown comes from the files on disk.
        ResetAlbumState(work.path());
        SetAlbumPath(path);
        EXPECT_TRUE(LoadAlbumFile());
        std::vector<std::string> shown;
        for (int page = 0; page < Album.PageCount; ++page)
            for (auto& o : StoredPage(page))
                if (!o->ImagePath.empty()) {
                    o->LoadImage(o->ImagePath);
                    shown.push_back(o->ImageData);
                }
        return shown;
    }

    // Queues a Yes for the question that asks whether to create the package.
    bool Create() {
        port.answers.push_back(YesNoCancel::Yes);
        return CreateImagePackage(feedback);
    }

    ScriptedFeedback feedback;
    PackageWindow window;
    std::string big, small;
};

TEST_F(ImagePackageTest, CopiesEveryPictureInPageOrderAndTheObjectsReadThemBack) {
    MakeAlbum();
    ASSERT_TRUE(Create());
    // The offsets follow the four-byte header: the first small copy at 4, the second at 4+n, and
    // big at 4+2n. The text objects keep 0/0. With an 18-byte small, that is 4, 22 and 40.
    const int n = static_cast<int>(small.size()), m = static_cast<int>(big.size());
    EXPECT_EQ(port.questions, (std::vector<std::string>{
                                  "Total images : 3 - Total bytes : " + std::to_string(2 * n + m) +
                                  " - Create package file now?"}));
    EXPECT_EQ(port.messages, (std::vector<std::string>{"Image package created."}));
    EXPECT_EQ(References(), (std::vector<std::pair<int, int>>{
                                {4, n}, {0, 0}, {4 + n, n}, {0, 0}, {4 + 2 * n, m}}));

    std::string expected = "MXIF";
    for (std::string copy : {small, small, big}) {
        ScramblePictureHead(copy);
        expected += copy;
    }
    // The package waits beside the album until the album that refers to
    // it is saved.
    EXPECT_FALSE(fs::exists(Album.PackagePath()));
    EXPECT_EQ(*ReadFileBytes(PicturePackagePath()), expected);
    EXPECT_FALSE(fs::exists(ReplacingFile::TemporaryPath(PicturePackagePath())));

    EXPECT_TRUE(Album.AlbumModified);
    EXPECT_TRUE(window.packageShown);
    EXPECT_EQ(Album.CurrentPage, 1);
    // The walk ends back on the page that was current, shown once.
    EXPECT_EQ(window.pagesShown, 1);
    EXPECT_EQ(feedback.painting, (std::vector<bool>{false, true}));
    EXPECT_EQ(feedback.statuses.front(), "Resolving links - Press Esc to cancel...");
    EXPECT_NE(std::find(feedback.statuses.begin(), feedback.statuses.end(),
                        "Building from page 3 - Press Esc to cancel..."),
              feedback.statuses.end());

    ASSERT_TRUE(SaveAlbumFile());
    EXPECT_EQ(*ReadFileBytes(Album.PackagePath()), expected);
    EXPECT_EQ(PicturePackagePath(), Album.PackagePath());
    // After the save, the pending path is the package path and no separate pending file remains.
    EXPECT_FALSE(fs::exists(PendingPackagePath(Album.PackagePath())));
}

TEST_F(ImagePackageTest, AnAlbumMovedWithItsPackageStillShowsItsPictures) {
    MakeAlbum();
    ASSERT_TRUE(Create());
    ASSERT_TRUE(SaveAlbumFile());
    // Once the pictures are deleted, the moved album can only show them from the package found
    // beside it.
    fs::rename(work.file("albums"), work.file("moved"));
    fs::remove_all(work.file("pictures"));

    EXPECT_EQ(ShownPictures(work.file("moved/gb.mxa")),
              (std::vector<std::string>{small, small, big}));
}

TEST_F(ImagePackageTest, ARebuiltPackageReplacesTheOldOneOnlyTogetherWithItsAlbum) {
    MakeAlbum();
    ASSERT_TRUE(Create());
    ASSERT_TRUE(SaveAlbumFile());
    const std::string album = AlbumFilePath();
    // The first picture grows, so that every later copy moves in a rebuilt package.
    const std::string grown = small + "-grown";
    WriteFileBytes(Picture("small.bmp"), grown);
    ASSERT_TRUE(Create());
    // The run ends without saving: the album on disk still finds its pictures.
    DropPendingPackage();
    EXPECT_FALSE(fs::exists(PendingPackagePath(Album.PackagePath())));
    EXPECT_EQ(ShownPictures(album), (std::vector<std::string>{small, small, big}));

    // Rebuilt and saved: the album and the new package go together.
    ASSERT_TRUE(Create());
    ASSERT_TRUE(SaveAlbumFile());
    EXPECT_EQ(ShownPictures(album), (std::vector<std::string>{grown, grown, big}));
}

// The check pass finds the missing file on page 3, so no question is asked and no package, page or
// album state changes.
TEST_F(ImagePackageTest, AMissingPictureStopsTheCheckBeforeAnythingIsWritten) {
    MakeAlbum();
    fs::remove(Picture("big.bmp"));
    const auto files = PageFiles(work.path());
    EXPECT_FALSE(Create());
    EXPECT_EQ(port.messages, (std::vector<std::string>{
                                 "There is a broken link on page 3 - Operation cancelled."}));
    EXPECT_TRUE(port.questions.empty());
    EXPECT_FALSE(fs::exists(Album.PackagePath()));
    EXPECT_EQ(PageFiles(work.path()), files);
    EXPECT_EQ(Album.CurrentPage, 1);
    EXPECT_FALSE(Album.AlbumModified);
}

TEST_F(ImagePackageTest, APictureGoneAfterTheCheckStopsTheBuildAndNothingRefersToIt) {
    MakeAlbum();
    const auto files = PageFiles(work.path());
    // Removes big.bmp only once building has started, after the check pass passed, so the build
    // itself reaches page 3 and fails.
    feedback.onStatus = [&](const std::string& text) {
        if (text.starts_with("Building from page 1")) fs::remove(Picture("big.bmp"));
    };
    EXPECT_FALSE(Create());
    EXPECT_EQ(port.messages,
              (std::vector<std::string>{"Unable to open the image file " + Picture("big.bmp") +
                                        " - Operation cancelled."}));
    EXPECT_FALSE(fs::exists(PendingPackagePath(Album.PackagePath())));
    EXPECT_FALSE(fs::exists(ReplacingFile::TemporaryPath(PendingPackagePath(Album.PackagePath()))));
    EXPECT_EQ(PageFiles(work.path()), files);
    EXPECT_EQ(Album.CurrentPage, 1);
    EXPECT_FALSE(Album.AlbumModified);
}

TEST_F(ImagePackageTest, EscOrNoLeaveTheAlbumAndAnOlderPackageAsTheyWere) {
    MakeAlbum();
    // Esc during checking, Esc during building on page 1 or page 2, or No to the question; every
    // case answers Yes except the last, so Esc alone has to stop the first three.
    struct {
        const char* escAt;
        YesNoCancel answer;
    } cases[] = {{"Checking page 2", YesNoCancel::Yes},
                 {"Building from page 1", YesNoCancel::Yes},
                 {"Building from page 2", YesNoCancel::Yes},
                 {"", YesNoCancel::No}};
    // The second pass first saves a real package and then changes small.bmp, so any build that
    // wrongly completed would alter the package bytes.
    for (int older = 0; older < 2; ++older) {
        if (older) {
            ASSERT_TRUE(Create());
            ASSERT_TRUE(SaveAlbumFile());
            WriteFileBytes(Picture("small.bmp"), "BM-changed since");
        }
        const auto files = PageFiles(work.path());
        // On the first pass no package exists, so the optional is empty and the comparison also
        // checks that none appears.
        const auto package = ReadFileBytes(Album.PackagePath());
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.escAt) + (older ? " with an older package" : ""));
            port.messages.clear();
            ScriptedFeedback attempt;
            attempt.escAt = c.escAt;
            port.answers = {c.answer};
            EXPECT_FALSE(CreateImagePackage(attempt));
            EXPECT_TRUE(port.messages.empty());
            EXPECT_EQ(PageFiles(work.path()), files);
            EXPECT_EQ(ReadFileBytes(Album.PackagePath()), package);
            EXPECT_FALSE(fs::exists(PendingPackagePath(Album.PackagePath())));
            EXPECT_FALSE(
                fs::exists(ReplacingFile::TemporaryPath(PendingPackagePath(Album.PackagePath()))));
            EXPECT_EQ(Album.CurrentPage, 1);
            EXPECT_FALSE(Album.AlbumModified);
        }
    }
}

TEST_F(ImagePackageTest, NoAlbumFileOrNoPicturesMakeNoPackage) {
    // No album file has been saved yet, so CreateImagePackage stops at the first check.
    WritePages(Objects(PictureShape(Picture("small.bmp"))));
    EXPECT_FALSE(Create());
    EXPECT_EQ(port.messages, (std::vector<std::string>{"You have no .MXA file for this album."}));

    // A picture shape with an empty path counts as no image.
    WritePages(Objects(TAlbumObject::Create(okTextObject)), Objects(PictureShape("")));
    ASSERT_TRUE(SaveAlbumFile());
    port.messages.clear();
    EXPECT_FALSE(Create());
    EXPECT_EQ(port.messages, (std::vector<std::string>{"There are no images in your album."}));
    EXPECT_TRUE(port.questions.empty());
    EXPECT_FALSE(fs::exists(Album.PackagePath()));
}

TEST_F(ImagePackageTest, DeletingRemovesEveryReferenceAndKeepsTheFile) {
    MakeAlbum();
    ASSERT_TRUE(Create());
    // Cleared so the assert below shows that DeletePackage itself marks the album modified.
    Album.AlbumModified = false;
    port.messages.clear();
    const auto package = ReadFileBytes(Album.PackagePath());

    ASSERT_TRUE(DeletePackage(feedback));
    // All five references become 0/0, the text objects included, and whatever is at the package
    // path is compared unchanged.
    EXPECT_EQ(References(), (std::vector<std::pair<int, int>>(5, {0, 0})));
    EXPECT_EQ(ReadFileBytes(Album.PackagePath()), package);
    EXPECT_TRUE(Album.AlbumModified);
    EXPECT_EQ(Album.CurrentPage, 1);
    EXPECT_EQ(port.messages,
              (std::vector<std::string>{
                  "All references to the package file have been removed - You must save the "
                  "album file to make the changes permanent. You are also responsible for the "
                  "removal of the .mxi package file."}));
    // The deletion walk's last status names page 3 and carries no Esc hint.
    EXPECT_EQ(feedback.statuses.back(), "Checking page 3...");
}

} // namespace
