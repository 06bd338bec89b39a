#pragma once

#include <string>

// The album file (".mxa"): the page count, the current page, every page's
// two page files byte for byte, a scrambled trailer with checksum and
// password, and the album properties.

// Reads AlbumFilePath(): unpacks its page files into the
// DATA folder, loads the current page and shows it. The whole structure is
// checked before any page file is written, so a damaged file changes
// nothing. Failures are told to the user; a cancelled password dialog ends
// the load without a message. The callers start a new album on false.
bool LoadAlbumFile();
// The same, telling whether page files in the DATA folder were already
// replaced when the load failed; until then the open album is untouched.
bool LoadAlbumFile(bool& pagesReplaced);

// Writes the album to AlbumFilePath() through a temporary
// file, so that a failure leaves the last saved copy intact (and the album
// marked modified).
bool SaveAlbumFile();

// AlbumFolder + AlbumName + AlbumExtension: an album named "Stamps.Mxa"
// opens and saves as that file.
std::string AlbumFilePath();

// Takes the album's folder, name and extension from a file path; a ".mxa"
// extension in any letter case is not part of the name and is kept as spelt.
void SetAlbumPath(const std::string& file);
