// The memory a page of pictures takes: six mounts showing one 9000 x 9000
// bitmap against the same page showing a 300 x 300 one, at zoom 1 and 3.
// Each page is painted (twice, as a repaint does) in a process of its own,
// whose peak resident memory is compared.

#include "BenchRatios.h"
#include "BenchSamplePage.h"
#include "config/BuiltInPageDesc.h"
#include "document/AlbumObject.h"

#include <QGuiApplication>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int HugeSide = 9000, SmallSide = 300;

// A 24-bit bitmap of `side` x `side` pixels in colour bands, written a row
// at a time.
void WriteBitmap(const std::string& path, int side) {
    const std::uint32_t rowBytes = (side * 3 + 3) / 4 * 4, dataSize = rowBytes * side;
    std::string head(54, '\0');
    auto put = [&](size_t at, std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i)
            head[at + i] = static_cast<char>(value >> (8 * i));
    };
    head[0] = 'B';
    head[1] = 'M';
    put(2, 54 + dataSize, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, side, 4);
    put(22, side, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, dataSize, 4);
    std::ofstream out(path, std::ios::binary);
    out << head;
    std::string row(rowBytes, '\0');
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            row[3 * x] = static_cast<char>(x * 255 / side);
            row[3 * x + 1] = static_cast<char>(y * 255 / side);
            row[3 * x + 2] = static_cast<char>(((x / 64 + y / 64) % 2) * 255);
        }
        out << row;
    }
}

// The child's work: the page with six 60 mm mounts on `picture`, painted
// twice at `zoom`.
int PaintPage(const std::string& folder, const std::string& picture, double zoom) {
    work = folder;
    ResetAlbumState(work);
    Settings = DefaultSettings({work, {}, {}});
    if (!ReadDataFiles(work, Settings)) return 1;
    Album.PageDesc = BuiltInPageDesc();
    Album.UpdatePageMetrics();
    for (int i = 0; i < 6; ++i) {
        auto mount = TAlbumObject::Create(okRectangle);
        mount->SetFrameLeft(10 + 65 * (i % 3));
        mount->SetFrameTop(20 + 70 * (i / 3));
        mount->SetFrameWidth(60);
        mount->SetFrameHeight(60);
        mount->ImagePath = picture;
        mount->Layout();
        Album.PageObjects.push_back(std::move(mount));
    }
    Album.RenumberObjects();
    ShowAt(zoom);
    for (int repaint = 0; repaint < 2; ++repaint) {
        view->SpoilBackDrop();
        view->FormPaint(*target, {0, 0, AreaWidth, AreaHeight});
    }
    return 0;
}

// The peak resident memory (kB) of a child process painting the page.
long PeakOf(const char* self, const std::string& folder, const std::string& picture, double zoom) {
    const pid_t child = fork();
    if (child == 0) {
        const std::string z = std::to_string(zoom);
        execl(self, self, "--paint", folder.c_str(), picture.c_str(), z.c_str(), nullptr);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return 0;
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    if (argc == 5 && std::string(argv[1]) == "--paint")
        return PaintPage(argv[2], argv[3], std::stod(argv[4]));
    benchmark::Initialize(&argc, argv);

    std::string folder = (fs::temp_directory_path() / "mountrix-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) return 1;
    fs::create_directories(folder + "/DATA");
    for (const char* name : {"BORDERS.INI", "sizes.txt", "MISSING.BMP"})
        fs::copy_file(fs::path(MOUNTRIX_DATA_DIR) / name, fs::path(folder) / name);
    const std::string huge = folder + "/huge.bmp", small = folder + "/small.bmp";
    WriteBitmap(huge, HugeSide);
    WriteBitmap(small, SmallSide);

    const std::string self = fs::read_symlink("/proc/self/exe").string();
    std::printf("Peak memory of a page of six 60 mm mounts on one picture (kB)\n");
    for (const double zoom : {1.0, 3.0}) {
        const long big = PeakOf(self.c_str(), folder, huge, zoom);
        const long reference = PeakOf(self.c_str(), folder, small, zoom);
        std::printf("zoom %.0f: %d x %d picture %ld, %d x %d picture %ld\n", zoom, HugeSide,
                    HugeSide, big, SmallSide, SmallSide, reference);
        const std::string what =
            "  zoom " + std::to_string(static_cast<int>(zoom)) + ": peak 9000 / peak 300";
        PrintRatio(what.c_str(), reference > 0 ? double(big) / double(reference) : 0, 1.5);
    }
    fs::remove_all(folder);
    benchmark::Shutdown();
    (void)OpenDensestPage;
    return 0;
}
