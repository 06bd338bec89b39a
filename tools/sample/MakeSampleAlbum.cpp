// Writes the sample album and its image package:
//   make_sample_album [--data DIR] [--out ALBUM.mxa]
// DIR holds BORDERS.INI and sizes.txt (the shipped data by default); the
// package goes beside the album under the same name with ".mxi".

#include "SamplePages.h"
#include "config/DataFiles.h"
#include "config/Settings.h"
#include "config/SettingsFile.h"
#include "core/DeviceMapping.h"
#include "core/TextFile.h"
#include "document/AlbumFile.h"
#include "document/AlbumState.h"
#include "document/PageStore.h"
#include "render/PageView.h"
#include "render/WholePage.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string Argument(int argc, char** argv, const std::string& name, const std::string& fallback) {
    for (int i = 1; i + 1 < argc; ++i)
        if (argv[i] == "--" + name) return argv[i + 1];
    return fallback;
}

// A fresh work directory with the data files, as the program keeps one.
std::string WorkDirWith(const fs::path& data) {
    std::string dir = (fs::temp_directory_path() / "mountrix-sample-XXXXXX").string();
    if (!mkdtemp(dir.data())) return {};
    fs::create_directories(fs::path(dir) / "DATA");
    for (const char* name : {"BORDERS.INI", "sizes.txt", "MISSING.BMP"})
        fs::copy_file(data / name, fs::path(dir) / name);
    return dir;
}

// Every page goes to its files in the DATA folder with its border and
// titles made as the editor makes them when it shows the page.
bool WritePages(SampleAlbum& sample) {
    TPageView view;
    Album.PageCount = sample.PageCount();
    Album.PageNames.clear();
    for (int i = 0; i < sample.PageCount(); ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "T%07d", i);
        Album.PageNames.push_back(name);
    }
    for (int i = 0; i < sample.PageCount(); ++i) {
        Album.CurrentPage = i;
        sample.BuildPage(i);
        ViewWholePage(view, 1.0, 96, 0);
        view.ResizeBuffer(view.Mapping().VisibleWidth, view.Mapping().VisibleHeight);
        view.MakeBorders();
        view.MakeTitles();
        if (!SavePage()) return false;
    }
    Album.CurrentPage = 0;
    return LoadPage();
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    const fs::path data = Argument(argc, argv, "data", MOUNTRIX_DATA_DIR);
    const std::string out = Argument(argc, argv, "out", (data / "sample.mxa").string());
    const std::string work = WorkDirWith(data);
    if (work.empty()) return 1;
    ResetAlbumState(work);
    Settings = DefaultSettings({work, {}, {}});
    bool ok = ReadDataFiles(work, Settings);

    SampleAlbum sample;
    ok = ok && WritePages(sample);
    Album.AlbumTitle = "Mountrix Sample Album";
    Album.AlbumAuthor = "Mountrix";
    Album.AlbumComments = "Generated stamp pictures in every mount shape, border and line style.";
    SetAlbumPath(out);
    ok = ok && WriteFileBytes(Album.PackagePath(), sample.Package()) && SaveAlbumFile();
    Album.PageObjects.clear();
    fs::remove_all(work);
    if (!ok) std::fprintf(stderr, "make_sample_album: the album could not be written.\n");
    return ok ? 0 : 1;
}
