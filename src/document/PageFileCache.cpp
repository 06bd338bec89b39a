#include "document/PageFileCache.h"

#include "core/TextFile.h"

#include <unordered_map>

namespace {

// Room for the page files of an album of several thousand objects.
constexpr std::size_t MaxCachedBytes = 32u << 20;

struct CachedFile {
    FileVersion Version;
    std::string Bytes;
};

std::unordered_map<std::string, CachedFile> cached;
std::size_t cachedBytes = 0;

const std::string* Remember(const std::string& path, const FileVersion& version,
                            std::string bytes) {
    ForgetPageFile(path);
    if (cachedBytes + bytes.size() > MaxCachedBytes) ForgetAllPageFiles();
    cachedBytes += bytes.size();
    return &cached.insert_or_assign(path, CachedFile{version, std::move(bytes)})
                .first->second.Bytes;
}

} // namespace

void RememberPageFile(const std::string& path, std::string_view bytes) {
    if (const std::optional<FileVersion> version = FileVersionOf(path))
        Remember(path, *version, std::string(bytes));
    else
        ForgetPageFile(path);
}

const std::string* PageFileContent(const std::string& path) {
    // The version is taken before the read: a file changed in between is
    // read again next time rather than remembered with the wrong bytes.
    const std::optional<FileVersion> version = FileVersionOf(path);
    const auto found = cached.find(path);
    if (found != cached.end() && found->second.Version == version) return &found->second.Bytes;
    std::optional<std::string> bytes = version ? ReadFileBytes(path) : std::nullopt;
    if (!bytes) {
        ForgetPageFile(path);
        return nullptr;
    }
    return Remember(path, *version, std::move(*bytes));
}

void ForgetPageFile(const std::string& path) {
    const auto found = cached.find(path);
    if (found == cached.end()) return;
    cachedBytes -= found->second.Bytes.size();
    cached.erase(found);
}

void ForgetAllPageFiles() {
    cached.clear();
    cachedBytes = 0;
}
