#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Reading an album file in two passes. The first walks the structure (the
// page files' bytes are only skipped) and refuses a damaged file before
// anything is written; the second copies the page files out. Neither holds
// more than one field in memory, whatever the album's size.

// An album file opened for reading: exact reads at a position, bounded by
// the size the file had when it was opened.
class AlbumSource {
public:
    explicit AlbumSource(const std::string& path);
    ~AlbumSource();
    AlbumSource(const AlbumSource&) = delete;
    AlbumSource& operator=(const AlbumSource&) = delete;

    // False for a missing file, a folder, a device or anything unreadable.
    bool IsOpen() const { return fd >= 0; }
    std::uint64_t Position() const { return position; }

    // The next n bytes; nothing when fewer are left (no memory is taken then).
    std::optional<std::string> Take(std::uint64_t n);
    // Steps over n bytes; false when fewer are left.
    bool Skip(std::uint64_t n);
    // Writes `length` bytes from `offset` into a new file at `path`
    // (replacing any). False when either side fails.
    bool CopyTo(std::uint64_t offset, std::uint64_t length, const std::string& path) const;

private:
    int fd = -1;
    std::uint64_t size = 0;
    std::uint64_t position = 0;
};

struct PackedPage {
    std::string Name;
    std::uint64_t DescOffset = 0, DescSize = 0; // the page's ".PAG" bytes
    std::uint64_t ObjOffset = 0, ObjSize = 0;   // its ".OBJ" bytes
};

struct AlbumLayout {
    int PageCount = 0;
    int CurrentPage = 0;
    std::vector<PackedPage> Pages;
    std::string Password;   // Windows-1252; empty for none
    std::string Properties; // Windows-1252, fields separated by BEL
};

// The first pass: the whole structure from the header to the properties,
// with page names, sizes, the checksum and the current page checked.
// Nothing when the file is sound, otherwise the message that tells the user
// which step failed.
std::optional<std::string> ReadAlbumLayout(AlbumSource& source, AlbumLayout& layout);
