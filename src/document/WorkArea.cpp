/*
 * Picks the work area this process uses under the work directory's DATA folder and holds an
 * exclusive lock on a file in it while the returned claim lives. ClaimWorkArea tries DATA, then
 * DATA/2 up to DATA/99, and prefers a free area whose session record shows unsaved pages over the
 * first free one.
 */
#include "document/WorkArea.h"

#include "document/AlbumState.h"
#include "document/Session.h"

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace {

// More instances in one work directory than anybody runs.
constexpr int MostAreas = 99;

std::string AreaName(int n) {
    return n == 1 ? std::string() : std::to_string(n);
}

std::string AreaFolder(const std::string& workDir, const std::string& name) {
    return workDir + "/DATA" + (name.empty() ? "" : "/" + name);
}

// The area's lock, or -1 when another process holds it or the folder
// cannot be made.
int LockArea(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const int fd =
        ::open((folder + "/LOCK").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    // The lock is non-blocking, so an area another instance holds is skipped at once rather than
    // waited for.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    ::close(fd);
    return -1;
}

bool HoldsUnsavedPages(const std::string& folder) {
    const auto record = ReadSessionRecord(folder);
    return record && record->Unsaved;
}

} // namespace

WorkAreaClaim::~WorkAreaClaim() {
    if (lock >= 0) ::close(lock);
}

WorkAreaClaim& WorkAreaClaim::operator=(WorkAreaClaim&& other) noexcept {
    if (this != &other) {
        if (lock >= 0) ::close(lock);
        lock = std::exchange(other.lock, -1);
    }
    return *this;
}

WorkAreaClaim ClaimWorkArea(const std::string& workDir) {
    int chosenLock = -1;
    std::string chosen;
    for (int n = 1; n <= MostAreas; ++n) {
        const std::string name = AreaName(n);
        const std::string folder = AreaFolder(workDir, name);
        std::error_code ec;
        // Once a free area is found, only existing ones may still hold
        // pages to recover.
        if (chosenLock >= 0 && !std::filesystem::is_directory(folder, ec)) continue;
        const int lock = LockArea(folder);
        if (lock < 0) continue;
        // For example, DATA is free and clean, so it is chosen; DATA/2 then exists, is free and
        // holds unsaved pages, so its lock replaces the first one and the search ends.
        if (HoldsUnsavedPages(folder)) {
            if (chosenLock >= 0) ::close(chosenLock);
            chosenLock = lock;
            chosen = name;
            break;
        }
        if (chosenLock >= 0) {
            ::close(lock);
            continue;
        }
        chosenLock = lock;
        chosen = name;
    }
    // When no area could be locked, the claim holds -1 and the album state keeps its old work
    // area.
    if (chosenLock >= 0) Album.WorkArea = chosen;
    return WorkAreaClaim(chosenLock);
}
