/*
 * Implements New, Open and the recent-file command without widgets. Each command first deselects,
 * writes the current page and settles unsaved changes through SaveFirst, and stops when that
 * returns false. OpenAlbum then loads the chosen file in place of the open album. On failure it
 * either restores the old album's folder, name, password and saved version, or starts a new album
 * when the failed load had already replaced the pages.
 */
#include "app/AlbumCommands.h"

#include "app/AlbumFileCommands.h"
#include "config/Settings.h"
#include "core/SaveQuestion.h"
#include "core/TextFile.h"
#include "core/UserPort.h"
#include "document/AlbumDisk.h"
#include "document/AlbumFile.h"
#include "document/AlbumHooks.h"
#include "document/AlbumState.h"
#include "document/ImagePackage.h"
#include "document/PageStore.h"
#include "editing/EditorWindow.h"

#include <filesystem>

bool OfferToSaveChanges() {
    if (!Album.AlbumModified) return true;
    switch (AskSaveChanges("Save changes to " + Album.AlbumName + "?")) {
    case YesNoCancel::Cancel:
        return false;
    case YesNoCancel::No:
        // Don't Save throws away any package that is still waiting for the album to be saved.
        DropPendingPackage();
        return true;
    case YesNoCancel::Yes:
        break;
    }
    // A save that failed or was cancelled keeps the album: it is not
    // thrown away unsaved.
    return SaveCommand();
}

bool SaveFirst() {
    AlbumWindow().DeselectAll();
    // A page that cannot be written stops the command before the save question is asked.
    if (!SavePage()) return false;
    return OfferToSaveChanges();
}

void mmNewClick() {
    if (!SaveFirst()) return;
    AlbumWindow().StartNewAlbum();
}

void mmOpenClick() {
    if (!SaveFirst()) return;
    const auto file = ChooseAlbumFileToOpen(Settings.LoadPath);
    if (!file) return;
    // The chosen file's folder becomes the starting folder of the next open dialog.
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
    // These are kept because SetAlbumPath and a failed load overwrite them, and they are needed to
    // put the old album back.
    const std::string folder = Album.AlbumFolder, name = Album.AlbumName,
                      password = Album.AlbumPassword;
    const std::optional<FileVersion> version = AlbumDisk.SavedVersion;
    SetAlbumPath(path);
    bool pagesReplaced = false;
    if (LoadAlbumFile(pagesReplaced)) return true;
    // Once the failed load has replaced the pages, the old album cannot be restored, so a new one
    // is started instead.
    if (pagesReplaced) {
        CurrentEditorWindow().SetAMod(false);
        AlbumWindow().StartNewAlbum();
        return false;
    }
    Album.AlbumFolder = folder;
    Album.AlbumName = name;
    Album.AlbumPassword = password;
    AlbumDisk.SavedVersion = version;
    // The package command is shown again according to whether the restored album's package file
    // exists.
    AlbumWindow().ShowPackageCommand(FileExists(Album.PackagePath()));
    AlbumWindow().RefreshCaption();
    return false;
}
