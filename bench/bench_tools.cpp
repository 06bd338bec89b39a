// Album-wide tools against plain tools over the same files: a text search
// over a 1000-page album against grep -r over its page files, and building
// the image package of 500 pictures against cat of the same picture files
// with its copy synced (the package is flushed to the disk as well).

#include "BenchRatios.h"
#include "SampleAlbum.h"
#include "core/TextFile.h"
#include "core/UserPort.h"
#include "document/AlbumSearch.h"
#include "document/ImagePackage.h"

#include <QGuiApplication>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int SearchPages = 1000;
constexpr int Pictures = 500;
constexpr size_t PictureBytes = 60000;
const std::string SearchText = "GB 39999";

// Runs a tool with its output going to `out`.
void RunTool(const std::vector<std::string>& args, const std::string& out) {
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid;
    int status = 0;
    const bool ran = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0 &&
                     waitpid(pid, &status, 0) >= 0 && WIFEXITED(status);
    posix_spawn_file_actions_destroy(&actions);
    if (!ran) std::abort();
}

// Answers every question with Yes, so the package is built.
class YesPort : public UserPort {
public:
    void InfoMessage(const std::string&) override {}
    bool ConfirmYesNo(const std::string&) override { return true; }
    YesNoCancel ConfirmYesNoCancel(const std::string&) override { return YesNoCancel::Yes; }
    bool CtrlDown() override { return false; }
    bool ShiftDown() override { return false; }
    void TerminateApplication() override {}
};

struct Fixture {
    std::string work = PrepareWorkDir();
    std::vector<std::string> pictures;

    Fixture() {
        fs::create_directories(work + "/albums");
        fs::create_directories(work + "/pictures");
        MakeAlbum(work + "/albums/big.mxa", SearchPages);
    }
    ~Fixture() { fs::remove_all(work); }

    // An album whose pages hold `Pictures` mounts with a picture file each.
    void MakePictureAlbum() {
        std::string bytes(PictureBytes, '\0');
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>(i * 7);
        MakeAlbum(work + "/albums/pictures.mxa", Pictures / 20);
        int n = 0;
        for (int p = 0; p < Album.PageCount; ++p) {
            Album.CurrentPage = p;
            LoadPage();
            for (auto& o : Album.PageObjects) {
                if (!o->IsShape()) continue;
                if (n == Pictures) {
                    o->ImagePath.clear();
                    continue;
                }
                o->ImagePath = work + "/pictures/p" + std::to_string(n++) + ".bmp";
                bytes[0] = static_cast<char>(n);
                WriteFileBytes(o->ImagePath, bytes);
                pictures.push_back(o->ImagePath);
            }
            SavePage();
        }
        SaveAlbumFile();
    }
};

Fixture* fixture = nullptr;

void BM_SearchAlbum(benchmark::State& state) {
    size_t found = 0;
    for (auto _ : state)
        found = SearchAlbum(SearchText, EverySearchLocation, AllPages()).size();
    state.counters["matches"] = static_cast<double>(found);
}

void BM_GrepPages(benchmark::State& state) {
    for (auto _ : state)
        RunTool({"grep", "-r", "-i", "-n", SearchText, fixture->work + "/DATA"}, "/dev/null");
}

void BM_CreatePackage(benchmark::State& state) {
    PageWalkFeedback quiet;
    for (auto _ : state)
        if (!CreateImagePackage(quiet)) state.SkipWithError("no package");
    // The new package waits beside the album until the album is saved.
    state.counters["MB"] =
        static_cast<double>(fs::file_size(PendingPackagePath(Album.PackagePath()))) / 1e6;
}

// cat of every picture file of the album.
std::vector<std::string> CatPictures() {
    std::vector<std::string> args = {"cat"};
    args.insert(args.end(), fixture->pictures.begin(), fixture->pictures.end());
    return args;
}

void BM_CatPictures(benchmark::State& state) {
    const std::vector<std::string> args = CatPictures();
    for (auto _ : state)
        RunTool(args, fixture->work + "/cat.out");
}

// The same with the copy flushed to the disk, as the package is before it
// replaces an older one.
void BM_CatPicturesSynced(benchmark::State& state) {
    const std::vector<std::string> args = CatPictures();
    const std::string out = fixture->work + "/cat.out";
    for (auto _ : state) {
        RunTool(args, out);
        RunTool({"sync", out}, "/dev/null");
    }
}

BENCHMARK(BM_SearchAlbum)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrepPages)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    YesPort port;
    SetUserPort(&port);
    benchmark::Initialize(&argc, argv);
    Fixture data;
    fixture = &data;
    RatioReporter reporter(RatioReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);

    // The page files of the search album go before the picture album's are made.
    fs::remove_all(data.work + "/DATA");
    fs::create_directories(data.work + "/DATA");
    ResetAlbumState(data.work);
    data.MakePictureAlbum();
    benchmark::RegisterBenchmark("BM_CreatePackage", BM_CreatePackage)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_CatPictures", BM_CatPictures)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_CatPicturesSynced", BM_CatPicturesSynced)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks(&reporter,
                                      "BM_(CreatePackage|CatPictures|CatPicturesSynced)");

    auto& t = reporter.times;
    std::printf("\nSearch over %d pages x %d objects; package of %zu pictures of %zu bytes\n",
                SearchPages, ObjectsPerPage, data.pictures.size(), PictureBytes);
    PrintRatio("search / grep -r of the page files", t["BM_SearchAlbum"] / t["BM_GrepPages"], 2);
    // The package is flushed to the disk before it replaces an older one,
    // so the copy it is held to is flushed too.
    PrintRatio("image package / cat and sync of the pictures",
               t["BM_CreatePackage"] / t["BM_CatPicturesSynced"], 1.2);
    if (t["BM_CatPictures"] > 0)
        std::printf("%-48s %6.3f  (the copy left unflushed, for comparison)\n",
                    "image package / cat of the pictures",
                    t["BM_CreatePackage"] / t["BM_CatPictures"]);
    SetUserPort(nullptr);
    benchmark::Shutdown();
    return 0;
}
