#pragma once

#include <string>

// The pages of the sample album. Each page is built into the album state's
// PageDesc and PageObjects; the pictures go into the image package that
// the caller writes beside the album.
class SampleAlbum {
public:
    int PageCount() const;
    // Fills Album.PageDesc and Album.PageObjects with page `index`.
    void BuildPage(int index);
    // "MXIF" and every picture the pages refer to.
    const std::string& Package() const { return package; }

private:
    std::string package = "MXIF";
};
