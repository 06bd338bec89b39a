#include "app/AlbumFileCommands.h"

#include "core/TextFile.h"
#include "core/UserPort.h"
#include "document/AlbumFile.h"
#include "document/AlbumHooks.h"
#include "document/AlbumState.h"
#include "editing/UndoStore.h"

bool SaveCommand() {
    if (!FileExists(AlbumFilePath())) return SaveAsCommand();
    return SaveAlbumFile();
}

bool SaveAsCommand() {
    const auto file = ChooseAlbumFileToSave(Album.AlbumFolder, Album.AlbumName);
    if (!file) return false;
    const std::string folder = Album.AlbumFolder, name = Album.AlbumName, extension = Album.AlbumExtension;
    SetAlbumPath(*file);
    if (SaveAlbumFile()) return true;
    // The album keeps the name it had: the new file was never made.
    Album.AlbumFolder = folder;
    Album.AlbumName = name;
    Album.AlbumExtension = extension;
    AlbumWindow().RefreshCaption();
    return false;
}

// The current page is not saved first: its changes are what is reverted.
void Revert1Click() {
    if (!FileExists(AlbumFilePath())) return;
    if (!ConfirmYesNo("Are you sure you want to revert to last saved copy of this file")) return;
    Undo.Clear();  // the snapshot names pages of the copy being left
    const bool loaded = LoadAlbumFile();
    Album.AlbumModified = false;
    if (!loaded) AlbumWindow().StartNewAlbum();
}
