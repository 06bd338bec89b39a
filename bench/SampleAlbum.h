#pragma once

// The album the benchmarks work on: a work directory with the shipped data
// files, and pages of mounts, text objects and lines written to it.

#include "config/BuiltInPageDesc.h"
#include "config/DataFiles.h"
#include "config/Settings.h"
#include "config/SettingsFile.h"
#include "document/AlbumFile.h"
#include "document/AlbumState.h"
#include "document/PageStore.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

// Objects on every page of the benchmarks' large albums.
inline constexpr int ObjectsPerPage = 40;

// A work directory with the shipped data files and the settings they give.
inline std::string PrepareWorkDir() {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "mountrix-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    fs::create_directories(pattern + "/DATA");
    for (const char* name : {"BORDERS.INI", "sizes.txt", "MISSING.BMP"})
        fs::copy_file(fs::path(MOUNTRIX_DATA_DIR) / name, fs::path(pattern) / name);
    Settings = DefaultSettings({pattern, {}, {}});
    if (!ReadDataFiles(pattern, Settings)) std::abort();
    ResetAlbumState(pattern);
    return pattern;
}

// Mounts of every shape with captions above and below, text objects and
// lines, laid out as the program lays them out; `serial` numbers the stamp.
inline std::unique_ptr<TAlbumObject> SampleObject(int page, int i, int serial) {
    const int kinds[] = {okRectangle, okDiamond,    okTriangle, okInvertedTriangle,
                         okCircle,    okTextObject, okLine};
    const int kind = kinds[(page + i) % 7];
    auto o = TAlbumObject::Create(kind);
    const std::string number = std::to_string(serial);
    if (IsShape(kind)) {
        o->SetBorderStyle(1 + i % 3);
        o->TextBlocks[0] = {8, "Arial", "BNN", clBlack, "<SG " + number + ">\t", AlignCentre};
        o->TextBlocks[1] = {
            7, "Times New Roman", "NIN", clBlack, "<1d. red-brown>\t<perf. 14>\t", AlignCentre};
        if (i % 2) o->TextBlocks[2] = {6, "Arial", "NNN", clBlack, "<mint>\t", AlignCentre};
        o->ImagePath = "/home/collector/scans/gb-" + number + ".bmp";
        o->Bookmark = "GB " + number;
    } else if (kind == okTextObject) {
        o->TextBlob.Text = "<Great Britain " + number + ">\t<Queen Victoria>\t";
    }
    o->SetFrameLeft(20 + (i % 5) * 36);
    o->SetFrameTop(30 + (i / 5) * 30);
    o->SetFrameWidth(kind == okLine ? 150 : 25);
    o->SetFrameHeight(kind == okLine ? 5 : 22);
    return o;
}

// Album of `pages` pages of `objects` objects each, every page written to
// its files; the last page stays in memory.
inline void WriteSamplePages(int pages, int objects) {
    Album.PageNames.clear();
    Album.PageCount = 0;
    for (int p = 0; p < pages; ++p) {
        Album.PageNames.push_back(NewPageName());
        Album.PageCount = p + 1;
    }
    for (int p = 0; p < pages; ++p) {
        Album.CurrentPage = p;
        Album.PageDesc = BuiltInPageDesc();
        Album.PageDesc.Titles[1].Title.Text = "<Page " + std::to_string(p + 1) + ">\t";
        Album.PageObjects.clear();
        for (int i = 0; i < objects; ++i)
            Album.PageObjects.push_back(SampleObject(p, i, p * objects + i));
        if (!SavePage()) std::abort();
    }
    Album.ObjectCount = objects;
}

// The large album saved as an album file at `path`.
inline void MakeAlbum(const std::string& path, int pages, int objects = ObjectsPerPage) {
    WriteSamplePages(pages, objects);
    Album.AlbumTitle = "Benchmark";
    SetAlbumPath(path);
    if (!SaveAlbumFile()) std::abort();
}
