/*
 * Holds the album's on-disk state and chooses where pictures are read from.
 */
#include "document/AlbumDisk.h"

#include "document/AlbumState.h"

AlbumDiskState AlbumDisk;

std::string PicturePackagePath() {
    return AlbumDisk.PackageInUse.empty() ? Album.PackagePath() : AlbumDisk.PackageInUse;
}
