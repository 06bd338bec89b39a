#pragma once

#include "core/Records.h"
#include "document/AlbumObject.h"

#include <memory>
#include <string>
#include <vector>

using ObjectList = std::vector<std::unique_ptr<TAlbumObject>>;

// The open album. Only the current page lives in memory as objects; every
// page, the current one included, also exists as two files in the DATA
// folder of the work directory.
struct AlbumState {
    std::string WorkDir; // without a trailing separator
    // The folder of this run's page files below WorkDir + "/DATA": empty
    // for DATA itself; another instance of the program running in the same
    // work directory gets one of its own (WorkArea.h).
    std::string WorkArea;
    std::string AlbumFolder; // with a trailing separator
    std::string AlbumName = "Untitled";
    // The album file's extension as the user or the command line spelt it
    // (".mxa", ".MXA", ".Mxa"): names are case-sensitive here.
    std::string AlbumExtension = ".mxa";
    std::vector<std::string> PageNames; // file name stems in album order
    int PageCount = 1;
    int CurrentPage = 0; // 0-based
    str_pagedesc PageDesc;
    ObjectList PageObjects; // drawing order: first drawn first
    int ObjectCount = 0;
    int SelectedCount = 0;
    bool AlbumModified = false;
    std::string AlbumTitle;
    std::string AlbumAuthor;
    std::string AlbumCompany;
    std::string AlbumEMail;
    std::string AlbumComments;
    std::string AlbumPassword;
    bool FatalError = false; // a page file failed: no more page I/O or painting
    // The ~DATE~ and ~TIME~ the screen shows: those of their first use, so
    // the pages show the same date all session (printing takes the current).
    std::string ScreenDate;
    std::string ScreenTime;

    // Page metrics derived from PageDesc (mm).
    double PageWidthMM = 0;
    double PageHeightMM = 0;
    double ContentLeft = 0;
    double ContentTop = 0;
    double ContentRightGap = 0;
    double ContentBottomGap = 0;
    double ContentWidth = 0;
    double ContentHeight = 0;

    void UpdatePageMetrics();
    // Where the page files lie: WorkDir + "/DATA", or the work area in it.
    std::string PageFolder() const {
        return WorkDir + "/DATA" + (WorkArea.empty() ? "" : "/" + WorkArea);
    }
    // The image package beside the album file.
    std::string PackagePath() const { return AlbumFolder + AlbumName + ".mxi"; }
    // Gives every object its position in PageObjects as ListIndex.
    void RenumberObjects();
};

extern AlbumState Album;

// A fresh state for tests: new album "Untitled" in `workDir`.
void ResetAlbumState(const std::string& workDir = {});
