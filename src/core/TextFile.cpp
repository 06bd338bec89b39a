/*
 * Reads and writes whole files as bytes and as lists of CR LF text lines. ReadTextLines is
 * ReadFileBytes, then SplitTextLines, then TextFromFile on each line; WriteTextLines is FileText
 * on each line through JoinTextLines, then WriteFileBytes. FileVersionOf gives a fingerprint that
 * tells a changed file without reading it.
 */
#include "core/TextFile.h"

#include "core/Cp1252.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// read() that goes on after a signal; the bytes read, 0 at the end, -1 on
// a failure.
ssize_t ReadSome(int fd, char* into, size_t room) {
    for (;;) {
        const ssize_t got = ::read(fd, into, room);
        if (got >= 0 || errno != EINTR) return got;
    }
}

} // namespace

std::optional<std::string> ReadFileBytes(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // A regular file is read at its size in one go; anything else, or a
    // file that grows meanwhile, in pieces until its end.
    struct stat info {};
    const bool sized = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    // A regular file's buffer is sized up front; for a pipe or device it starts empty and every
    // byte comes through the 64 KiB piece buffer.
    std::string bytes(sized ? static_cast<size_t>(info.st_size) : 0, '\0');
    size_t have = 0;
    ssize_t got = 0;
    // Runs until read reports the end (0) or a failure (-1). Example: a 10-byte file fills the
    // buffer in one read, then one piece read returns 0 and the loop ends.
    do {
        if (have < bytes.size()) {
            got = ReadSome(fd, bytes.data() + have, bytes.size() - have);
            if (got > 0) have += static_cast<size_t>(got);
        } else {
            char piece[65536];
            got = ReadSome(fd, piece, sizeof piece);
            if (got > 0) {
                bytes.append(piece, static_cast<size_t>(got));
                have = bytes.size();
            }
        }
    } while (got > 0);
    ::close(fd);
    if (got < 0) return std::nullopt;
    // A file that shrank after fstat ends early, so the unread tail of the buffer is cut off here.
    bytes.resize(have);
    return bytes;
}

bool WriteFileBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checked after close, which flushes, so a failure of the final write is reported too.
    return !out.fail();
}

std::vector<std::string> SplitTextLines(std::string_view bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        auto end = bytes.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last) end = bytes.size();
        auto line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        // "a" LF LF "b" gives a, an empty line and b; "a" LF gives only a, since the loop stops at
        // the end without adding an empty line; empty input gives no lines.
        start = last ? end : end + 1;
    }
    return lines;
}

std::optional<std::vector<std::string>> ReadTextLines(const std::string& path) {
    auto bytes = ReadFileBytes(path);
    if (!bytes) return std::nullopt;
    auto lines = SplitTextLines(*bytes);
    for (auto& line : lines)
        line = TextFromFile(line);
    return lines;
}

std::string JoinTextLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += FileText(line);
        // Every line, the last one too, gets its line end, so splitting the result gives back the
        // same lines; no lines give an empty string.
        bytes += "\r\n";
    }
    return bytes;
}

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
    return WriteFileBytes(path, JoinTextLines(lines));
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    // The error_code overload reports a missing or unreadable path as false instead of throwing.
    return std::filesystem::is_regular_file(path, ec);
}

std::optional<FileVersion> FileVersionOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    // Example: a last change at 5 s and 250 ns gives ChangedNs 5000000250.
    return FileVersion{static_cast<long long>(info.st_size),
                       static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL +
                           info.st_mtim.tv_nsec,
                       static_cast<unsigned long long>(info.st_ino)};
}
