#include "document/ReplacingFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t BufferSize = 1 << 20;

// Makes the rename itself durable. Not every file system can sync a
// folder, and the new file is in place by then either way.
void SyncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int dir =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    ::fsync(dir);
    ::close(dir);
}

} // namespace

ReplacingFile::ReplacingFile(const std::string& target)
    : target(target), temporary(TemporaryPath(target)) {
    // A leftover of an earlier crash is replaced; a link is not followed.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    failed = fd < 0;
    // The new file keeps the permissions the old one had.
    struct stat old {};
    if (!failed && ::stat(target.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
    buffer.reserve(BufferSize);
}

ReplacingFile::~ReplacingFile() {
    if (fd >= 0 || failed) Discard();
}

bool ReplacingFile::FlushBuffer() {
    const char* bytes = buffer.data();
    size_t left = buffer.size();
    while (!failed && left > 0) {
        const ssize_t put = ::write(fd, bytes, left);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0)
            failed = true;
        else
            bytes += put, left -= static_cast<size_t>(put);
    }
    buffer.clear();
    return !failed;
}

bool ReplacingFile::Write(std::string_view bytes) {
    if (failed) return false;
    if (buffer.size() + bytes.size() > BufferSize && !FlushBuffer()) return false;
    if (bytes.size() >= BufferSize) {
        buffer.assign(bytes);
        return FlushBuffer();
    }
    buffer.append(bytes);
    return true;
}

bool ReplacingFile::Commit() {
    if (failed || !FlushBuffer() || ::fsync(fd) != 0) failed = true;
    if (::close(fd) != 0) failed = true;
    fd = -1;
    if (failed || std::rename(temporary.c_str(), target.c_str()) != 0) {
        failed = true;
        Discard();
        return false;
    }
    SyncFolderOf(target);
    return true;
}

void ReplacingFile::Discard() {
    if (fd >= 0) ::close(fd);
    fd = -1;
    // Only our own temporary file goes; a folder in its way stays.
    struct stat st {};
    if (::lstat(temporary.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(temporary.c_str());
    failed = true;
}
