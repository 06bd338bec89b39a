#pragma once

#include <string>

// What loading and saving an album does to the main window. The document
// knows no window, so the main window installs its own hooks; until then
// every hook does nothing (the command-line tool and most tests keep that).
class AlbumWindowHooks {
public:
    virtual ~AlbumWindowHooks() = default;
    // The Delete Image Package command is shown exactly while the opened
    // album has a package file beside it.
    virtual void ShowPackageCommand(bool /*visible*/) {}
    virtual void RefreshCaption() {}
    // Puts the path at the top of the recently-used list.
    virtual void AddToFileList(const std::string& /*path*/) {}
    // Deselects every object of the current page (and erases its handles).
    virtual void DeselectAll() {}
    // Shows the page just loaded: metrics, borders and titles, view, thumbnail.
    virtual void ShowNewPage() {}
    // The menu states that depend on the page and the clipboards.
    virtual void UpdateClipboardMenus() {}
    // Replaces a half-read album by a new, empty one.
    virtual void StartNewAlbum() {}
    // The album file was just written: the edits so far are saved.
    virtual void AlbumSaved() {}
    // Another album, or the saved copy again, replaces the open one: the
    // edits made to it can no longer be taken back.
    virtual void ForgetEdits() {}
};

// Installs the hooks; nullptr restores the ones that do nothing.
void SetAlbumWindowHooks(AlbumWindowHooks* hooks);
AlbumWindowHooks& AlbumWindow();
