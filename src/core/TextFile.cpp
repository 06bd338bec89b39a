#include "core/TextFile.h"

#include "core/Cp1252.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

std::optional<std::string> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // A regular file is read at its size in one go; anything else (or a
    // file that changed size meanwhile) through the stream's buffer.
    std::error_code ec;
    const auto size = std::filesystem::is_regular_file(path, ec) ? std::filesystem::file_size(path, ec) : 0;
    if (!ec && size > 0) {
        std::string bytes(size, '\0');
        if (in.read(bytes.data(), static_cast<std::streamsize>(size)) && in.peek() == std::char_traits<char>::eof())
            return bytes;
        in.clear();
        in.seekg(0);
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(bytes).str();
}

bool WriteFileBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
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
        start = last ? end : end + 1;
    }
    return lines;
}

std::optional<std::vector<std::string>> ReadTextLines(const std::string& path) {
    auto bytes = ReadFileBytes(path);
    if (!bytes) return std::nullopt;
    auto lines = SplitTextLines(*bytes);
    for (auto& line : lines) line = TextFromFile(line);
    return lines;
}

std::string JoinTextLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += FileText(line);
        bytes += "\r\n";
    }
    return bytes;
}

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
    return WriteFileBytes(path, JoinTextLines(lines));
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::optional<FileVersion> FileVersionOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return FileVersion{static_cast<long long>(info.st_size),
                       static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec,
                       static_cast<unsigned long long>(info.st_ino)};
}
