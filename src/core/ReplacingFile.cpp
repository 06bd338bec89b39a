#include "core/ReplacingFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

void (*ReplacingFileStep)() = nullptr;

namespace {

constexpr size_t BufferSize = 1 << 20;
constexpr std::uint64_t WriteBackStep = 1 << 20;

void Step() {
    if (ReplacingFileStep) ReplacingFileStep();
}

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

// The file a chain of symbolic links ends at (which need not exist yet).
std::string LinkedFile(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path file = path;
    std::error_code ec;
    // A loop of links ends the search; the write then fails on the link.
    for (int hops = 0; hops < 40 && fs::is_symlink(file, ec); ++hops) {
        const fs::path to = fs::read_symlink(file, ec);
        if (ec) break;
        file = to.is_absolute() ? to : file.parent_path() / to;
    }
    return file.string();
}

constexpr std::string_view TemporaryPrefix = "~mx", TemporarySuffix = ".tmp";
constexpr size_t TemporaryDigits = 16;

// The kernel cannot copy between these two files (other file systems, a
// pipe, an older kernel): the bytes then go through the buffer.
bool KernelCopyUnavailable(int error) {
    return error == EXDEV || error == ENOSYS || error == EINVAL || error == EOPNOTSUPP;
}

bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

std::string ReplacingFile::SidePath(const std::string& target, std::string_view extension) {
    const std::filesystem::path file = LinkedFile(target);
    // FNV-1a of the name: the same target always has the same temporary
    // file, so that a leftover is found again.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : file.filename().string())
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    char digits[TemporaryDigits + 1];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return (file.parent_path() / (std::string(TemporaryPrefix) + digits + std::string(extension)))
        .string();
}

bool ReplacingFile::IsTemporaryName(const std::string& name) {
    return name.size() == TemporaryPrefix.size() + TemporaryDigits + TemporarySuffix.size() &&
           name.starts_with(TemporaryPrefix) && name.ends_with(TemporarySuffix);
}

ReplacingFile::ReplacingFile(const std::string& target, Durability durability)
    : target(LinkedFile(target)), temporary(TemporaryPath(target)), durability(durability) {
    Step();
    // A leftover of an earlier crash is reused; a link is not followed. It
    // is emptied only once locked: a save of the same target running in
    // another process keeps its file, and this one fails instead.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    owned = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (fd >= 0 && (!owned || ::ftruncate(fd, 0) != 0)) {
        ::close(fd);
        fd = -1;
    }
    failed = fd < 0;
    // The new file keeps the permissions the old one had.
    struct stat old {};
    if (!failed && ::stat(this->target.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
}

ReplacingFile::~ReplacingFile() {
    if (fd >= 0 || failed || finished) Discard();
}

bool ReplacingFile::FlushBuffer() {
    const char* bytes = buffer.data();
    size_t left = buffer.size();
    while (!failed && left > 0) {
        Step();
        const ssize_t put = ::write(fd, bytes, left);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            failed = true;
        } else {
            bytes += put;
            left -= static_cast<size_t>(put);
            Written(static_cast<size_t>(put));
        }
    }
    buffer.clear();
    return !failed;
}

void ReplacingFile::Written(std::uint64_t bytes) {
    size += bytes;
    // A file that is synced at the end starts going to the disk while the
    // rest is written, so that the sync waits only for its last part.
    if (durability != Durability::Synced || size - writtenBack < WriteBackStep) return;
    ::sync_file_range(fd, static_cast<off_t>(writtenBack), static_cast<off_t>(size - writtenBack),
                      SYNC_FILE_RANGE_WRITE);
    writtenBack = size;
}

bool ReplacingFile::Write(std::string_view bytes) {
    if (failed || finished) return false;
    if (buffer.size() + bytes.size() > BufferSize && !FlushBuffer()) return false;
    if (bytes.size() >= BufferSize) {
        buffer.assign(bytes);
        return FlushBuffer();
    }
    buffer.append(bytes);
    return true;
}

std::optional<std::uint64_t> ReplacingFile::Append(int source) {
    if (failed || finished || !FlushBuffer()) return std::nullopt;
    std::uint64_t appended = 0;
    bool inKernel = true;
    for (;;) {
        const ssize_t copied = inKernel ? CopyInKernel(source) : CopyThroughBuffer(source);
        if (failed) return std::nullopt;
        if (copied < 0 && errno == EINTR) continue;
        // Some file systems answer a copy they cannot make as if the file
        // were empty; reading it tells.
        if (inKernel &&
            (copied < 0 ? KernelCopyUnavailable(errno) : copied == 0 && appended == 0)) {
            inKernel = false;
            continue;
        }
        if (copied < 0) {
            // Only reading fails outside the kernel; inside, the target is
            // the likelier cause (a full disk).
            failed = inKernel;
            return std::nullopt;
        }
        if (copied == 0) return appended;
        appended += static_cast<std::uint64_t>(copied);
    }
}

ssize_t ReplacingFile::CopyInKernel(int source) {
    Step();
    const ssize_t copied = ::copy_file_range(source, nullptr, fd, nullptr, BufferSize, 0);
    if (copied > 0) Written(static_cast<std::uint64_t>(copied));
    return copied;
}

ssize_t ReplacingFile::CopyThroughBuffer(int source) {
    buffer.resize(BufferSize);
    const ssize_t got = ::read(source, buffer.data(), buffer.size());
    buffer.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return FlushBuffer() ? got : -1;
}

bool ReplacingFile::Finish() {
    if (finished || failed) return !failed;
    if (!FlushBuffer()) failed = true;
    if (!failed && durability == Durability::Synced) {
        Step();
        if (::fsync(fd) != 0) failed = true;
    }
    finished = !failed;
    if (failed) Discard();
    return !failed;
}

bool ReplacingFile::Commit() {
    if (!Finish()) return false;
    // The file stays open, and so locked, until it has its place.
    Step();
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        Discard();
        return false;
    }
    finished = false;
    Step();
    ::close(fd);
    fd = -1;
    if (durability == Durability::Synced) {
        Step();
        SyncFolderOf(target);
    }
    return true;
}

void ReplacingFile::Discard() {
    if (fd >= 0) ::close(fd);
    fd = -1;
    // Only our own temporary file goes: neither a folder in its way nor
    // the file of another save that holds the lock.
    if (owned && IsRegularFile(temporary)) ::unlink(temporary.c_str());
    owned = false;
    failed = true;
    finished = false;
}

void ReplacingFile::RemoveLeftover(const std::string& target) {
    RemoveLeftoverTemporary(TemporaryPath(target));
}

void ReplacingFile::RemoveLeftoverTemporary(const std::string& temporary) {
    if (!IsRegularFile(temporary)) return;
    const int fd = ::open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    // The lock of a running save makes this fail; a killed process holds
    // none any more.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(temporary.c_str());
    ::close(fd);
}
