#pragma once

// The sample album's densest page shown in a page view as the editor shows
// it, shared by the benchmarks that draw or edit it.

#include "config/DataFiles.h"
#include "config/Settings.h"
#include "config/SettingsFile.h"
#include "core/DeviceMapping.h"
#include "core/Rounding.h"
#include "document/AlbumFile.h"
#include "document/AlbumState.h"
#include "document/PageStore.h"
#include "platform/Canvas.h"
#include "render/BorderPatterns.h"
#include "render/PageView.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int AreaWidth = 1600, AreaHeight = 1000;

std::string work;
std::unique_ptr<TPageView> view;
std::unique_ptr<platform::Canvas> target;

// Opens the sample album in a fresh work directory and stays on its
// densest page, the one with the most mounts.
void OpenDensestPage() {
    work = (fs::temp_directory_path() / "mountrix-bench-XXXXXX").string();
    if (!mkdtemp(work.data())) std::abort();
    fs::create_directories(work + "/DATA");
    for (const char* name : {"BORDERS.INI", "sizes.txt", "MISSING.BMP"})
        fs::copy_file(fs::path(MOUNTRIX_DATA_DIR) / name, fs::path(work) / name);
    ResetAlbumState(work);
    Settings = DefaultSettings({work, {}, {}});
    if (!ReadDataFiles(work, Settings)) std::abort();
    SetAlbumPath(std::string(MOUNTRIX_DATA_DIR) + "/sample.mxa");
    if (!LoadAlbumFile()) std::abort();
    int densest = 0;
    long most = 0;
    for (int i = 0; i < Album.PageCount; ++i) {
        Album.CurrentPage = i;
        LoadPage();
        const long mounts = std::count_if(Album.PageObjects.begin(), Album.PageObjects.end(),
                                          [](const auto& o) { return o->IsShape(); });
        if (mounts > most) {
            most = mounts;
            densest = i;
        }
    }
    Album.CurrentPage = densest;
    LoadPage();
}

// The page view of `zoom` on a 1600 x 1000 page area, from the top of the
// content, as the editor shows it after a zoom.
void ShowAt(double zoom) {
    view = std::make_unique<TPageView>();
    ScreenMapping& m = view->Mapping();
    m.SetScreenDPI(96);
    m.SetZoom(zoom);
    const int fullW = RoundUp(96 * Album.PageWidthMM * zoom / 25.4);
    const int fullH = RoundUp(96 * Album.PageHeightMM * zoom / 25.4);
    m.PageAreaWidth = AreaWidth;
    m.PageAreaHeight = AreaHeight;
    m.VisibleWidth = std::min(fullW, AreaWidth);
    m.VisibleHeight = std::min(fullH, AreaHeight);
    m.PageOffsetX = (AreaWidth - m.VisibleWidth) / 2;
    m.PageOffsetY = (AreaHeight - m.VisibleHeight) / 2;
    m.ViewOriginX = fullW > AreaWidth ? Album.ContentLeft : 0;
    m.ViewOriginY = fullH > AreaHeight ? Album.ContentTop : 0;
    RescaleBorders(m);
    view->ResizeBuffer(m.VisibleWidth, m.VisibleHeight);
    view->MakeBorders();
    view->MakeTitles();
    target = platform::Canvas::CreateBitmap(AreaWidth, AreaHeight, 96);
}

} // namespace
