#include "document/AlbumReader.h"

#include "document/AlbumFormat.h"
#include "document/PageStore.h"
#include "document/TrailerScrambler.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

using namespace AlbumFormat;

AlbumSource::AlbumSource(const std::string& path) {
    // Not blocking, so that a pipe named as an album is refused, not waited on.
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        fd = -1;
    }
    if (fd >= 0) size = static_cast<std::uint64_t>(st.st_size);
}

AlbumSource::~AlbumSource() {
    if (fd >= 0) ::close(fd);
}

namespace {

// Reads exactly `length` bytes at `offset` into `out`.
bool ReadAt(int fd, std::uint64_t offset, char* out, size_t length) {
    while (length > 0) {
        const ssize_t got = ::pread(fd, out, length, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        out += got;
        offset += static_cast<std::uint64_t>(got);
        length -= static_cast<size_t>(got);
    }
    return true;
}

bool WriteAll(int fd, const char* bytes, size_t length) {
    while (length > 0) {
        const ssize_t put = ::write(fd, bytes, length);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        bytes += put;
        length -= static_cast<size_t>(put);
    }
    return true;
}

} // namespace

std::optional<std::string> AlbumSource::Take(std::uint64_t n) {
    if (fd < 0 || n > size - position) return std::nullopt;
    std::string bytes(static_cast<size_t>(n), '\0');
    if (!ReadAt(fd, position, bytes.data(), bytes.size())) return std::nullopt;
    position += n;
    return bytes;
}

bool AlbumSource::Skip(std::uint64_t n) {
    if (fd < 0 || n > size - position) return false;
    position += n;
    return true;
}

bool AlbumSource::CopyTo(std::uint64_t offset, std::uint64_t length,
                         const std::string& path) const {
    if (fd < 0 || offset > size || length > size - offset) return false;
    // A new file in place of the old one rather than the old one truncated:
    // file systems flush a truncated-and-rewritten file on close, which
    // would make unpacking an album many times slower than writing it.
    ::unlink(path.c_str());
    const int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0) return false;
    char buffer[64 * 1024];
    bool ok = true;
    while (ok && length > 0) {
        const size_t chunk = static_cast<size_t>(std::min<std::uint64_t>(length, sizeof buffer));
        ok = ReadAt(fd, offset, buffer, chunk) && WriteAll(out, buffer, chunk);
        offset += chunk;
        length -= chunk;
    }
    return ::close(out) == 0 && ok;
}

namespace {

constexpr const char* NotAnAlbum = "File is not a proper Mountrix album file.";
constexpr const char* Corrupt = "Album file is corrupt.";

// A fixed-width number line: `width` digits then CR LF. `shortRead` is the
// message when the file ends first; a line that is not a number is damage.
std::optional<std::string> NumberLine(AlbumSource& source, int width, const char* shortRead,
                                      std::uint64_t& value) {
    const auto line = source.Take(static_cast<std::uint64_t>(width) + LineEnd);
    if (!line) return shortRead;
    const auto number = ParseDigits(std::string_view(*line).substr(0, static_cast<size_t>(width)));
    if (!number) return Corrupt;
    value = *number;
    return std::nullopt;
}

// One page file: its size line, then that many bytes, skipped for now.
std::optional<std::string> PageFileBytes(AlbumSource& source, const char* sizeShort,
                                         const char* bytesShort, std::uint64_t& offset,
                                         std::uint64_t& size) {
    if (auto failure = NumberLine(source, SizeDigits, sizeShort, size)) return failure;
    offset = source.Position();
    if (!source.Skip(size)) return bytesShort;
    return std::nullopt;
}

} // namespace

std::optional<std::string> ReadAlbumLayout(AlbumSource& source, AlbumLayout& layout) {
    const std::string header = HeaderLine();
    const auto head = source.Take(header.size());
    if (!head || *head != header) return NotAnAlbum;

    std::uint64_t pageCount = 0, currentPage = 0;
    if (auto failure = NumberLine(source, CountDigits, "File read error #102.", pageCount))
        return failure;
    if (auto failure = NumberLine(source, CountDigits, "File read error #102-B.", currentPage))
        return failure;
    // An album has at least one page, and its current page is one of them.
    if (pageCount == 0 || currentPage >= pageCount) return Corrupt;
    layout.PageCount = static_cast<int>(pageCount);
    layout.CurrentPage = static_cast<int>(currentPage);

    // Pages are collected as they are found, so a page count larger than the
    // file can hold ends at the first missing page.
    std::uint64_t checksum = pageCount;
    std::set<std::string> names;
    layout.Pages.clear();
    for (std::uint64_t i = 0; i < pageCount; ++i) {
        const auto nameLine = source.Take(NameLength + LineEnd);
        if (!nameLine) return "File read error #102-A.";
        PackedPage page;
        page.Name = nameLine->substr(0, NameLength);
        // The name becomes a file name in the DATA folder: only the program's
        // own page names are accepted, and each page needs files of its own.
        if (!IsPageName(page.Name) || !names.insert(page.Name).second) return Corrupt;
        if (auto failure =
                PageFileBytes(source, "File read error #103.", "File read/write error #104.",
                              page.DescOffset, page.DescSize))
            return failure;
        if (auto failure =
                PageFileBytes(source, "File read error #105.", "File read/write error #106.",
                              page.ObjOffset, page.ObjSize))
            return failure;
        checksum += page.DescSize + page.ObjSize;
        layout.Pages.push_back(std::move(page));
    }

    const auto trailer = source.Take(TrailerLength + LineEnd);
    if (!trailer) return "File read error #AD01.";
    const auto fields =
        ParsePlainTrailer(UnscrambleText(std::string_view(*trailer).substr(0, TrailerLength)));
    if (!fields || fields->Checksum != checksum) return Corrupt;
    layout.Password = fields->Password;

    std::uint64_t length = 0;
    if (auto failure = NumberLine(source, PropertiesDigits, "File read error #AD02.", length))
        return failure;
    auto properties = source.Take(length + LineEnd);
    if (!properties) return "File read error #AD03.";
    properties->resize(static_cast<size_t>(length));
    layout.Properties = std::move(*properties);
    return std::nullopt;
}
