// Laying out a mount with four two-line text blocks, against measuring the
// same strings straight with QFontMetrics in the same run: the layout must
// not build fonts as it measures.

#include "BenchRatios.h"
#include "config/Settings.h"
#include "config/SettingsFile.h"
#include "core/LineList.h"
#include "document/AlbumObject.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

const std::string Lines[4][2] = {{"Great Britain", "1840"},
                                 {"SG 2 Penny Blue", "Plate 1a"},
                                 {"used, four margins", "Maltese cross"},
                                 {"SPECIMEN", "~PAGE~"}};

std::unique_ptr<TAlbumObject> Mount() {
    Settings = DefaultSettings();
    auto o = TAlbumObject::Create(okRectangle);
    for (int b = 0; b < 4; ++b) {
        str_text t;
        t.Size = 8;
        t.Name = "Arial";
        t.Text = JoinLineList({Lines[b][0], Lines[b][1]});
        o->TextBlocks[b] = t;
    }
    o->ImagePath = "stamp.bmp";
    o->SetFrameLeft(30);
    o->SetFrameTop(40);
    o->SetFrameWidth(45);
    o->SetFrameHeight(30);
    return o;
}

void BM_Layout(benchmark::State& state) {
    auto o = Mount();
    for (auto _ : state) {
        o->Layout();
        benchmark::DoNotOptimize(o->OuterHeight);
    }
    state.counters["layouts/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Layout);

// The raw measuring a layout does: every line's width and one line height
// per block, in a font made once.
void BM_QFontMetrics(benchmark::State& state) {
    QFont font("Liberation Sans");
    font.setPixelSize(33); // 8 points at 300 dots per inch
    const QFontMetrics metrics(font);
    const QString lines[4][2] = {
        {QString::fromStdString(Lines[0][0]), QString::fromStdString(Lines[0][1])},
        {QString::fromStdString(Lines[1][0]), QString::fromStdString(Lines[1][1])},
        {QString::fromStdString(Lines[2][0]), QString::fromStdString(Lines[2][1])},
        {QString::fromStdString(Lines[3][0]), QString::fromStdString(Lines[3][1])}};
    for (auto _ : state) {
        int sum = 0;
        for (const auto& block : lines) {
            sum += metrics.horizontalAdvance(block[0]) + metrics.horizontalAdvance(block[1]);
            sum += metrics.height();
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_QFontMetrics);

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(RatioReporter::Clock::Processor);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    PrintRatio("layout / QFontMetrics on the same strings",
               reporter.times["BM_Layout"] / reporter.times["BM_QFontMetrics"], 3.0);
    benchmark::Shutdown();
    return 0;
}
