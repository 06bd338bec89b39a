/*
 * Holds the one global album state. UpdatePageMetrics derives the content box from PageDesc, and
 * RenumberObjects keeps each ListIndex equal to its object's position. ResetAlbumState gives tests
 * a fresh album with a single page.
 */
#include "document/AlbumState.h"

#include "document/AlbumDisk.h"

AlbumState Album;

void AlbumState::UpdatePageMetrics() {
    const double border = PageDesc.Border.Width;
    ContentLeft = PageDesc.LeftMargin + border;
    ContentTop = PageDesc.TopMargin + border;
    ContentRightGap = PageDesc.RightMargin + border;
    ContentBottomGap = PageDesc.BottomMargin + border;
    PageWidthMM = PageDesc.PageWidth();
    PageHeightMM = PageDesc.PageHeight();
    // For example, a page width of 210 with left and right margins of 10 and a border of 1 gives
    // gaps of 11 and a ContentWidth of 188.
    ContentWidth = PageWidthMM - ContentLeft - ContentRightGap;
    ContentHeight = PageHeightMM - ContentTop - ContentBottomGap;
}

void AlbumState::RenumberObjects() {
    for (size_t i = 0; i < PageObjects.size(); ++i)
        PageObjects[i]->ListIndex = static_cast<int>(i);
}

void ResetAlbumState(const std::string& workDir) {
    Album = AlbumState{};
    // The disk state is cleared together with the album.
    AlbumDisk = {};
    Album.WorkDir = workDir;
    Album.AlbumFolder = workDir + "/";
    Album.PageNames = {"T0000000"};
}
