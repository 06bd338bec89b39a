// Saving and opening a large album against tar over the same page files,
// and the peak memory of opening it against a one-page album.
//
//   bench_album                      the benchmarks, then the ratios
//   bench_album --open ALBUM.mxa     (child) opens the album and ends

#include "BenchRatios.h"
#include "BenchRun.h"
#include "SampleAlbum.h"
#include "config/BuiltInPageDesc.h"
#include "config/DataFiles.h"
#include "config/Settings.h"
#include "config/SettingsFile.h"
#include "core/UserPort.h"
#include "document/AlbumFile.h"
#include "document/AlbumState.h"
#include "document/PageStore.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int Pages = 500;

// Peak resident memory in kB of a child that opens the album.
long PeakOfOpening(const std::string& album) {
    // The child is this same executable, found through /proc, started with --open so its main runs
    // OpenInChild instead of the benchmarks.
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    char* argv[] = {const_cast<char*>(self.c_str()), const_cast<char*>("--open"),
                    const_cast<char*>(album.c_str()), nullptr};
    pid_t pid;
    if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, environ) != 0) std::abort();
    int status = 0;
    rusage usage{};
    // ru_maxrss is in kB on Linux; any abnormal end or non-zero status aborts, so a failed open
    // never yields a figure.
    if (wait4(pid, &status, 0, &usage) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::abort();
    return usage.ru_maxrss;
}

// Runs in the child with a work directory and settings of its own; returns 0 only when the album
// opened.
int OpenInChild(const std::string& album) {
    const std::string work = PrepareWorkDir();
    SetAlbumPath(album);
    const bool opened = LoadAlbumFile();
    Album.PageObjects.clear();
    fs::remove_all(work);
    return opened ? 0 : 1;
}

// Built once before the benchmarks: the big album saved under albums/, and a tar of the work
// directory's DATA that the tar benchmarks rewrite and unpack.
struct Fixture {
    std::string work = PrepareWorkDir();
    std::string album = work + "/albums/big.mxa";
    std::string tarFile = work + "/pages.tar";
    std::string extractDir = work + "/extracted";

    Fixture() {
        fs::create_directories(work + "/albums");
        fs::create_directories(extractDir);
        MakeAlbum(album, Pages);
        RunTool({"tar", "cf", tarFile, "-C", work, "DATA"});
    }
    ~Fixture() { fs::remove_all(work); }
};

// Set by main before the benchmarks run; they read their paths from it.
Fixture* fixture = nullptr;

void BM_SaveAlbum(benchmark::State& state) {
    // Saves the album state MakeAlbum left to the path it set, each time over the same file; the
    // counter gives that file's size in MB.
    for (auto _ : state)
        if (!SaveAlbumFile()) state.SkipWithError("save failed");
    state.counters["MB"] = static_cast<double>(fs::file_size(fixture->album)) / 1e6;
}

void BM_TarCreate(benchmark::State& state) {
    for (auto _ : state)
        RunTool({"tar", "cf", fixture->tarFile, "-C", fixture->work, "DATA"});
}

void BM_OpenAlbum(benchmark::State& state) {
    for (auto _ : state)
        if (!LoadAlbumFile()) state.SkipWithError("open failed");
}

void BM_TarExtract(benchmark::State& state) {
    // Extracts into the same directory each iteration, so later runs overwrite what the first one
    // made.
    for (auto _ : state)
        RunTool({"tar", "xf", fixture->tarFile, "-C", fixture->extractDir});
}

BENCHMARK(BM_SaveAlbum)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TarCreate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAlbum)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TarExtract)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The last argument 0 keeps a QT_QPA_PLATFORM already set; Qt gets only the program name, so
    // benchmark flags never reach it.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    // Checked before benchmark::Initialize, so the child never runs the benchmarks.
    if (argc == 3 && std::strcmp(argv[1], "--open") == 0) return OpenInChild(argv[2]);

    benchmark::Initialize(&argc, argv);
    Fixture data;
    fixture = &data;
    // Wall time, because tar's work happens in child processes that this process's processor time
    // would not count.
    RatioReporter reporter(RatioReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const std::string onePage = data.work + "/albums/one.mxa";
    const std::string big = data.album;
    {
        // A one-page album with the same page, made from the big one's
        // current page.
        const auto names = Album.PageNames;
        const int current = Album.CurrentPage;
        // The current page is saved first so the one-page album, which keeps only that page's
        // name, finds its files written.
        SavePage();
        Album.PageNames = {names[static_cast<size_t>(current)]};
        Album.PageCount = 1;
        Album.CurrentPage = 0;
        SetAlbumPath(onePage);
        if (!SaveAlbumFile()) std::abort();
    }
    const long bigPeak = PeakOfOpening(big), onePeak = PeakOfOpening(onePage);

    auto& t = reporter.times;
    std::printf("\nAlbum of %d pages x %d objects, %.1f MB\n", Pages, ObjectsPerPage,
                static_cast<double>(fs::file_size(big)) / 1e6);
    // When BM_SaveAlbum is filtered out its entry reads as 0, so the ratio is 0 or not-a-number
    // and the line is left out.
    PrintRatio("save / tar cf of the page files", t["BM_SaveAlbum"] / t["BM_TarCreate"], 1.5);
    PrintRatio("open / tar xf of the page files", t["BM_OpenAlbum"] / t["BM_TarExtract"], 1.5);
    std::printf("peak memory opening it: %ld kB, a one-page album: %ld kB\n", bigPeak, onePeak);
    PrintRatio("peak memory / one-page album",
               static_cast<double>(bigPeak) / static_cast<double>(onePeak), 1.2);
    benchmark::Shutdown();
    return 0;
}
