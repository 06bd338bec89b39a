// Exporting a large album to PDF through the print path, against drawing
// the same pages to PNG with the screen path, and the peak memory of the
// whole export against a one-page export (pages are drawn one at a time).
//
//   bench_print        the benchmarks, then the ratios

#include "BenchRatios.h"
#include "BenchRun.h"
#include "SampleAlbum.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int Pages = 500;

// PNG pages are few: every render runs a process that opens the album.
constexpr int PngPages = 3;
constexpr const char* Dpi = "600";

struct Fixture {
    std::string work = PrepareWorkDir();
    std::string album = work + "/albums/big.mxa";
    std::string cliWork = work + "/cli";
    long peakAll = 0;
    long peakOne = 0;

    Fixture() {
        fs::create_directories(work + "/albums");
        fs::create_directories(cliWork);
        for (const char* name : {"BORDERS.INI", "sizes.txt", "MISSING.BMP"})
            fs::copy_file(fs::path(work) / name, fs::path(cliWork) / name);
        MakeAlbum(album, Pages);
    }
    ~Fixture() { fs::remove_all(work); }

    std::vector<std::string> Cli(std::vector<std::string> args) const {
        args.insert(args.begin(), MOUNTRIX_CLI);
        args.insert(args.end(), {"--workdir", cliWork});
        return args;
    }
};

Fixture* fixture = nullptr;

void BM_ExportPdf(benchmark::State& state) {
    const std::string pages = "1-" + std::to_string(state.range(0));
    for (auto _ : state) {
        long peak = 0;
        if (RunMeasured(fixture->Cli({"export-pdf", fixture->album, fixture->work + "/out.pdf",
                                      "--pages", pages, "--dpi", Dpi}),
                        &peak) != 0)
            state.SkipWithError("export failed");
        (state.range(0) == 1 ? fixture->peakOne : fixture->peakAll) = peak;
    }
    state.counters["pages"] = static_cast<double>(state.range(0));
}

void BM_RenderPng(benchmark::State& state) {
    for (auto _ : state)
        for (int page = 1; page <= PngPages; ++page)
            if (RunMeasured(fixture->Cli({"render", fixture->album, "--page", std::to_string(page),
                                          "--zoom", "1", "--dpi", Dpi, "--out",
                                          fixture->work + "/page.png"})) != 0)
                state.SkipWithError("render failed");
    state.counters["pages"] = PngPages;
}

// A render process that opens the album and stops at a page it lacks: what
// every rendered page costs besides its drawing.
void BM_OpenOnly(benchmark::State& state) {
    for (auto _ : state)
        RunMeasured(fixture->Cli({"render", fixture->album, "--page", "999999", "--zoom", "1",
                                  "--out", fixture->work + "/none.png"}));
}

BENCHMARK(BM_ExportPdf)->Arg(1)->Arg(Pages)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_RenderPng)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_OpenOnly)->Iterations(3)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    Fixture data;
    fixture = &data;
    RatioReporter reporter(RatioReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);

    auto& t = reporter.times;
    const std::string all = "BM_ExportPdf/" + std::to_string(Pages);
    const double open = t["BM_OpenOnly"];
    // Per page with the process's start and the album's opening taken out.
    const double pdfPerPage = (t[all] - t["BM_ExportPdf/1"]) / (Pages - 1);
    const double pngPerPage = (t["BM_RenderPng"] - PngPages * open) / PngPages;
    std::printf("\nAlbum of %d pages x %d objects at %s dpi\n", Pages, ObjectsPerPage, Dpi);
    if (t[all] > 0 && t["BM_RenderPng"] > 0) {
        std::printf("export-pdf: %.3f pages/s (%.3f pages/s after opening the album)\n",
                    Pages / t[all], 1 / pdfPerPage);
        std::printf("render PNG: %.3f pages/s (%.3f pages/s after opening the album)\n",
                    PngPages / t["BM_RenderPng"], 1 / pngPerPage);
    }
    std::printf("seconds per page: PDF %.4f, PNG %.4f\n", pdfPerPage, pngPerPage);
    PrintRatio("PDF time per page / PNG time per page", pdfPerPage / pngPerPage, 1.0);
    std::printf("peak memory exporting %d pages: %ld kB, one page: %ld kB\n", Pages, data.peakAll,
                data.peakOne);
    PrintRatio("peak memory / one-page export",
               static_cast<double>(data.peakAll) / static_cast<double>(data.peakOne), 1.2);
    benchmark::Shutdown();
    return 0;
}
