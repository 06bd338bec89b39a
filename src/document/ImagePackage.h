#pragma once

#include "core/ReplacingFile.h"

#include <optional>
#include <string>

// The image package: one file beside the album (AlbumFolder + AlbumName +
// ".mxi") holding a copy of every picture of the album, so that the album
// no longer depends on picture files scattered over the disk. The objects
// keep where their copy is (PackageOffset, PackageLength); the package
// itself has no index. Layout: "MXIF", then the pictures back to back in
// page order and, within a page, in list order, each with its head
// scrambled (PicturePackage.h).

// What a long page walk needs of the window: progress in the status bar,
// a chance for the window to handle pending events (an Esc among them)
// once per page, whether the user asked to cancel (Esc, noticed while
// those events are handled; the walk asks once per page), and painting
// held back while pages other than the shown one are in memory. Does
// nothing by default (command-line tool, tests).
class PageWalkFeedback {
public:
    virtual ~PageWalkFeedback() = default;
    virtual void ShowStatus(const std::string& /*text*/) {}
    virtual void ProcessMessages() {}
    virtual bool CancelRequested() const { return false; }
    virtual void SuspendPainting(bool /*suspended*/) {}
};

// The Create Image Package command: checks that every picture file is
// there, asks with the totals, writes the package beside the album under
// the name PendingPackagePath, and only then gives every object the place
// of its copy. The album's package file stays as it is until the album file
// that refers to the new one is saved (PackageForSave), so the two on disk
// always agree. A failure or Esc changes nothing: neither the page files
// nor an older package. True when the package was made.
bool CreateImagePackage(PageWalkFeedback& feedback);

// Where a package made for `packagePath` waits for its album to be saved.
std::string PendingPackagePath(const std::string& packagePath);

// The package in use that is not the album's own, put beside the album
// file while it is saved: a waiting one is renamed, another album's is
// copied (made complete on construction, when the album file is not yet
// in place).
class PackageForSave {
public:
    PackageForSave();
    // False when a copy could not be made.
    bool Ready() const { return ready; }
    // Puts the package in place; the album's objects then refer to its own
    // package. False when that failed.
    bool Place();

private:
    bool ready = true;
    std::optional<ReplacingFile> copy;
};

// The album's changes were given up: a package made for them goes.
void DropPendingPackage();

// Sets PackageOffset and PackageLength to 0 in every object of every page
// and tells the user; the package file itself stays.
bool DeletePackage(PageWalkFeedback& feedback);
