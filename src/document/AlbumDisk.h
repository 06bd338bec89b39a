#pragma once

#include "core/TextFile.h"

#include <optional>
#include <string>

// What the open album has on the disk apart from its page files.
struct AlbumDiskState {
    // The album file as this program last read or wrote it: nothing for an
    // album that has no file of its own yet (a new or recovered one, or one
    // just given another name), which is saved through Save As.
    std::optional<FileVersion> SavedVersion;
    // The package the objects' picture places refer to when it is not yet
    // the album's own: one just made, waiting for the album file that
    // refers to it to be saved, or the package of the album that recovered
    // pages or a Save As came from. The save puts it in place beside the
    // album file. Empty: the package beside the album file.
    std::string PackageInUse;
};

extern AlbumDiskState AlbumDisk;

// Where the pictures of the album's objects are read from: PackageInUse,
// else the package beside the album file.
std::string PicturePackagePath();
