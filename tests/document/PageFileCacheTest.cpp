#include "document/PageFileCache.h"

#include "AlbumTestSupport.h"
#include "core/TextFile.h"
#include "document/AlbumFile.h"
#include "document/AlbumObject.h"
#include "document/PageList.h"
#include "document/PageStore.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

using PageFileCacheTest = AlbumTest;

ObjectList Circles(int count) {
    ObjectList objects;
    for (int i = 0; i < count; ++i)
        objects.push_back(TAlbumObject::Create(okCircle));
    return objects;
}

// Replaces `path` the way another program's save does: a new file renamed
// over the old one.
void ReplaceElsewhere(const std::string& path, const std::string& bytes) {
    WriteFileBytes(path + ".new", bytes);
    fs::rename(path + ".new", path);
}

TEST_F(PageFileCacheTest, RememberedBytesStandInForTheFileUntilItChanges) {
    const std::string path = DataFile("T0000000.OBJ");
    WriteFileBytes(path, "on disk");
    RememberPageFile(path, "in memory");
    ASSERT_NE(PageFileContent(path), nullptr);
    EXPECT_EQ(*PageFileContent(path), "in memory"); // the file was not read

    ReplaceElsewhere(path, "replaced elsewhere");
    ASSERT_NE(PageFileContent(path), nullptr);
    EXPECT_EQ(*PageFileContent(path), "replaced elsewhere");

    fs::remove(path);
    EXPECT_EQ(PageFileContent(path), nullptr);
}

// The album file holds every page as its files hold it at the save, whether
// the program wrote the page since the last save or something else did.
TEST_F(PageFileCacheTest, TheAlbumFileGetsEveryPageAsItIsNow) {
    Album.PageNames = {"T0000000", "T0000001", "T0000002"};
    Album.PageCount = 3;
    ASSERT_TRUE(SavePage());
    ASSERT_TRUE(WritePageWith("T0000001", Circles(1)));
    ASSERT_TRUE(WritePageWith("T0000002", Circles(1)));
    SetAlbumPath(work.file("album.mxa"));
    ASSERT_TRUE(SaveAlbumFile());

    ASSERT_TRUE(SaveObjectFile(1, ObjectFileBytes(Circles(2))));
    ReplaceElsewhere(DataFile("T0000002.OBJ"), ObjectFileBytes(Circles(3)));
    ASSERT_TRUE(SaveAlbumFile());

    fs::remove_all(work.file("DATA"));
    fs::create_directory(work.file("DATA"));
    ResetAlbumState(work.path());
    SetAlbumPath(work.file("album.mxa"));
    ASSERT_TRUE(LoadAlbumFile());
    for (const auto& [page, count] : {std::pair{1, 2u}, std::pair{2, 3u}}) {
        str_pagedesc desc;
        ObjectList objects;
        ASSERT_TRUE(ReadStoredPage(page, desc, objects));
        EXPECT_EQ(objects.size(), count) << "page " << page;
    }
    EXPECT_TRUE(port.messages.empty());
}

// A page is written again when its file was changed behind the program's
// back, even though the program remembers having written those bytes.
TEST_F(PageFileCacheTest, APageFileChangedElsewhereIsWrittenAgain) {
    const std::string bytes = ObjectFileBytes(Circles(1));
    ASSERT_TRUE(WritePageWith("T0000001", Circles(1)));
    ReplaceElsewhere(DataFile("T0000001.OBJ"), "0\r\n");
    ASSERT_TRUE(WritePageWith("T0000001", Circles(1)));
    EXPECT_EQ(ReadFileBytes(DataFile("T0000001.OBJ")), bytes);
}

} // namespace
