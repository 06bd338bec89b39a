#pragma once

#include <string>

// The image package: one file beside the album (AlbumFolder + AlbumName +
// ".mxi") holding a copy of every picture of the album, so that the album
// no longer depends on picture files scattered over the disk. The objects
// keep where their copy is (PackageOffset, PackageLength); the package
// itself has no index. Layout: "MXIF", then the pictures back to back in
// page order and, within a page, in list order, each with its head
// scrambled (PicturePackage.h).

// Set by the main window when the user presses Esc during a long page
// walk; the walk polls it once per page.
extern bool CancelRequested;

// What a long page walk needs of the window: progress in the status bar,
// a chance for the window to handle pending events (an Esc among them)
// once per page, and painting held back while pages other than the shown
// one are in memory. Does nothing by default (command-line tool, tests).
class PageWalkFeedback {
public:
    virtual ~PageWalkFeedback() = default;
    virtual void ShowStatus(const std::string& /*text*/) {}
    virtual void ProcessMessages() {}
    virtual void SuspendPainting(bool /*suspended*/) {}
};

// The Create Image Package command: checks that every picture file is
// there, asks with the totals, writes the package through a temporary file
// renamed over the old one, and only then gives every object the place of
// its copy. A failure or Esc changes nothing: neither the page files nor an
// older package. True when the package was made.
bool CreateImagePackage(PageWalkFeedback& feedback);

// Sets PackageOffset and PackageLength to 0 in every object of every page
// and tells the user; the package file itself stays.
bool DeletePackage(PageWalkFeedback& feedback);
