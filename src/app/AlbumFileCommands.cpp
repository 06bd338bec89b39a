#include "app/AlbumFileCommands.h"

#include "core/TextFile.h"
#include "core/UserPort.h"
#include "document/AlbumDisk.h"
#include "document/AlbumFile.h"
#include "document/AlbumHooks.h"
#include "document/AlbumState.h"
#include "document/ImagePackage.h"

namespace {

// Where the album's file is, kept while another one is tried.
struct AlbumPlace {
    std::string Folder, Name, Extension;
    std::optional<FileVersion> Version;
    std::string Package;
};

} // namespace

bool SaveCommand() {
    if (!AlbumDisk.SavedVersion || !FileExists(AlbumFilePath())) return SaveAsCommand();
    return SaveAlbumFile();
}

bool SaveAsCommand() {
    const auto file = ChooseAlbumFileToSave(Album.AlbumFolder, Album.AlbumName);
    if (!file) return false;
    const AlbumPlace before{Album.AlbumFolder, Album.AlbumName, Album.AlbumExtension,
                            AlbumDisk.SavedVersion, AlbumDisk.PackageInUse};
    // The pictures keep their package: the save copies it beside the new file.
    if (AlbumDisk.PackageInUse.empty() && FileExists(Album.PackagePath()))
        AlbumDisk.PackageInUse = Album.PackagePath();
    SetAlbumPath(*file);
    if (!FileExists(AlbumFilePath()) ||
        ConfirmYesNo(AlbumFilePath() + " already exists. Do you want to replace it?")) {
        if (SaveAlbumFile()) return true;
    }
    // The album keeps the name it had: the new file was never made.
    Album.AlbumFolder = before.Folder;
    Album.AlbumName = before.Name;
    Album.AlbumExtension = before.Extension;
    AlbumDisk.SavedVersion = before.Version;
    AlbumDisk.PackageInUse = before.Package;
    AlbumWindow().RefreshCaption();
    return false;
}

// The current page is not saved first: its changes are what is reverted.
void Revert1Click() {
    if (!FileExists(AlbumFilePath())) return;
    if (!ConfirmYesNo("Are you sure you want to revert to last saved copy of this file")) return;
    DropPendingPackage();
    const bool loaded = LoadAlbumFile();
    Album.AlbumModified = false;
    if (!loaded) AlbumWindow().StartNewAlbum();
}
