// An album is never lost: saves that are killed halfway, instances that
// share a work directory, and runs that end with unsaved changes.

#include "PagesFixture.h"
#include "core/ReplacingFile.h"
#include "core/TextFile.h"
#include "document/AlbumFile.h"
#include "document/ImagePackage.h"
#include "document/PageList.h"
#include "document/Recovery.h"
#include "document/Session.h"
#include "document/WorkArea.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

int stepsLeft = 0;

// Runs `work` in a child process that kills itself just before its
// `step`-th change to the disk (1-based). True when it was killed; false
// when `work` made fewer changes.
bool KilledAtStep(int step, const std::function<void()>& work) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        stepsLeft = step;
        ReplacingFileStep = [] {
            if (--stepsLeft == 0) std::raise(SIGKILL);
        };
        work();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Every file below `folder`, by path, as bytes.
std::map<std::string, std::string> FilesBelow(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().string()] = *ReadFileBytes(entry.path().string());
    return files;
}

std::vector<std::string> TemporaryFilesBelow(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".tmp") found.push_back(entry.path().string());
    return found;
}

class DurabilityTest : public AlbumTest {
protected:
    void SetUp() override {
        AlbumTest::SetUp();
        fs::create_directories(work.file("albums"));
    }
    void TearDown() override {
        EndSession();
        AlbumTest::TearDown();
    }

    // The start of the next run after a killed one: what it leaves behind
    // is cleaned up (unsaved pages are declined here).
    void NextStart() {
        RecoverLeftoverPages();
        EXPECT_EQ(TemporaryFilesBelow(work.path()), std::vector<std::string>{});
    }

    // Kills `work` at every step once, then at random steps, `trials` times
    // in all; `check` looks at the disk after each. Returns how many steps
    // the work makes when not killed.
    int KillRepeatedly(int trials, const std::function<void()>& work,
                       const std::function<void()>& check) {
        int steps = 0;
        std::mt19937 random(5);
        for (int trial = 0; trial < trials; ++trial) {
            const bool sweeping = steps == 0;
            const int step =
                sweeping ? trial + 1 : std::uniform_int_distribution<int>(1, steps)(random);
            SCOPED_TRACE("killed before step " + std::to_string(step));
            const bool killed = KilledAtStep(step, work);
            if (sweeping && !killed) steps = step - 1;
            check();
        }
        EXPECT_GT(steps, 10);
        return steps;
    }
};

TEST_F(DurabilityTest, ASaveKilledAtAnyStepLeavesTheOldOrTheNewAlbumWhole) {
    RandomPages random(11);
    random.MakeAlbum(3, 3);
    const std::string path = work.file("albums/crash.mxa");
    SetAlbumPath(path);
    ASSERT_TRUE(SaveAlbumFile());
    const std::string old = *ReadFileBytes(path);
    const auto unchangedPages = FilesBelow(Album.PageFolder());

    // An unsaved change, and the file it makes when saved.
    Album.PageObjects.push_back(random.Object());
    Album.AlbumModified = true;
    SetAlbumPath(work.file("albums/expected.mxa"));
    ASSERT_TRUE(SaveAlbumFile());
    const std::string saved = *ReadFileBytes(work.file("albums/expected.mxa"));
    ASSERT_NE(saved, old);
    fs::remove(work.file("albums/expected.mxa"));
    SetAlbumPath(path);
    Album.AlbumModified = true;
    BeginSession();
    auto pages = FilesBelow(Album.PageFolder());
    // The change is not in the page files yet, so that the save writes them too.
    for (auto& [file, bytes] : pages)
        if (unchangedPages.count(file)) bytes = unchangedPages.at(file);

    int olds = 0, news = 0;
    KillRepeatedly(
        100, [] { SaveAlbumFile(); },
        [&] {
            const std::string now = *ReadFileBytes(path);
            EXPECT_TRUE(now == old || now == saved);
            (now == old ? olds : news) += 1;
            NextStart();
            // The next trial starts from the same files.
            for (const auto& [file, bytes] : pages)
                WriteFileBytes(file, bytes);
            WriteFileBytes(path, old);
        });
    EXPECT_GT(olds, 0);
    EXPECT_GT(news, 0);
    // Whichever copy is there reads back.
    for (const std::string& bytes : {old, saved}) {
        WriteFileBytes(path, bytes);
        EXPECT_TRUE(LoadAlbumFile());
    }
}

TEST_F(DurabilityTest, APackageBuildKilledAtAnyStepLeavesTheOldOrTheNewPackageWhole) {
    fs::create_directories(work.file("pictures"));
    const std::string picture = work.file("pictures/a.bmp");
    WriteFileBytes(picture, *ReadFileBytes(FixturePath("bmpsuite/g/pal8.bmp")));
    SetAlbumPath(work.file("albums/pictures.mxa"));
    WritePages(Objects(PictureShape(picture)), Objects(PictureShape(picture, okCircle)));
    ASSERT_TRUE(SaveAlbumFile());
    PageWalkFeedback quiet;
    auto build = [&] {
        port.answers = {YesNoCancel::Yes};
        return CreateImagePackage(quiet);
    };
    ASSERT_TRUE(build());
    ASSERT_TRUE(SaveAlbumFile()); // the package goes in place with its album
    const std::string old = *ReadFileBytes(Album.PackagePath());
    const std::string waiting = PendingPackagePath(Album.PackagePath());
    WriteFileBytes(picture, "BM a picture that has changed since");
    ASSERT_TRUE(build());
    const std::string built = *ReadFileBytes(waiting);
    ASSERT_NE(built, old);
    fs::remove(waiting);
    const std::string album = *ReadFileBytes(AlbumFilePath());
    BeginSession();
    const auto pages = FilesBelow(Album.PageFolder());

    KillRepeatedly(
        50, [&] { build(); },
        [&] {
            // The album's own package waits for the album to be saved; the
            // new one is there whole or not at all.
            EXPECT_EQ(*ReadFileBytes(Album.PackagePath()), old);
            const auto now = ReadFileBytes(waiting);
            EXPECT_TRUE(!now || *now == built);
            EXPECT_EQ(*ReadFileBytes(AlbumFilePath()), album);
            for (const std::string& name : Album.PageNames)
                EXPECT_TRUE(PageFilesReadable(name)) << name;
            NextStart();
            for (const auto& [file, bytes] : pages)
                WriteFileBytes(file, bytes);
            fs::remove(waiting);
        });
}

TEST_F(DurabilityTest, TwoSavesOfOneFileNeverMixTheirBytes) {
    const std::string target = work.file("albums/both.mxa");
    ReplacingFile first(target);
    ASSERT_TRUE(first.Write("first"));
    {
        ReplacingFile second(target);
        EXPECT_FALSE(second.Write("second"));
        EXPECT_FALSE(second.Commit());
    }
    // Neither the failed save nor a start-up clean-up takes a running
    // save's file away.
    ReplacingFile::RemoveLeftover(target);
    EXPECT_TRUE(first.Commit());
    EXPECT_EQ(ReadFileBytes(target), std::optional<std::string>("first"));
    EXPECT_FALSE(fs::exists(ReplacingFile::TemporaryPath(target)));
}

// Appended files arrive byte for byte after what was written before them,
// from where they had been read to: between two files the kernel copies
// them, from a pipe, which it cannot copy, they are read and written.
TEST_F(DurabilityTest, AppendedFilesArriveWholeFromWhereTheyWereReadTo) {
    std::string large(3 << 19, '\0'); // more than one step of copying
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>(i * 7 % 251);
    const std::string source = work.file("albums/source.bin");
    WriteFileBytes(source, large);
    const int file = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(file, 0);
    char head[10];
    ASSERT_EQ(::read(file, head, sizeof head), 10);
    int piped[2];
    ASSERT_EQ(pipe(piped), 0);
    const std::string pipeBytes = "bytes that come through a pipe";
    ASSERT_EQ(write(piped[1], pipeBytes.data(), pipeBytes.size()),
              static_cast<ssize_t>(pipeBytes.size()));
    ::close(piped[1]);

    const std::string target = work.file("albums/appended.mxi");
    {
        ReplacingFile out(target);
        ASSERT_TRUE(out.Write("head"));
        EXPECT_EQ(out.Append(file), large.size() - sizeof head);
        EXPECT_EQ(out.Append(piped[0]), pipeBytes.size());
        EXPECT_EQ(out.Append(file), 0u);
        EXPECT_TRUE(out.Commit());
    }
    ::close(file);
    ::close(piped[0]);
    EXPECT_EQ(ReadFileBytes(target), "head" + large.substr(sizeof head) + pipeBytes);
}

// A second instance holds the area `child` reports through the pipe.
class OtherInstance {
public:
    explicit OtherInstance(const std::string& workDir) {
        EXPECT_EQ(pipe(ready), 0);
        EXPECT_EQ(pipe(release), 0);
        std::fflush(nullptr);
        child = fork();
        if (child == 0) {
            const WorkAreaClaim claim = ClaimWorkArea(workDir);
            const std::string area = claim ? "[" + Album.WorkArea + "]" : "none";
            (void)!write(ready[1], area.data(), area.size());
            char c;
            (void)!read(release[0], &c, 1);
            _exit(0);
        }
        char buffer[16] = {};
        EXPECT_GT(read(ready[0], buffer, sizeof buffer - 1), 0);
        area = buffer;
    }
    // Ends the instance normally, or kills it.
    void End(bool kill) {
        if (kill)
            ::kill(child, SIGKILL);
        else
            (void)!write(release[1], "x", 1);
        waitpid(child, nullptr, 0);
        child = -1;
    }
    ~OtherInstance() {
        if (child > 0) End(true);
        for (int fd : {ready[0], ready[1], release[0], release[1]})
            close(fd);
    }

    std::string area;

private:
    int ready[2] = {-1, -1};
    int release[2] = {-1, -1};
    pid_t child = -1;
};

TEST_F(DurabilityTest, EveryInstanceInOneWorkDirectoryHasItsOwnPageFiles) {
    for (bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "the first instance is killed" : "the first instance ends");
        OtherInstance first(work.path());
        EXPECT_EQ(first.area, "[]"); // DATA itself

        {
            const WorkAreaClaim second = ClaimWorkArea(work.path());
            ASSERT_TRUE(second);
            EXPECT_EQ(Album.WorkArea, "2");
            EXPECT_EQ(Album.PageFolder(), work.file("DATA/2"));
            ASSERT_TRUE(WriteBlankPage("T0000007"));
            EXPECT_TRUE(fs::exists(work.file("DATA/2/T0000007.PAG")));
            EXPECT_FALSE(fs::exists(work.file("DATA/T0000007.PAG")));
            OtherInstance third(work.path());
            EXPECT_EQ(third.area, "[3]");
        }
        first.End(killed);
        const WorkAreaClaim next = ClaimWorkArea(work.path());
        EXPECT_EQ(Album.WorkArea, "");
    }
}

TEST_F(DurabilityTest, AFreeAreaWithUnsavedPagesIsTakenFirst) {
    fs::create_directories(work.file("DATA/4"));
    WriteFileBytes(SessionFileName(work.file("DATA/4")),
                   "Mountrix session 1\r\n/somewhere/a.mxa\r\nY\r\n0\r\nT0000000\r\n");
    const WorkAreaClaim claim = ClaimWorkArea(work.path());
    EXPECT_EQ(Album.WorkArea, "4");
    OtherInstance other(work.path());
    EXPECT_EQ(other.area, "[]");
}

// What a run leaves when it ends: killed, or closed with or without
// unsaved changes.
class RecoveryTest : public DurabilityTest {
protected:
    // A run of three pages on page 2 that ends as `ending` says; the pages
    // it wrote.
    std::vector<PageSnapshot> LastRun(const std::function<void()>& ending) {
        BeginSession();
        SetAlbumPath(work.file("albums/left.mxa"));
        RandomPages random(3);
        std::vector<PageSnapshot> pages = random.MakeAlbum(3, 4);
        Album.CurrentPage = 1;
        EXPECT_TRUE(LoadPage());
        Album.AlbumModified = true;
        RecordSession();
        ending();
        EndSession();
        return pages;
    }

    // The next start in the same work directory: a fresh album state with
    // its first page not written yet.
    bool NextRun(std::optional<YesNoCancel> answer) {
        ResetAlbumState(work.path());
        port.questions.clear();
        port.messages.clear();
        if (answer) port.answers = {*answer};
        return RecoverLeftoverPages();
    }

    std::vector<std::string> PageFilesLeft() {
        std::vector<std::string> files;
        for (const auto& entry : fs::directory_iterator(work.file("DATA")))
            if (IsPageName(entry.path().stem().string()))
                files.push_back(entry.path().filename().string());
        return files;
    }

    const std::string question =
        "The last run of Mountrix ended with unsaved changes to an album that was never "
        "saved.\nRecover its 3 pages into a new album? No discards them.";
};

TEST_F(RecoveryTest, PagesOfAKilledRunAreRecoveredIntoANewAlbum) {
    const auto pages = LastRun([] {
        if (fork() == 0) std::raise(SIGKILL);
        wait(nullptr);
    });
    ASSERT_TRUE(NextRun(YesNoCancel::Yes));
    EXPECT_EQ(port.questions, std::vector<std::string>{question});
    EXPECT_EQ(Album.PageNames, (std::vector<std::string>{"T0000000", "T0000001", "T0000002"}));
    EXPECT_EQ(Album.PageCount, 3);
    EXPECT_EQ(Album.CurrentPage, 1);
    EXPECT_EQ(SnapshotCurrentPage(), pages[1]);
    EXPECT_TRUE(Album.AlbumModified);
    // A new album: nothing is saved over the album it came from.
    EXPECT_EQ(AlbumFilePath(), work.file("Untitled.mxa"));
    EXPECT_FALSE(fs::exists(work.file("albums/left.mxa")));
    for (int page : {0, 2}) {
        Album.CurrentPage = page;
        ASSERT_TRUE(LoadPage());
        EXPECT_EQ(SnapshotCurrentPage(), pages[static_cast<size_t>(page)]);
    }
    // The recovered album is itself recorded, in case this run ends too.
    const auto record = ReadSessionRecord(Album.PageFolder());
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->Unsaved);
    EXPECT_EQ(record->PageNames, Album.PageNames);
}

TEST_F(RecoveryTest, DeclinedOrSavedPagesAreNeverReusedByTheNextAlbum) {
    struct Case {
        const char* what;
        std::function<void()> ending;
        bool asked;
    } cases[] = {
        {"closed with unsaved changes, recovery declined", [] {}, true},
        {"saved before it was closed", [] { ASSERT_TRUE(SaveAlbumFile()); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LastRun(c.ending);
        EXPECT_FALSE(NextRun(YesNoCancel::No));
        EXPECT_EQ(port.questions,
                  c.asked ? std::vector<std::string>{question} : std::vector<std::string>{});
        // Declined pages go; those of a saved album may stay (the album
        // file has them), but no page of either is read again.
        if (c.asked) {
            EXPECT_EQ(PageFilesLeft(), std::vector<std::string>{});
        }
        // The new run's first page starts empty.
        ASSERT_TRUE(SavePage());
        ASSERT_TRUE(LoadPage());
        EXPECT_TRUE(Album.PageObjects.empty());
        EndSession();
        fs::remove_all(work.file("albums"));
        fs::create_directories(work.file("albums"));
    }
}

TEST_F(RecoveryTest, RecoveredPagesKeepTheirAlbumsPackageAndTellWhatIsLeftOut) {
    const std::string picture = *ReadFileBytes(FixturePath("bmpsuite/g/pal8.bmp"));
    ASSERT_TRUE(WriteFileBytes(work.file("a.bmp"), picture));
    const std::string album = work.file("albums/kept.mxa");
    for (const bool packageThere : {true, false}) {
        SCOPED_TRACE(packageThere ? "package there" : "package gone");
        ResetAlbumState(work.path());
        BeginSession();
        SetAlbumPath(album);
        WritePages(Objects(PictureShape(work.file("a.bmp"))), Objects(), Objects());
        ASSERT_TRUE(SaveAlbumFile());
        PageWalkFeedback quiet;
        port.answers = {YesNoCancel::Yes};
        ASSERT_TRUE(CreateImagePackage(quiet));
        ASSERT_TRUE(SaveAlbumFile());
        fs::remove(work.file("a.bmp.gone"));
        fs::rename(work.file("a.bmp"), work.file("a.bmp.gone")); // only the package has it now
        Album.AlbumModified = true;
        RecordSession();
        DiscardPageFiles("T0000002"); // a damaged page
        if (!packageThere) fs::remove(Album.PackagePath());
        // The run is killed here.

        ASSERT_TRUE(NextRun(YesNoCancel::Yes));
        EXPECT_EQ(port.questions, std::vector<std::string>{
                                      "The last run of Mountrix ended with unsaved changes to the "
                                      "album\n" +
                                      album +
                                      "\nRecover its 2 pages (1 page is "
                                      "damaged and left out) into a new album? No discards them."});
        ASSERT_EQ(Album.PageObjects.size(), 1u);
        TAlbumObject& mount = *Album.PageObjects[0];
        mount.LoadImage(mount.ImagePath);
        EXPECT_EQ(mount.ImageData, packageThere ? picture : "");
        // Leaving the page keeps the picture's place in the package, found or not.
        const int offset = mount.PackageOffset;
        EXPECT_GT(offset, 0);
        ASSERT_TRUE(SavePage());
        ASSERT_TRUE(LoadPage());
        EXPECT_EQ(Album.PageObjects[0]->PackageOffset, offset);
        if (packageThere) {
            // Saved under a name of its own, the album takes the package along.
            SetAlbumPath(work.file("albums/new.mxa"));
            ASSERT_TRUE(SaveAlbumFile());
            EXPECT_EQ(ReadFileBytes(work.file("albums/new.mxi")),
                      ReadFileBytes(work.file("albums/kept.mxi")));
        }
        EndSession();
        fs::rename(work.file("a.bmp.gone"), work.file("a.bmp"));
    }
}

} // namespace
