#include "app/AlbumCommands.h"

#include "app/AlbumFileCommands.h"
#include "config/Settings.h"
#include "core/TextFile.h"
#include "core/UserPort.h"
#include "document/AlbumFile.h"
#include "document/AlbumHooks.h"
#include "document/AlbumState.h"
#include "document/PageStore.h"
#include "editing/EditorWindow.h"
#include "editing/UndoStore.h"

#include <filesystem>

bool SaveFirst() {
    AlbumWindow().DeselectAll();
    if (!SavePage()) return false;
    if (!Album.AlbumModified) return true;
    switch (ConfirmYesNoCancel("Current album file has been modified - save it first?")) {
    case YesNoCancel::Cancel:
        return false;
    case YesNoCancel::No:
        return true;
    case YesNoCancel::Yes:
        break;
    }
    const std::string path = AlbumFilePath();
    // A save that failed keeps the album: it is not thrown away unsaved.
    if (FileExists(path)) return SaveAlbumFile();
    SaveAsCommand();
    return FileExists(path);
}

void mmNewClick() {
    if (!SaveFirst()) return;
    AlbumWindow().StartNewAlbum();
}

void mmOpenClick() {
    if (!SaveFirst()) return;
    const auto file = ChooseAlbumFileToOpen(Settings.LoadPath);
    if (!file) return;
    Settings.LoadPath = std::filesystem::path(*file).parent_path().string();
    OpenAlbum(*file);
}

void MRU1Click(const std::string& path) {
    if (!SaveFirst()) return;
    if (!FileExists(path)) {
        InfoMessage("Sorry, but that file can't be found.");
        return;
    }
    OpenAlbum(path);
}

bool OpenAlbum(const std::string& path) {
    const std::string folder = Album.AlbumFolder, name = Album.AlbumName, password = Album.AlbumPassword;
    // The snapshot names pages of the album being left.
    Undo.Clear();
    SetAlbumPath(path);
    bool pagesReplaced = false;
    if (LoadAlbumFile(pagesReplaced)) return true;
    if (pagesReplaced) {
        CurrentEditorWindow().SetAMod(false);
        AlbumWindow().StartNewAlbum();
        return false;
    }
    Album.AlbumFolder = folder;
    Album.AlbumName = name;
    Album.AlbumPassword = password;
    AlbumWindow().ShowPackageCommand(FileExists(Album.PackagePath()));
    AlbumWindow().RefreshCaption();
    return false;
}
